#include "game/shell/feedback/AudioSourceWrapper.h"

#include "game/shell/feedback/SoundConfig.h"

namespace game::shell {

void AudioSourceWrapper::Initialize(const SoundConfig& config, Callback<> finishCallback)
{
    setup_.source->SetSettings(config.Settings());
    finishCallback_ = std::move(finishCallback);
    didStart_ = false;
    ++playback_;
}

void AudioSourceWrapper::Deinitialize()
{
    setup_.source->Stop();
    finishCallback_ = {};
    ++playback_;
}

void AudioSourceWrapper::Play()
{
    setup_.source->Play();
    didStart_ = true;
}

void AudioSourceWrapper::Pause()
{
    setup_.source->Pause();
}

void AudioSourceWrapper::Unpause()
{
    setup_.source->Unpause();
}

bool AudioSourceWrapper::IsDone() const
{
    // By state rather than by playback time, which a short clip can enter and leave within one long frame.
    const AudioSource& source = *setup_.source;
    return didStart_ && !source.Settings().loop && !source.IsPlaying() && !source.IsPaused();
}

} // namespace game::shell
