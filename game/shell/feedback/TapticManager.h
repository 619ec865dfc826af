#pragma once

#include "framework/core/serialization/SerializableDictionary.h"
#include "game/shell/feedback/TapticType.h"
#include "game/shell/managers/SimpleManager.h"
#include "platform/device/Haptics.h"

namespace game::shell {

using HapticByTapticTypeDictionary = SerializableDictionary<TapticType, HapticPattern>;

/// Lets the player feel game events, unless they have switched that off.
class TapticManager final : public SimpleManager {
public:
    struct Setup {
        HapticByTapticTypeDictionary taptics;
        /// Seconds of game time; a pattern asked for sooner is dropped.
        float delayBetweenTaptics = 0;
    };

    explicit TapticManager(Setup setup) : setup_(std::move(setup)) {}

    void Initialize() override;
    void Deinitialize() override;

    void Play(TapticType type);

    /// Does not save the setting.
    void ToogleTapticAvailability(bool isEnabled) { isTapticEnabled_ = isEnabled; }

private:
    Setup setup_;
    bool isTapticEnabled_ = false;
    float timeLastPlayTaptic_ = 0;
};

} // namespace game::shell
