#pragma once

#include "platform/core/Enum.h"
#include "platform/core/Event.h"

namespace platform {

/// The preset vibration patterns of a phone.
NAMED_ENUM(HapticPattern, None, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact);

/// The device's vibration motor. A desktop has none, so a pattern is only announced.
class Haptics {
public:
    /// Raised for every pattern that is played; a device with a motor subscribes.
    static inline Event<HapticPattern> OnPlay;

    static void Initialize() { isReady_ = true; }
    static void Release() { isReady_ = false; }

    /// Does nothing before `Initialize` or after `Release`.
    static void Play(HapticPattern pattern)
    {
        if (isReady_ && pattern != HapticPattern::None)
            OnPlay.Raise(pattern);
    }

private:
    static inline bool isReady_ = false;
};

} // namespace platform
