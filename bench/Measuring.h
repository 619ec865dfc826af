#pragma once

#include "tools/playtest/Session.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace bench {

/// The results of one benchmark.
class Figures {
public:
    explicit Figures(platform::JsonValue& record) : record_(record) {}

    void Add(const std::string& name, double value);
    /// These also fail the run when the figure is on the wrong side of its budget.
    void AddAtMost(const std::string& name, double value, double budget);
    void AddAtLeast(const std::string& name, double value, double budget);
    void Note(const std::string& text);

private:
    void AddMiss(const std::string& name, double budget);

    platform::JsonValue& record_;
};

/// Calls `measure` in a child process, since a process can hold only one game, and reports its figures.
void MeasureApart(benchmark::State& state, const std::function<void(Figures&)>& measure);
/// Whether every benchmark so far has run to its end within its budgets.
bool AllPassed();

template <class F>
double MillisecondsFor(F work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// `fraction` is 0.5 for the median.
double Percentile(std::vector<double> values, double fraction);

/// Records how long each frame of a session takes, from the end of the one before.
class FrameWatch : public platform::Trackable {
public:
    enum class Clock {
        Wall,
        /// The main thread's own processor time, which other programs disturb much less.
        Thread,
    };

    /// In milliseconds.
    std::vector<double> frames;

    FrameWatch(tools::Session& session, Clock clock);

private:
    double Now() const;
    void Session_OnFrame();

    Clock clock_;
    double last_;
};

} // namespace bench
