#pragma once

#include "framework/advertising/editor/BannerView.h"
#include "framework/advertising/editor/SimpleTimer.h"

#include <map>

namespace platform {
class Button;
}

namespace framework::advertising {

/// Draws the editor's fake ads. The close button ends a full-screen one with Success once its time has run out and
/// with Skip before; a hot key ends the latest ad with the result it is set to. Reports come at the next update.
class AdvertisingEditorCanvas final : public Component {
public:
    /// Gets the result, the delay, the error and the ad identifier.
    using ShowCallback = Callback<AdActionResultType, int, const std::string&, const std::string&>;

    static constexpr const char* kResourcePath = "AdvertisingEditorCanvas";
    static constexpr const char* kAdIdentifier = "adIdentifier";

    static inline Event<AdModule, AdActionResultType> OnEditorAdHide;

    struct Setup {
        Ref<Button> closeButton;
        Ref<BannerView> bannerView;
        Ref<SceneObject> fullScreenAdView;
        Ref<Label> fullScreenAdText;
        Ref<Label> timerText;
        Ref<Label> placementText;
    };

    explicit AdvertisingEditorCanvas(Setup setup) : setup_(std::move(setup)) {}

    /// Made from its template on first use.
    static AdvertisingEditorCanvas& Instance();

    void ShowBanner(const std::string& placementName, const CustomBannerSettings& settings, ShowCallback callback);
    void ShowInterstitial(const std::string& placementName, const VideoSettings& videoSettings,
                          const InterstitialSettings& settings, ShowCallback callback);
    void ShowRewardedVideo(const std::string& placementName, const VideoSettings& videoSettings,
                           const RewardedVideoSettings& settings, ShowCallback callback);
    void HideAdView(AdModule module, AdActionResultType result);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void BeginShow(const AdModuleSettings& settings, ShowCallback callback);
    void ShowFullScreenView(const std::string& placementName, const VideoSettings& videoSettings);
    void CloseButton_OnClick();
    void CheckHotKeys();
    void Close(AdActionResultType result);

    Setup setup_;
    SimpleTimer timer_;
    SimpleTimer interstitialCloseButtonTimer_;
    /// None once that ad is gone, so that it cannot be closed, and rewarded, a second time.
    AdModule currentModule_ = AdModule::None;
    std::map<AdModule, std::vector<AdCloseStatusHotKey>> moduleHotKeys_;
    bool shouldTimersUseUnscaledDeltaTime_ = false;
};

} // namespace framework::advertising
