#pragma once

#include "game/Vocabulary.h"
#include "platform/scene/Component.h"

namespace platform {
class AudioSource;
}

namespace game::shell {

class SoundConfig;

/// A pooled player of one sound at a time. Callers hold a `SoundHandle`, never this.
class AudioSourceWrapper final : public Component {
public:
    struct Setup {
        Ref<AudioSource> source;
    };

    explicit AudioSourceWrapper(Setup setup) : setup_(std::move(setup)) {}

    /// Begins a new playback.
    void Initialize(const SoundConfig& config, Callback<> finishCallback);
    /// Silences it and makes every handle to it stale.
    void Deinitialize();

    void Play();
    void Pause();
    void Unpause();

    /// Whether it has played out, which a looping sound never does.
    bool IsDone() const;
    const Callback<>& FinishCallback() const { return finishCallback_; }
    /// Differs for every playback, and between them.
    int Playback() const { return playback_; }

private:
    Setup setup_;
    Callback<> finishCallback_;
    int playback_ = 0;
    bool didStart_ = false;
};

} // namespace game::shell
