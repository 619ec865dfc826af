/*
 * Runs the tests, giving each its own process when several are selected. The parent goes through
 * the selection in OnTestProgramStart, starts this same binary once per test with a filter for
 * that name, and exits with the combined result. A child finds a single test to run, so it carries
 * on into the normal run, where the start and end hooks set up and clear the process-wide state.
 */
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/storage/Files.h"
#include "platform/storage/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

namespace {

bool PassesInOwnProcess(const std::string& test)
{
    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=" + test;
    std::string brief = "--gtest_brief=1";
    char* arguments[] = {program.data(), filter.data(), brief.data(), nullptr};
    pid_t child = 0;
    // Stays -1 when the child cannot be started, which counts as a failure. A wait status of 0
    // means a normal exit with code 0.
    int status = -1;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0)
        waitpid(child, &status, 0);
    return status == 0;
}

/// The engine and the game are process-wide, so a run of several tests becomes one process for each.
class ProcessPerTest : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& run) override
    {
        // Stops the recursion: a child, filtered to one test, must run it here instead of starting
        // another process.
        if (run.test_to_run_count() <= 1)
            return;
        int failed = 0;
        for (int s = 0; s < run.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *run.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                const testing::TestInfo& test = *suite.GetTestInfo(t);
                const std::string name = fmt::format("{}.{}", suite.name(), test.name());
                // The loops also visit tests that the filter left out, so those are skipped here.
                if (test.should_run() && !PassesInOwnProcess(name)) {
                    fmt::print(stderr, "FAILED {}\n", name);
                    ++failed;
                }
            }
        }
        fmt::print("{} passed, {} failed\n", run.test_to_run_count() - failed, failed);
        // Exiting here keeps RUN_ALL_TESTS from running the same tests again in the parent.
        std::exit(failed == 0 ? 0 : 1);
    }

    // GoogleTest calls this before it constructs the fixture, so fixture constructors already see
    // the folder, seed and clock.
    void OnTestStart(const testing::TestInfo&) override
    {
        Files::SetDataFolder(dataFolder_.emplace().Path());
        Random::SetSeed(1);
        Time::UseVirtualClock(DateTime(2026, 3, 1, 14, 0, 0, DateTimeKind::Utc));
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        // The engine goes first, while the data folder it may still use exists.
        Engine::Shutdown();
        dataFolder_.reset();
    }

    std::optional<TemporaryFolder> dataFolder_;
};

/// Prints failures and nothing else.
class FailurePrinter : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        if (result.failed())
            fmt::print(stderr, "{}:{}: {}\n", result.file_name() ? result.file_name() : "?", result.line_number(),
                       result.message());
    }
};

} // namespace

int main(int argc, char** argv)
{
    setenv("TZ", "UTC", 1);
    testing::InitGoogleTest(&argc, argv);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    // The flag is only known once InitGoogleTest has parsed the arguments. PassesInOwnProcess sets
    // it, so children report failures alone.
    if (GTEST_FLAG_GET(brief)) {
        // Release hands ownership back to the caller, hence the delete; appended listeners belong
        // to GoogleTest.
        delete listeners.Release(listeners.default_result_printer());
        listeners.Append(new FailurePrinter);
    }
    listeners.Append(new ProcessPerTest);
    return RUN_ALL_TESTS();
}
