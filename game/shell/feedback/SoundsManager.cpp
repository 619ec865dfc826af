/*
 * Plays sounds by key on pooled players and returns each player to the pool once its sound has
 * finished or been stopped. Play makes room under the limits, sets up a player and records a
 * handle to it. CustomUpdate adds finished sounds to the queue that Stop fills, then empties it.
 * Removal makes the handles to a sound stale before its finish callback runs, which is how the
 * lists here recognize what is gone.
 */
#include "game/shell/feedback/SoundsManager.h"

#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/feedback/AudioSourceWrapper.h"
#include "game/shell/feedback/SoundConfig.h"
#include "game/shell/managers/GameManager.h"
#include "game/shell/objects/ObjectCreator.h"
#include "game/shell/objects/PoolableObjectHelper.h"
#include "game/shell/state/CommonStatistics.h"
#include "platform/core/Log.h"

namespace game::shell {
namespace {

void DropStale(std::vector<SoundHandle>& sounds)
{
    std::erase_if(sounds, [](const SoundHandle& sound) { return !sound; });
}

} // namespace

void SoundsManager::Initialize()
{
    SimpleManager::Initialize();
    isSoundEnabled_ = CommonStats().IsSoundsEnabled();
}

void SoundsManager::OnEnable()
{
    GameManager::OnGamePaused.Subscribe(this, &SoundsManager::GameManager_OnGamePaused);
}

void SoundsManager::OnDisable()
{
    GameManager::OnGamePaused.Unsubscribe(this, &SoundsManager::GameManager_OnGamePaused);
}

SoundHandle SoundsManager::Play(std::string_view key, Callback<> finishCallback)
{
    return Play(key, GetTransform().Position(), std::move(finishCallback));
}

SoundHandle SoundsManager::Play(std::string_view key, Vec3 position, Callback<> finishCallback)
{
    // A refused call returns an empty handle and never runs the finish callback, so callers must
    // not wait for it. The same holds for the other early returns below.
    if (!isAllowPlayNewSounds_ || !isSoundEnabled_ || GetObject().IsBeingDestroyed())
        return {};

    const std::string name(key);
    MakeRoomFor(name);

    std::shared_ptr<const SoundConfig> config;
    if (!ContentStorage::Instance().TryGetSoundConfig(key, config) || !config || !config->Clip())
        return {};
    auto* wrapper = ObjectCreator::CreateObject<AudioSourceWrapper>(setup_.audioSourceWrapperPrefab);
    if (!wrapper)
        return {};

    wrapper->GetTransform().SetPosition(position);
    wrapper->Initialize(*config, std::move(finishCallback));
    wrapper->Play();

    // Made after Initialize, which changes the playback number; a handle taken earlier would
    // already be stale.
    const SoundHandle sound(*wrapper);
    activeSounds_.push_back(sound);
    if (setup_.soundsLimiter.ContainsKey(name))
        activeSoundsByKey_[name].push_back(sound);
    OnSoundPlayed.Raise(name);
    return sound;
}

void SoundsManager::MakeRoomFor(const std::string& key)
{
    // The newest sound gives way. With a limit of 3 and A, B, C playing, D queues C, and after the
    // next update A, B and D remain. The check for empty protects `back()` when the limit is zero.
    if (!activeSounds_.empty() && std::ssize(activeSounds_) >= setup_.maxSoundsCount)
        Stop(activeSounds_.back());

    const int* limit = setup_.soundsLimiter.TryGetValue(key);
    if (!limit)
        return;
    std::vector<SoundHandle>& sameKey = activeSoundsByKey_[key];
    DropStale(sameKey);
    if (!sameKey.empty() && std::ssize(sameKey) >= *limit) {
        Stop(sameKey.back());
        // The stopped sound stays valid until the next update, so it is taken out by hand to keep
        // it from being counted again.
        sameKey.pop_back();
    }
}

bool SoundsManager::Stop(const SoundHandle& sound)
{
    if (!sound)
        return false;
    soundsToRemove_.push_back(sound);
    return true;
}

void SoundsManager::StopAllSounds()
{
    // Removes at once instead of queueing. It walks a copy because Remove edits the list and a
    // callback may start new sounds, which are left playing.
    for (const SoundHandle& sound : std::vector(activeSounds_))
        Remove(sound);
}

void SoundsManager::CustomUpdate(float)
{
    // Must come first, since the loop below uses `Get()` without a null check.
    DropStale(activeSounds_);
    for (const SoundHandle& sound : activeSounds_)
        if (sound.Get()->IsDone())
            soundsToRemove_.push_back(sound);
    // A sound both stopped and finished is queued twice; the second removal finds a stale handle
    // and does nothing.
    RemoveStoppedSounds();
}

void SoundsManager::RemoveStoppedSounds()
{
    // By index: a finish callback may stop further sounds.
    for (size_t index = 0; index < soundsToRemove_.size(); ++index)
        Remove(soundsToRemove_[index]);
    soundsToRemove_.clear();
}

// Takes its own copy of the handle, because the callback may call Stop, which can reallocate the
// queue it came from.
void SoundsManager::Remove(SoundHandle sound)
{
    AudioSourceWrapper* wrapper = sound.Get();
    if (!wrapper)
        return;

    // The sound is gone before its owner hears of it, so nothing that the callback does can release it again.
    const Callback<> finishCallback = wrapper->FinishCallback();
    // Clears the stored callback, hence the copy above, and changes the playback number, which
    // lets DropStale find this sound.
    wrapper->Deinitialize();
    DropStale(activeSounds_);
    PoolableObjectHelper::Restore(wrapper->GetObject());
    Guarded(finishCallback);
}

void SoundsManager::PauseAll()
{
    // A paused sound does not count as done, so it keeps its player through the pause.
    for (const SoundHandle& sound : activeSounds_)
        if (AudioSourceWrapper* wrapper = sound.Get())
            wrapper->Pause();
}

void SoundsManager::UnpauseAll()
{
    for (const SoundHandle& sound : activeSounds_)
        if (AudioSourceWrapper* wrapper = sound.Get())
            wrapper->Unpause();
}

void SoundsManager::ToogleSoundAvailability(bool isEnabled)
{
    isSoundEnabled_ = isEnabled;
    OnSoundsEnabledChanged.Raise(isEnabled);
}

void SoundsManager::GameManager_OnGamePaused(bool isPaused)
{
    isAllowPlayNewSounds_ = !isPaused;
    // Ending a pause while sounds are switched off leaves them paused.
    if (isPaused || !CommonStats().IsSoundsEnabled())
        PauseAll();
    else
        UnpauseAll();
}

} // namespace game::shell
