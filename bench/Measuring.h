#pragma once

#include "tools/playtest/Session.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

/// The one game of this process, resting on a start screen.
tools::Session& Game();

template <class F>
double MillisecondsFor(F work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// `fraction` is 0.5 for the median.
double Percentile(std::vector<double> values, double fraction);

/// Reports a figure, and fails the benchmark when it is over its budget.
void Report(benchmark::State& state, const std::string& name, double value, double budget);

} // namespace bench
