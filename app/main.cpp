#include "content/Install.h"
#include "platform/engine/Engine.h"

int main()
{
    content::Launch();
    platform::Engine::Shutdown();
}
