/*
 * Loads every sound record and checks the samples themselves: no two recordings alike, a peak
 * within a set range, and no jump where a sound starts, ends or loops.
 */
#include "platform/audio/AudioSource.h"
#include "platform/storage/DataNode.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(Sounds, EachIsItsOwnStaysUnderFullScaleAndStartsAndEndsWithoutAClick)
{
    std::set<std::string> recordings;
    for (const auto& [key, record] : DataNode::Load("sounds/records.json").Fields()) {
        SCOPED_TRACE(key);
        const AudioSettings settings = AudioSettings::Read(record);
        const auto samples = settings.clip->Samples();
        EXPECT_TRUE(recordings.insert(settings.clip->ToWav()).second);

        // The maximum is found by size but returned with its sign, hence the outer abs. A peak of
        // -20000 gives 20000 / 32768 = 0.61, about -4.3 dB, which lies in the range.
        const int peak = std::abs(std::ranges::max(samples, {}, [](int sample) { return std::abs(sample); }));
        EXPECT_LT(20 * std::log10(peak / 32768.0), -1);
        EXPECT_GT(20 * std::log10(peak / 32768.0), -20);

        // A loop's join is no steeper than its neighbourhood; anything else begins and ends in silence.
        int steepest = 20;
        // Without a loop the condition fails at once and the limit stays at 20. A loop needs at
        // least 100 samples for late - 1 to stay in range.
        for (size_t i = 1; settings.loop && i < 100; ++i) {
            const size_t late = samples.size() - i;
            steepest = std::max(
                {steepest, std::abs(samples[i] - samples[i - 1]), std::abs(samples[late] - samples[late - 1])});
        }
        EXPECT_LE(std::abs(samples.front() - samples.back()), steepest);
    }
}

} // namespace
