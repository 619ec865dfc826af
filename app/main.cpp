#include "content/Install.h"
#include "platform/device/Application.h"
#include "platform/storage/Files.h"
#include "platform/window/Window.h"

#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr const char* kTitle = "Tunnelbreak";

constexpr const char* kUsage = R"(Usage: tunnelbreak [OPTION]
Dig tunnels with your finger so that escaping prisoners reach their getaway car.

  -h, --help     show this help and exit
  -v, --version  show the version and exit

Drag with the left mouse button to dig and click to press a button; press
Escape twice or close the window to quit. The game is saved when you quit or
minimise it, in ~/.local/share/tunnelbreak (or $XDG_DATA_HOME/tunnelbreak):
delete that folder to start again. TUNNELBREAK_DEBUG=1 turns on the debug log.
)";

/// The exit status for a command line that asks for something other than the game, after answering it.
std::optional<int> Answer(int count, char** arguments)
{
    for (int i = 1; i < count; ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "-h" || argument == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (argument == "-v" || argument == "--version") {
            std::printf("%s %s\n", kTitle, platform::Application::Version().c_str());
            return 0;
        }
        std::fprintf(stderr, "tunnelbreak: %s '%s'\nTry 'tunnelbreak --help' for more information.\n",
                     argument.starts_with('-') ? "unknown option" : "unexpected argument", arguments[i]);
        return 2;
    }
    return std::nullopt;
}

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

int main(int count, char** arguments)
{
    if (const std::optional<int> status = Answer(count, arguments))
        return *status;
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
