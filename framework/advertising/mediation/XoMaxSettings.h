#pragma once

#include "framework/core/singletons/ScriptableSingleton.h"
#include "platform/sdk/ads/AdMediation.h"

namespace framework::advertising {

/// The settings asset of everything that touches the mediation SDK. A format needs its switch and its unit id.
class XoMaxSettings final : public ScriptableSingleton<XoMaxSettings> {
public:
    /// Start-up fails without one.
    std::string sdkKey;

    bool isBannerEnabled = true;
    std::string bannerId;
    bool isInterstitialEnabled = true;
    std::string interstitialId;
    bool isRewardedEnabled = true;
    std::string rewardedId;

    sdk::AdBannerPosition bannerPosition = sdk::AdBannerPosition::BottomCenter;
    /// 0 leaves the width to the SDK.
    int phoneBannerWidth = 320;
    int tabletBannerWidth = 728;
    bool enableAdaptiveBanners = false;
    bool forceBanners = false;
    bool shouldStopAutoRefreshOnAdExpand = true;

    std::string privacyUrl = "https://example.com/tunnelbreak/privacy";
    std::string termsUrl = "https://example.com/tunnelbreak/terms";
    /// The `ConsentReceivers` to tell of the user's consent, in order.
    std::vector<std::string> consentApiClassesNamesIncludingAssemblies;
};

} // namespace framework::advertising
