/*
 * Starts a child process and talks to it over two pipes, one command line out and one JSON line
 * back. Do builds on Run, and Run on Send. Kill and the destructor both end in Close, which reaps
 * the child and clears process_, so the destructor has nothing left to do after Kill.
 */
#include "tests/support/PlaytestProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

namespace tests {

PlaytestProcess::PlaytestProcess(std::vector<std::string> options, const std::filesystem::path& dataFolder)
{
    // By default, writing to a dead child would end the test process. With the signal ignored the
    // write just fails, and Run throws at end of file.
    std::signal(SIGPIPE, SIG_IGN);
    // Two levels up from the running binary: /build/tests/unit gives /build/playtest.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "playtest";
    options.insert(options.begin(), {program, "--data-dir", dataFolder});
    // These point into the strings of `options`, which must not change from here until the spawn.
    std::vector<char*> arguments;
    for (std::string& option : options)
        arguments.push_back(option.data());
    arguments.push_back(nullptr);

    int input[2];
    int output[2];
    // Close-on-exec keeps the parent's ends out of the child, which would otherwise hold its own
    // input open and never see it end. The copies made by dup2 stay open.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0)
        throw std::runtime_error("No pipe to playtest");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    const int error = posix_spawn(&process_, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held the child's output end, reading answers would never reach end of file.
    close(input[0]);
    close(output[1]);
    if (error != 0)
        throw std::runtime_error("Could not start " + program.string());
    commands_ = fdopen(input[1], "w");
    answers_ = fdopen(output[0], "r");
}

PlaytestProcess::~PlaytestProcess()
{
    if (process_ != 0) {
        EXPECT_EQ(Close(), 0) << "playtest did not exit cleanly";
    }
}

void PlaytestProcess::Send(std::string_view line)
{
    std::fprintf(commands_, "%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(commands_);
}

JsonValue PlaytestProcess::Run(std::string_view line)
{
    Send(line);
    std::string answer;
    // Answers are matched to commands by order alone: the next unread line is taken as this one's.
    for (int c; (c = std::fgetc(answers_)) != '\n'; answer += static_cast<char>(c))
        if (c == EOF)
            throw std::runtime_error(fmt::format("playtest died during '{}'", line));
    return JsonValue::parse(answer);
}

JsonValue PlaytestProcess::Do(std::string_view line)
{
    JsonValue answer = Run(line);
    if (answer["ok"] != true)
        throw std::runtime_error(fmt::format("{}: {}", line, answer["error"].get<std::string>()));
    return answer;
}

void PlaytestProcess::Kill()
{
    kill(process_, SIGKILL);
    Close();
}

int PlaytestProcess::Close()
{
    // Closing the commands ends the child's input. Its output is then drained, so that it cannot
    // block on a full pipe before the wait.
    std::fclose(commands_);
    while (std::fgetc(answers_) != EOF) {
    }
    std::fclose(answers_);
    int status = -1;
    waitpid(std::exchange(process_, 0), &status, 0);
    return status;
}

} // namespace tests
