#include "bench/Measuring.h"

#include "platform/storage/Files.h"

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using namespace bench;

namespace {

constexpr int kStarts = 5;
constexpr int kOtherKeys = 100'000;
/// How many times a normal start a start on a store of many keys may take.
constexpr double kBudgetTimes = 8;

/// Runs `play` on a game of its own in a process of its own, as one process holds one game; what it returns.
double InAProcessOfItsOwn(const std::function<double()>& play)
{
    int answer[2];
    if (pipe(answer) != 0)
        throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        double value = -1;
        try {
            value = play();
        } catch (const std::exception&) {
        }
        [[maybe_unused]] const ssize_t written = write(answer[1], &value, sizeof value);
        std::_Exit(EXIT_SUCCESS);
    }
    close(answer[1]);
    double value = -1;
    const bool isAnswered = read(answer[0], &value, sizeof value) == sizeof value;
    close(answer[0]);
    waitpid(child, nullptr, 0);
    if (!isAnswered || value < 0)
        throw std::runtime_error("the game did not reach the start screen");
    return value;
}

/// The median time from creating the game on `folder` to its start screen.
double MillisecondsToStartScreen(const std::filesystem::path& folder)
{
    std::vector<double> starts(kStarts);
    std::ranges::generate(starts, [&] {
        return InAProcessOfItsOwn([&] {
            std::optional<tools::Session> session;
            return MillisecondsFor([&] {
                session.emplace(tools::SessionOptions{.dataFolder = folder});
                session->Do("until screen Start");
            });
        });
    });
    return Percentile(starts, 0.5);
}

/// A saved game some levels in, then the same with many keys that the game does not know.
void StartUp(Figures& figures)
{
    const TemporaryFolder folder;
    InAProcessOfItsOwn([&] {
        tools::Session session({.dataFolder = folder.Path()});
        session.Do("win 3");
        return 0.0;
    });
    const double normal = MillisecondsToStartScreen(folder.Path());

    const std::filesystem::path store = folder.Path() / "preferences.json";
    auto values = nlohmann::json::parse(Files::Read(store).value());
    for (int key = 0; key < kOtherKeys; ++key)
        values[fmt::format("other_key_{}", key)] = key;
    Files::WriteAtomically(store, values.dump(1));
    const double large = MillisecondsToStartScreen(folder.Path());

    figures.Add("normal_ms", normal);
    figures.Add("many_keys_ms", large);
    figures.AddAtMost("times_normal", large / normal, kBudgetTimes);
}

void StartUpWithManyKeys(benchmark::State& state)
{
    MeasureApart(state, StartUp);
}

BENCHMARK(StartUpWithManyKeys)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
