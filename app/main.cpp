#include "content/Install.h"
#include "platform/storage/Files.h"
#include "platform/window/Window.h"

#include <csignal>
#include <cstdio>

namespace {

/// Closing the terminal ends the game as a request to terminate does: through the quit, which saves.
void HangUp(int)
{
    std::raise(SIGTERM);
}

} // namespace

int main()
{
    if (!platform::Files::LockDataFolder()) {
        std::fprintf(stderr, "Tunnelbreak is already running with the saved game in %s. Close it first.\n",
                     platform::Files::DataFolder().c_str());
        return 1;
    }
    return platform::Window::Run({.title = "Tunnelbreak", .icon = "application/icon.svg"}, [] {
        std::signal(SIGHUP, HangUp);
        content::Install();
        content::Launch();
    });
}
