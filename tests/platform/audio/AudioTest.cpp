/*
 * Plays a generated tone and judges it by the samples the mixer gives out. MakeTone starts a
 * source, and Listen takes mixed samples and boils them down to a pitch and a peak for each side.
 * The tests that listen open the loopback first. The last test reads the source's own clock
 * instead, while frames run.
 */
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace tests;

namespace {

/// Two seconds of 440 Hz.
AudioSource& MakeTone(AudioSettings settings, Vec3 position = {})
{
    std::vector<std::int16_t> samples(88200);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(12000 * std::sin(2 * kPi * 440 * i / 44100));
    settings.clip = std::make_shared<AudioClip>("tone", samples, 44100);
    SceneObject& object = SceneObject::Create("tone");
    object.GetTransform().SetPosition(position);
    AudioSource& source = object.Add<AudioSource>(settings);
    source.Play();
    return source;
}

struct Heard {
    float hertz = 0;
    Vec2 peak{0};
};

/// A quarter of a second, once the mixer has faded to its new state.
Heard Listen()
{
    AudioOutput::Mix(4096);
    const std::vector<Vec2> samples = AudioOutput::Mix(AudioOutput::kLoopbackRate / 4);
    Heard heard;
    for (size_t i = 1; i < samples.size(); ++i) {
        heard.peak = glm::max(heard.peak, glm::abs(samples[i]));
        // A rise through zero comes once a cycle, and in a quarter of a second each stands for 4
        // Hz: 165 rises make 660. Adding both sides finds them wherever the sound is panned.
        if (samples[i - 1].x + samples[i - 1].y < 0 && samples[i].x + samples[i].y >= 0)
            heard.hertz += 4;
    }
    return heard;
}

TEST(Audio, TheMixShowsPitchPanAndPause)
{
    ASSERT_TRUE(AudioOutput::OpenLoopback());
    AudioSource& source = MakeTone({.pitch = 1.5f, .stereoPan = -1, .spatialBlend = 0});
    const Heard playing = Listen();
    EXPECT_NEAR(playing.hertz, 660, 8);
    EXPECT_GT(playing.peak.x, 4 * playing.peak.y);

    source.Pause();
    EXPECT_LT(Listen().peak.x, 1e-3f);
    source.Unpause();
    EXPECT_NEAR(Listen().peak.x, playing.peak.x, 0.01f);
}

TEST(Audio, APlacedSoundComesFromItsSideAndFadesWithDistance)
{
    ASSERT_TRUE(AudioOutput::OpenLoopback());
    SceneObject::Create("ear").Add<AudioListener>();
    AudioSource& source = MakeTone({.dopplerLevel = 0}, {2, 0, 0});
    const Heard near = Listen();
    EXPECT_GT(near.peak.y, 4 * near.peak.x);
    source.GetTransform().SetPosition({8, 0, 0});
    RunFrames();
    // Four times as far away is a quarter as loud.
    EXPECT_NEAR(Listen().peak.y, near.peak.y / 4, 0.005f);
}

TEST(Audio, PlaybackTimeRunsWithoutADeviceHoldsWhilePausedAndEndsAtZero)
{
    Time::SetScale(0);
    AudioSource& source = MakeTone({});
    RunSeconds(1);
    source.Pause();
    RunSeconds(5);
    EXPECT_NEAR(source.PlaybackTime(), 1, 0.02f);
    source.Unpause();
    // 1 second before the pause and 1.1 after it go past the clip's 2, though the time scale is 0
    // throughout.
    RunSeconds(1.1f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlaybackTime(), 0);
}

} // namespace
