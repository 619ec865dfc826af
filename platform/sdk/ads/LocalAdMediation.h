#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/sdk/ads/PlaceholderAd.h"

#include <set>

namespace platform::sdk {

/// How the ad networks behave. With `NoFill` every load fails, with `ShowFails` every show.
enum class AdSupply { Ok, NoFill, ShowFails };

/// The desktop's stand-in for the ad-mediation SDK: it shows placeholders, sends nothing anywhere and always answers.
/// Offline it starts as usual, but loads fail.
class LocalAdMediation final : public AdMediation, public Trackable {
public:
    static constexpr int kLoadMilliseconds = 250;

    /// The world as the stand-in pretends it is. Changes count from the next answer.
    struct Conditions {
        ConsentDialogState consent = ConsentDialogState::Applies;
        AdSupply supply = AdSupply::Ok;
        AdViewer viewer = AdViewer::Manual;
        bool isTablet = false;
    };

    /// What the player sees. Ads run the same without.
    struct Looks {
        /// Made as a child of the `PlaceholderAd`.
        TemplatePtr card;
        TemplatePtr banner;
    };

    /// The banner as it was asked for.
    struct Banner {
        std::optional<int> width;
        OrderedMap<std::string, std::string> parameters;
        AdBannerPosition position = AdBannerPosition::BottomCenter;
        bool isShown = false;
    };

    static LocalAdMediation& Instance();

    Conditions conditions;
    Looks looks;

    /// Null while no full-screen ad is up.
    PlaceholderAd* CurrentAd() const { return currentAd_; }
    const Banner& CurrentBanner() const { return banner_; }

    void SetKey(const std::string& key) override { hasKey_ = !key.empty(); }
    void SetVerbose(bool isVerbose) override { isVerbose_ = isVerbose; }
    void Initialize() override;
    MediationConfiguration Configuration() const override;
    std::optional<std::string> UserSegmentName() const override { return std::nullopt; }
    bool IsTablet() const override { return conditions.isTablet; }
    void OpenDebugger() override;

    void SetUserConsent(bool hasConsent) override;
    std::optional<bool> UserConsent() const override { return userConsent_; }

    void Load(AdFormat format, const std::string& adUnitId) override;
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) override;

    void SetBannerWidth(const std::string& adUnitId, int width) override;
    void SetBannerParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override;
    void CreateBanner(const std::string& adUnitId, AdBannerPosition position) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;

private:
    void AnswerLoad(AdFormat format, const std::string& adUnitId);
    std::optional<AdFailure> WhyLoadFails() const;
    std::optional<AdFailure> WhyShowFails(AdFormat format) const;
    void Present(AdFormat format, const std::string& adUnitId, const std::string& placement);
    void PayRevenue(AdFormat format, const std::string& adUnitId, std::optional<std::string> placement);
    void Record(const std::string& line) const;

    bool hasKey_ = false;
    bool isVerbose_ = false;
    bool isInitialized_ = false;
    std::optional<bool> userConsent_;
    std::set<AdFormat> loaded_;
    Ref<PlaceholderAd> currentAd_;
    Banner banner_;
    Ref<SceneObject> bannerView_;
};

} // namespace platform::sdk
