#include "content/Install.h"
#include "platform/engine/Engine.h"

int main()
{
    content::Install();
    content::Launch();
    platform::Engine::Shutdown();
}
