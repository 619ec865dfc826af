#include "content/Install.h"
#include "platform/window/Window.h"

int main()
{
    return platform::Window::Run({.title = "Tunnelbreak", .icon = "application/icon.svg"}, [] {
        content::Install();
        content::Launch();
    });
}
