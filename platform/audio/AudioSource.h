#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Enum.h"
#include "platform/scene/Component.h"

namespace platform {

class DataNode;
class AudioVoice;

NAMED_ENUM(AudioGroup, None, Effects, Music);
NAMED_ENUM(AudioRolloff, Logarithmic, Linear);

/// How a clip is played.
struct AudioSettings {
    std::shared_ptr<AudioClip> clip;
    AudioGroup outputGroup = AudioGroup::None;
    bool loop = false;
    /// 0 to 256. When the mixer is out of voices, higher numbers fall silent first.
    int priority = 128;
    float volume = 1;
    float pitch = 1;
    /// From -1, left, to 1, right.
    float stereoPan = 0;
    /// 0 is heard the same everywhere; 1 is panned, faded and shifted by its place relative to the listener.
    float spatialBlend = 1;
    float dopplerLevel = 1;
    /// In degrees; at 180 a placed sound comes from both sides alike.
    int spread = 0;
    AudioRolloff rolloffMode = AudioRolloff::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;

    /// From an object with these fields, "clip" being a path. Throws an `AssetError`.
    static AudioSettings Read(const DataNode& record);
};

/// Plays one clip at a time. Its clock runs on unscaled time, with or without a sound card. Disabling stops it.
class AudioSource : public Component {
public:
    using Setup = AudioSettings;

    explicit AudioSource(Setup setup = {});
    ~AudioSource() override;

    const AudioSettings& Settings() const { return setup_; }
    /// Stops what is playing.
    void SetSettings(AudioSettings settings);

    /// From the start. Does nothing without a clip or while disabled.
    void Play();
    void Stop();
    void Pause();
    void Unpause();
    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsPaused() const { return state_ == State::Paused; }
    /// Seconds into the clip; 0 once it has ended.
    float PlaybackTime() const { return time_; }

private:
    enum class State { Stopped, Playing, Paused };

    void OnUpdate() override;
    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool isPaused) override;
    void UpdateVoice(float deltaTime);

    AudioSettings setup_;
    State state_ = State::Stopped;
    float time_ = 0;
    float lastDistance_ = 0;
    std::unique_ptr<AudioVoice> voice_;
};

} // namespace platform
