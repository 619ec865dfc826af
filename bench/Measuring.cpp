#include "bench/Measuring.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace bench {
namespace {

tools::Session* game = nullptr;

} // namespace

tools::Session& Game()
{
    game->Do("next");
    return *game;
}

double Percentile(std::vector<double> values, double fraction)
{
    const auto place = values.begin() + static_cast<size_t>(fraction * (values.size() - 1));
    std::ranges::nth_element(values, place);
    return *place;
}

void Report(benchmark::State& state, const std::string& name, double value, double budget)
{
    state.counters[name] = value;
    if (value > budget)
        state.SkipWithError(fmt::format("{} is {:.2f}; the budget is {}", name, value, budget).c_str());
}

} // namespace bench

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    tools::Session session;
    bench::game = &session;
    benchmark::RunSpecifiedBenchmarks();
}
