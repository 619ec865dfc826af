#pragma once

#include "framework/advertising/editor/CustomBannerSettings.h"
#include "framework/core/singletons/ScriptableSingleton.h"

namespace framework::advertising {

/// The settings asset of the editor's fake ads.
class AdvertisingEditorSettings final : public ScriptableSingleton<AdvertisingEditorSettings> {
public:
    /// The kinds whose bit is set, in the order banner, interstitial, rewarded video.
    std::vector<AdModule> SupportedModules() const
    {
        std::vector<AdModule> modules = {customBannerSettings.ModuleType(), interstitialModuleSettings.ModuleType(),
                                         rewardedVideoModuleSettings.ModuleType()};
        std::erase_if(modules, [this](AdModule module) { return !(supportedModules & static_cast<int>(module)); });
        return modules;
    }

    /// A set of `AdModule` bits.
    int supportedModules = 7;
    CustomBannerSettings customBannerSettings;
    VideoSettings videoSettings;
    InterstitialSettings interstitialModuleSettings;
    RewardedVideoSettings rewardedVideoModuleSettings;
};

} // namespace framework::advertising
