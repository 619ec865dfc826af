#pragma once

#include "framework/advertising/AdTypes.h"
#include "platform/input/Input.h"

#include <vector>

namespace framework::advertising {

/// A key that closes a fake ad with a chosen result.
struct AdCloseStatusHotKey {
    Key hotkey = Key::Back;
    AdActionResultType closeResultType = AdActionResultType::Success;
};

/// How the fake ads of one kind behave. Delays are whole seconds.
struct AdModuleSettings {
    virtual ~AdModuleSettings() = default;
    virtual AdModule ModuleType() const = 0;

    int firstLoadDelay = 1;
    int reloadDelay = 2;
    std::vector<AdCloseStatusHotKey> hotKeys = {AdCloseStatusHotKey()};
};

struct InterstitialSettings final : AdModuleSettings {
    AdModule ModuleType() const override { return AdModule::Interstitial; }
};

struct RewardedVideoSettings final : AdModuleSettings {
    AdModule ModuleType() const override { return AdModule::RewardedVideo; }
};

/// The timing of both full-screen fakes, in seconds.
struct VideoSettings {
    float fullScreenAdDuration = 15;
    float interstitialCloseButtonDelay = 5;
    bool shouldUseUnscaledDeltaTime = false;
};

} // namespace framework::advertising
