/*
 * Runs each job in a forked child and gathers what the children leave behind. A child writes its
 * text to a file, sends its stderr to a log and gives pass or fail as its exit code. The parent
 * alone forks and waits, and puts each result at its job's own index, whatever order the children
 * end in.
 */
#include "tools/levels/Jobs.h"

#include "platform/storage/Files.h"
#include "platform/storage/TemporaryFolder.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace tools {
namespace {

namespace fs = std::filesystem;

constexpr size_t kLogTail = 2000;

// Leaves by _exit, so the child neither returns into the parent's loop nor runs the destructors
// and exit handlers it inherited. That is why the streams are flushed by hand.
[[noreturn]] void RunChild(const Job& job, const fs::path& textFile, const fs::path& logFile)
{
    if (!std::freopen(logFile.c_str(), "w", stderr))
        std::perror("freopen");

    JobResult result;
    try {
        result = job();
    } catch (const std::exception& error) {
        result.text = error.what();
    }
    std::ofstream(textFile) << result.text;
    std::fflush(nullptr);
    _exit(result.passed ? 0 : 1);
}

JobResult ReadResult(int status, const fs::path& textFile, const fs::path& logFile)
{
    // The text file is written last, so a clean exit without one means that the job ended the
    // process itself.
    const auto text = platform::Files::Read(textFile);
    if (text && WIFEXITED(status))
        return {WEXITSTATUS(status) == 0, *text};

    const std::string log = platform::Files::Read(logFile).value_or("");
    // A log of 5000 bytes is quoted from byte 3000, one of 300 from its start.
    return {false, fmt::format("the game crashed ({}); its log ends:\n{}",
                               WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "it exited",
                               log.substr(log.size() - std::min(log.size(), kLogTail)))};
}

} // namespace

std::vector<JobResult> RunJobs(const std::vector<Job>& jobs, int parallel)
{
    const platform::TemporaryFolder folder;
    const auto file = [&](size_t job, std::string_view extension) {
        return folder.Path() / fmt::format("{}.{}", job, extension);
    };

    std::vector<JobResult> results(jobs.size());
    std::map<pid_t, size_t> running;
    // Output still buffered here would be copied into the children and written again by their own
    // flush.
    std::fflush(nullptr);
    // Forks while there is room, otherwise waits. Three jobs with `parallel` 2 go: fork, fork,
    // wait, fork, wait, wait. `parallel` must be at least 1, or wait has no child and the loop
    // throws.
    for (size_t next = 0; next < jobs.size() || !running.empty();) {
        int status = 0;
        const bool canStart = next < jobs.size() && std::ssize(running) < parallel;
        const pid_t process = canStart ? fork() : wait(&status);
        if (process < 0)
            throw std::system_error(errno, std::generic_category(), "running a job");
        if (process == 0)
            RunChild(jobs[next], file(next, "txt"), file(next, "log"));

        if (canStart)
            running[process] = next++;
        else if (const auto ended = running.extract(process))
            results[ended.mapped()] = ReadResult(status, file(ended.mapped(), "txt"), file(ended.mapped(), "log"));
    }
    return results;
}

} // namespace tools
