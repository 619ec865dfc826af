#include "content/Install.h"
#include "platform/device/Application.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/window/Window.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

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

/// Some launchers start the game with standard input, output or error closed; the first files that it opened would
/// take their numbers, and what it prints would go into them.
void OpenClosedStandardStreams()
{
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (::fcntl(stream, F_GETFD) == -1 && errno == EBADF)
            ::open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY); // The lowest free number: this one.
}

/// What the program started afresh to show a notice for a running game is given, as that game's display and threads
/// cannot be taken into a copy of its process.
constexpr std::string_view kNoticeArgument = "--notice";

/// Tells the player, once, that the game cannot be saved; standard error has had it from the log.
void TellCannotSave(const std::string& message)
{
    std::string words[] = {"tunnelbreak", std::string(kNoticeArgument), message};
    char* arguments[] = {words[0].data(), words[1].data(), words[2].data(), nullptr};
    // The notice belongs to a process of its own, so this one ends as soon as it is shown.
    if (pid_t notice = 0; ::posix_spawn(&notice, "/proc/self/exe", nullptr, nullptr, arguments, environ) == 0)
        ::waitpid(notice, nullptr, 0);
}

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
    OpenClosedStandardStreams();
    if (count == 3 && arguments[1] == kNoticeArgument) {
        platform::Window::ShowNotice(kTitle, arguments[2]);
        return 0;
    }
    if (const std::optional<int> status = Answer(count, arguments))
        return *status;
    // A log written to a pipe whose reader has gone is no reason to end without saving.
    std::signal(SIGPIPE, SIG_IGN);
    // Started under nohup, the game outlives its terminal.
    const bool isHangUpIgnored = IsIgnored(SIGHUP);

    if (const platform::Files::FolderLock lock = platform::Files::LockDataFolder(); !lock)
        return Refuse(lock);
    platform::Preferences::OnCannotSave.Subscribe(&TellCannotSave);
    return platform::Window::Run({.title = kTitle, .icon = "application/icon.svg"}, [isHangUpIgnored] {
        if (!isHangUpIgnored)
            std::signal(SIGHUP, HangUp);
        content::Install();
        content::Launch();
    });
}
