#include "content/Install.h"
#include "platform/storage/Files.h"
#include "platform/window/Window.h"

#include <csignal>
#include <cstdio>
#include <string>

namespace {

constexpr const char* kTitle = "Tunnelbreak";

/// Closing the terminal ends the game as a request to terminate does: through the quit, which saves.
void HangUp(int)
{
    std::raise(SIGTERM);
}

bool IsIgnored(int signal)
{
    struct sigaction current {};
    return ::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

/// Says why the game does not start, on standard error and, for a game started from a menu, in a window.
int Refuse(const platform::Files::FolderLock& lock)
{
    const std::string folder = platform::Files::DataFolder().string();
    const std::string message =
        lock.outcome == platform::Files::FolderLock::Outcome::Busy
            ? std::string(kTitle) + " is already running with the saved game in " + folder + ". Close it first."
            : std::string(kTitle) + " cannot use the saved game in " + folder + ": " + lock.problem + ".";
    std::fprintf(stderr, "%s\n", message.c_str());
    platform::Window::ShowNotice(kTitle, message);
    return 1;
}

} // namespace

int main()
{
    // A log written to a pipe whose reader has gone is no reason to end without saving.
    std::signal(SIGPIPE, SIG_IGN);
    // Started under nohup, the game outlives its terminal.
    const bool isHangUpIgnored = IsIgnored(SIGHUP);

    if (const platform::Files::FolderLock lock = platform::Files::LockDataFolder(); !lock)
        return Refuse(lock);
    return platform::Window::Run({.title = kTitle, .icon = "application/icon.svg"}, [isHangUpIgnored] {
        if (!isHangUpIgnored)
            std::signal(SIGHUP, HangUp);
        content::Install();
        content::Launch();
    });
}
