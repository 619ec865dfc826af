#pragma once

namespace game::shell {

/// Why the game keeps ads away for a while.
struct AdvertisingLockReasons {
    static constexpr const char* InterstitialLockRateUs = "InterstitialLockRateUs";

    /// Locks or unlocks interstitials and the banner. Every lock needs its own unlock.
    static void SetLockedForRateUs(bool isLocked);
};

} // namespace game::shell
