#pragma once

#include "framework/core/serialization/SerializableDictionary.h"
#include "game/shell/feedback/SoundHandle.h"
#include "game/shell/feedback/SoundsKeys.h"
#include "game/shell/loop/Updater.h"
#include "game/shell/managers/SimpleManager.h"
#include "platform/core/Event.h"
#include "platform/scene/ObjectTemplate.h"

#include <map>

namespace game::shell {

/// The most sounds of one key that play at once.
using IntByStringDictionary = SerializableDictionary<std::string, int>;

/// Plays the catalogue's sounds by key, on pooled players, and pauses them with the game.
class SoundsManager final : public SimpleManager, public IUpdatable {
public:
    struct Setup {
        /// A template with an `AudioSourceWrapper`.
        TemplatePtr audioSourceWrapperPrefab;
        /// One more than this stops the most recently started sound.
        int maxSoundsCount = 0;
        /// The same for the sounds of one key.
        IntByStringDictionary soundsLimiter;
    };

    static inline Event<bool> OnSoundsEnabledChanged;
    /// With the key of every sound that starts.
    static inline Event<const std::string&> OnSoundPlayed;

    explicit SoundsManager(Setup setup) : setup_(std::move(setup)) {}

    void Initialize() override;
    void CustomUpdate(float deltaTime) override;

    /// Empty while the game is paused or sound is off, and for a key without a usable record. `finishCallback` runs
    /// once, when the sound has ended or was stopped.
    SoundHandle Play(std::string_view key, Callback<> finishCallback = {});
    SoundHandle Play(std::string_view key, Vec3 position, Callback<> finishCallback = {});

    /// The sound goes at the next update. False for an empty or stale handle.
    bool Stop(const SoundHandle& sound);
    /// At once.
    void StopAllSounds();

    void PauseAll();
    void UnpauseAll();

    /// Allows or refuses new sounds. It neither saves the setting nor pauses anything.
    void ToogleSoundAvailability(bool isEnabled);

private:
    void OnEnable() override;
    void OnDisable() override;

    void MakeRoomFor(const std::string& key);
    void RemoveStoppedSounds();
    void Remove(SoundHandle sound);
    void GameManager_OnGamePaused(bool isPaused);

    Setup setup_;
    /// In the order they were started.
    std::vector<SoundHandle> activeSounds_;
    std::vector<SoundHandle> soundsToRemove_;
    std::map<std::string, std::vector<SoundHandle>> activeSoundsByKey_;
    bool isSoundEnabled_ = false;
    bool isAllowPlayNewSounds_ = true;
};

} // namespace game::shell
