/*
 * Runs each measurement in a forked child and brings its figures back through a JSON file in a
 * temporary folder. The child fills the record through Figures and writes it last, so a missing
 * file means that it died on the way. The parent then copies the record into the benchmark's
 * counters and label, and folds its verdict into the flag behind AllPassed.
 */
#include "bench/Measuring.h"

#include "platform/storage/Files.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

namespace bench {
namespace {

bool allPassed = true;

JsonValue EmptyRecord()
{
    return {{"figures", JsonValue::object()}, {"notes", JsonValue::array()}, {"passed", true}};
}

[[noreturn]] void RunChild(const std::function<void(Figures&)>& measure, const std::filesystem::path& recordFile)
{
    JsonValue record = EmptyRecord();
    Figures figures(record);
    // An exception fails the run but keeps the figures added before it.
    try {
        measure(figures);
    } catch (const std::exception& error) {
        figures.Note(fmt::format("FAILED: {}", error.what()));
        record["passed"] = false;
    }
    Files::WriteAtomically(recordFile, record.dump());
    // Ends the child without running the exit handlers and static destructors it inherited from
    // the parent.
    std::_Exit(EXIT_SUCCESS);
}

} // namespace

void Figures::Add(const std::string& name, double value)
{
    record_["figures"][name] = value;
}

void Figures::AddAtMost(const std::string& name, double value, double budget)
{
    Add(name, value);
    // A value equal to the budget passes.
    if (value > budget)
        AddMiss(name, budget);
}

void Figures::AddAtLeast(const std::string& name, double value, double budget)
{
    Add(name, value);
    if (value < budget)
        AddMiss(name, budget);
}

void Figures::Note(const std::string& text)
{
    record_["notes"].push_back(text);
}

void Figures::AddMiss(const std::string& name, double budget)
{
    Note(fmt::format("FAILED: {} misses its budget of {}", name, budget));
    record_["passed"] = false;
}

void MeasureApart(benchmark::State& state, const std::function<void(Figures&)>& measure)
{
    const TemporaryFolder folder;
    const std::filesystem::path recordFile = folder.Path() / "figures.json";
    for (auto _ : state) {
        const pid_t child = fork();
        if (child == 0)
            RunChild(measure, recordFile);
        waitpid(child, nullptr, 0);
    }

    const std::optional<std::string> text = Files::Read(recordFile);
    if (!text) {
        allPassed = false;
        state.SkipWithError("the game crashed");
        return;
    }
    const JsonValue record = JsonValue::parse(*text);
    for (const auto& [name, value] : record["figures"].items())
        state.counters[name] = value.get<double>();
    state.SetLabel(fmt::to_string(fmt::join(record["notes"].get<std::vector<std::string>>(), "; ")));
    allPassed = allPassed && record["passed"];
}

bool AllPassed()
{
    return allPassed;
}

// Takes a copy because nth_element reorders it. The place is rounded down, without interpolation:
// 0.5 of 5 values gives index 2, and 0.99 of 200 gives index 197. The values must not be empty.
double Percentile(std::vector<double> values, double fraction)
{
    const auto place = values.begin() + static_cast<size_t>(fraction * (values.size() - 1));
    std::ranges::nth_element(values, place);
    return *place;
}

// Now() reads clock_, so clock_ has to stay declared before last_.
FrameWatch::FrameWatch(tools::Session& session, Clock clock) : clock_(clock), last_(Now())
{
    session.OnFrame.Subscribe(this, &FrameWatch::Session_OnFrame);
}

double FrameWatch::Now() const
{
    timespec now{};
    clock_gettime(clock_ == Clock::Wall ? CLOCK_MONOTONIC : CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

void FrameWatch::Session_OnFrame()
{
    const double now = Now();
    // One reading both ends this frame and starts the next, so no time falls between them.
    frames.push_back(now - std::exchange(last_, now));
}

} // namespace bench
