/*
 * Runs the built game as a child process with various words on its command line and compares the
 * exit status and both output streams with a table. RunGame sends the streams to files in the data
 * folder and reads them back once the process has ended. Each row of the table becomes a test of
 * its own.
 */
#include "platform/device/Application.h"
#include "platform/storage/Files.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

using namespace platform;

namespace {

struct Outcome {
    int status = -1;
    std::string output, errors;
};

/// Runs the game with these words after it, without a display, so that a game that starts instead of answering
/// fails at once. Its saved game would be in the test's data folder.
Outcome RunGame(const std::string& words)
{
    // Found from the running test program, two levels up: a test at /b/tests/run expects the game
    // at /b/tunnelbreak.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "tunnelbreak";
    const auto folder = Files::DataFolder();
    // The line goes through the shell, which splits the words at spaces, so "--help --fullscreen"
    // arrives as two arguments.
    const int status =
        std::system(fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME={} {} {} >{} 2>{}", folder.string(),
                                program.string(), words, (folder / "output").string(), (folder / "errors").string())
                        .c_str());
    // system() returns a wait status that has to be unpacked; anything but a normal exit becomes
    // -1, which no row expects. A file that cannot be read becomes "?", which fails every row too.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Files::Read(folder / "output").value_or("?"),
            Files::Read(folder / "errors").value_or("?")};
}

struct Case {
    const char* name;
    const char* words;
    int status;
    /// A line that begins the output or the errors, the other being empty.
    std::string output, errors;
};

// The first word settles the answer: "--help --fullscreen" prints the usage with status 0, while
// the same words in reverse are an error with status 2.
const Case kCases[] = {
    {"Help", "--help", 0, "Usage: tunnelbreak [OPTION]\n", ""},
    {"ShortHelp", "-h", 0, "Usage: tunnelbreak [OPTION]\n", ""},
    {"HelpBeforeAnythingElse", "--help --fullscreen", 0, "Usage: tunnelbreak [OPTION]\n", ""},
    {"Version", "--version", 0, "Tunnelbreak " + Application::Version() + "\n", ""},
    {"ShortVersion", "-v", 0, "Tunnelbreak " + Application::Version() + "\n", ""},
    {"UnknownOption", "--fullscreen", 2, "", "tunnelbreak: unknown option '--fullscreen'\n"},
    {"UnknownOptionBeforeHelp", "--fullscreen --help", 2, "", "tunnelbreak: unknown option '--fullscreen'\n"},
    {"Argument", "level7", 2, "", "tunnelbreak: unexpected argument 'level7'\n"},
};

class CommandLine : public testing::TestWithParam<Case> {};

TEST_P(CommandLine, IsAnsweredWithoutStartingTheGame)
{
    const Outcome outcome = RunGame(GetParam().words);
    EXPECT_EQ(outcome.status, GetParam().status);
    // Every text starts with the empty one, so emptiness is compared as well: a row with ""
    // demands that nothing at all was written to that stream.
    EXPECT_TRUE(outcome.output.starts_with(GetParam().output) && outcome.output.empty() == GetParam().output.empty())
        << outcome.output;
    EXPECT_TRUE(outcome.errors.starts_with(GetParam().errors) && outcome.errors.empty() == GetParam().errors.empty())
        << outcome.errors;
    EXPECT_FALSE(std::filesystem::exists(Files::DataFolder() / "tunnelbreak")) << "the saved game was opened";
}

// Googletest allows only letters, digits and underscores in these names and no duplicates, which
// is why a row has a name apart from its words.
INSTANTIATE_TEST_SUITE_P(, CommandLine, testing::ValuesIn(kCases), [](const auto& info) { return info.param.name; });

} // namespace
