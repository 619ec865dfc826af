/*
 * Wraps the audio settings of one sound as a read-only asset. A player takes them whole through
 * Settings, while the other getters expose single values.
 */
#pragma once

#include "game/Vocabulary.h"
#include "platform/audio/AudioSource.h"

namespace game::shell {

/// The catalogue's record of one sound: its clip and how it is played.
class SoundConfig final : public Asset {
public:
    explicit SoundConfig(AudioSettings settings = {}) : settings_(std::move(settings)) {}

    const AudioSettings& Settings() const { return settings_; }

    // May be null, as in a default record; `SoundsManager::Play` then starts nothing and returns
    // an empty handle.
    const std::shared_ptr<AudioClip>& Clip() const { return settings_.clip; }
    AudioGroup OutputGroup() const { return settings_.outputGroup; }
    // A looping sound never counts as done, so it holds its player until it is stopped.
    bool Loop() const { return settings_.loop; }
    int Priority() const { return settings_.priority; }
    float Volume() const { return settings_.volume; }
    float Pitch() const { return settings_.pitch; }
    float StereoPan() const { return settings_.stereoPan; }
    float SpatialBlend() const { return settings_.spatialBlend; }
    float DopplerLevel() const { return settings_.dopplerLevel; }
    int Spread() const { return settings_.spread; }
    AudioRolloff RolloffMode() const { return settings_.rolloffMode; }
    float MinDistance() const { return settings_.minDistance; }
    float MaxDistance() const { return settings_.maxDistance; }

private:
    AudioSettings settings_;
};

} // namespace game::shell
