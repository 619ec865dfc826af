#pragma once

#include "game/Vocabulary.h"
#include "platform/core/Ref.h"

namespace game::shell {

class AudioSourceWrapper;

/// Names one playback. It reads as empty once that sound is removed, even when its pooled player goes on to play
/// another, so it is always safe to keep and to pass to `SoundsManager::Stop`.
class SoundHandle {
public:
    SoundHandle() = default;
    SoundHandle(std::nullptr_t) {}
    explicit SoundHandle(AudioSourceWrapper& wrapper);

    /// The player, for as long as it plays this sound.
    AudioSourceWrapper* Get() const;
    explicit operator bool() const { return Get() != nullptr; }

private:
    Ref<AudioSourceWrapper> wrapper_;
    int playback_ = 0;
};

} // namespace game::shell
