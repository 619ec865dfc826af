/*
 * Remembers the player's playback number at creation and returns the player only while that number
 * still matches.
 */
#include "game/shell/feedback/SoundHandle.h"

#include "game/shell/feedback/AudioSourceWrapper.h"

namespace game::shell {

SoundHandle::SoundHandle(AudioSourceWrapper& wrapper) : wrapper_(&wrapper), playback_(wrapper.Playback()) {}

AudioSourceWrapper* SoundHandle::Get() const
{
    return wrapper_ && wrapper_->Playback() == playback_ ? wrapper_.Get() : nullptr;
}

} // namespace game::shell
