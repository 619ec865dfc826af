/*
 * Keeps a clip's play state and clock, and steers a mixer voice to match them. The voice may be
 * null or fall silent while the clip runs, so the clock and state are never read back from it.
 * Play goes through Stop and Unpause, and each update moves the clock before it sets the voice's
 * gain, pitch and pan from its place relative to the listener.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Time.h"
#include "platform/scene/Transform.h"
#include "platform/storage/DataNode.h"

namespace platform {
namespace {

constexpr float kSpeedOfSound = 343;
// Music sits under the effects.
constexpr float kMusicGain = 0.5f;

float DistanceGain(const AudioSettings& settings, float distance)
{
    if (settings.rolloffMode == AudioRolloff::Linear)
        return 1 - InverseLerp(settings.minDistance, settings.maxDistance, distance);
    // With a minDistance of 2, a sound 8 away has a gain of 0.25. The fall stops at maxDistance,
    // short of silence, where the linear mode reaches 0.
    return distance <= settings.minDistance ? 1 : settings.minDistance / std::min(distance, settings.maxDistance);
}

} // namespace

AudioSettings AudioSettings::Read(const DataNode& record)
{
    record.AllowOnly({"clip", "outputGroup", "loop", "priority", "volume", "pitch", "stereoPan", "spatialBlend",
                      "dopplerLevel", "spread", "rolloffMode", "minDistance", "maxDistance"});
    AudioSettings settings{.clip = AudioClip::Load(record["clip"].As<std::string>())};
    const auto read = [&](std::string_view field, auto& value) { value = record[field].Or(value); };
    read("outputGroup", settings.outputGroup);
    read("loop", settings.loop);
    read("priority", settings.priority);
    read("volume", settings.volume);
    read("pitch", settings.pitch);
    read("stereoPan", settings.stereoPan);
    read("spatialBlend", settings.spatialBlend);
    read("dopplerLevel", settings.dopplerLevel);
    read("spread", settings.spread);
    read("rolloffMode", settings.rolloffMode);
    read("minDistance", settings.minDistance);
    read("maxDistance", settings.maxDistance);
    // At 0 or below, the clock would never reach the clip's end.
    if (settings.pitch <= 0)
        record["pitch"].Fail("must be above 0");
    return settings;
}

AudioSource::AudioSource(Setup setup) : setup_(std::move(setup)) {}

AudioSource::~AudioSource() = default;

void AudioSource::SetSettings(AudioSettings settings)
{
    // OnUpdate reads the clip's length while playing, and the new settings may hold no clip.
    Stop();
    setup_ = std::move(settings);
}

void AudioSource::Play()
{
    Stop();
    if (!setup_.clip || !IsActiveAndEnabled())
        return;
    voice_ = AudioOutput::TakeVoice(setup_.clip, setup_.loop, setup_.priority);
    state_ = State::Paused;
    Unpause();
}

void AudioSource::Stop()
{
    state_ = State::Stopped;
    time_ = 0;
    voice_.reset();
}

void AudioSource::Pause()
{
    if (!IsPlaying())
        return;
    state_ = State::Paused;
    if (voice_)
        voice_->SetRunning(false);
}

void AudioSource::Unpause()
{
    if (!IsPaused())
        return;
    state_ = State::Playing;
    if (voice_) {
        // Set before it starts, so that it is not first heard with the wrong gain or pan. A step
        // of 0 leaves out the Doppler shift but records the distance for the next update.
        UpdateVoice(0);
        voice_->SetRunning(true);
    }
}

void AudioSource::OnUpdate()
{
    if (!IsPlaying())
        return;
    time_ += Time::UnscaledDeltaTime() * setup_.pitch;
    if (setup_.loop)
        time_ = Repeat(time_, setup_.clip->Length());
    else if (time_ >= setup_.clip->Length())
        Stop();
    if (voice_)
        UpdateVoice(Time::UnscaledDeltaTime());
}

void AudioSource::OnApplicationPause(bool isPaused)
{
    // The state stays as it is, so a source that the game paused is not started on return.
    if (voice_ && IsPlaying())
        voice_->SetRunning(!isPaused);
}

void AudioSource::UpdateVoice(float deltaTime)
{
    const Vec3 offset = AudioListener::RelativePosition(GetTransform().Position());
    const float distance = glm::length(offset);
    const float receding = deltaTime > 0 ? (distance - lastDistance_) / deltaTime : 0;
    lastDistance_ = distance;

    const float blend = setup_.spatialBlend;
    const float placedPan = Normalized(offset).x * (1 - setup_.spread / 180.0f);
    // Receding at 34.3 units a second, with blend and level at 1, gives 1 / 1.1, or about 0.91.
    // The clamp keeps a jump in position from bending the pitch beyond 0.8 to 1.25.
    const float doppler = 1 / Clamp(1 + receding * setup_.dopplerLevel * blend / kSpeedOfSound, 0.8f, 1.25f);
    const float groupGain = setup_.outputGroup == AudioGroup::Music ? kMusicGain : 1;
    voice_->Set(setup_.volume * groupGain * Lerp(1.0f, DistanceGain(setup_, distance), blend), setup_.pitch * doppler,
                Lerp(setup_.stereoPan, placedPan, blend));
}

} // namespace platform
