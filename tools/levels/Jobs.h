#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tools {

/// What one job has to say.
struct JobResult {
    bool passed = false;
    std::string text;
};

using Job = std::function<JobResult()>;

/// Runs each job in a process of its own, since a process can hold the game only once, and at most `parallel` at a
/// time. A job that throws or crashes has failed. The caller must not have started the game or any thread.
std::vector<JobResult> RunJobs(const std::vector<Job>& jobs, int parallel);

} // namespace tools
