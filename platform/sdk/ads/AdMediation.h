#pragma once

#include "platform/core/Enum.h"
#include "platform/core/Event.h"

#include <optional>
#include <string>

namespace platform::sdk {

NAMED_ENUM(AdFormat, Interstitial, Rewarded, Banner);
NAMED_ENUM(ConsentDialogState, Unknown, Applies, DoesNotApply);
NAMED_ENUM(AdBannerPosition, TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft, BottomCenter,
           BottomRight);

/// What the SDK learnt about the user while it started.
struct MediationConfiguration {
    ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
    std::optional<std::string> countryCode;
};

/// One ad that was seen and paid for. The SDK may not know everything about it.
struct AdImpression {
    std::string adUnitId;
    std::optional<std::string> creativeId;
    std::optional<std::string> networkName;
    std::optional<std::string> placement;
    double revenue = 0;
};

/// Why a load or a show failed.
struct AdFailure {
    std::string message;
    std::string loadFailureInfo;
};

/// The callbacks of one format; the text is the ad unit's id. They come on the main thread, never inside the request.
/// A show goes displayed, reward, hidden, or else ends in display-failed.
struct AdCallbacks {
    Event<const std::string&> OnLoaded;
    Event<const std::string&, const AdFailure&> OnLoadFailed;
    Event<const std::string&> OnDisplayed;
    Event<const std::string&, const AdFailure&> OnDisplayFailed;
    Event<const std::string&> OnClicked;
    Event<const AdImpression&> OnRevenuePaid;
    Event<const std::string&> OnRewardReceived;
    Event<const std::string&> OnHidden;
};

/// The ad-mediation SDK, as a phone build would implement it. Main thread only.
class AdMediation {
public:
    Event<const MediationConfiguration&> OnInitialized;

    /// The SDK of this platform.
    static AdMediation& Instance();

    virtual ~AdMediation() = default;

    AdCallbacks& Callbacks(AdFormat format) { return callbacks_[static_cast<int>(format)]; }

    virtual void SetKey(const std::string& key) = 0;
    virtual void SetVerbose(bool isVerbose) = 0;
    virtual void Initialize() = 0;
    virtual MediationConfiguration Configuration() const = 0;
    virtual std::optional<std::string> UserSegmentName() const = 0;
    virtual bool IsTablet() const = 0;
    virtual void OpenDebugger() = 0;

    virtual void SetUserConsent(bool hasConsent) = 0;
    /// Nothing until it has been set.
    virtual std::optional<bool> UserConsent() const = 0;

    /// For the two full-screen formats. A loaded ad can be shown once.
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) = 0;

    virtual void SetBannerWidth(const std::string& adUnitId, int width) = 0;
    virtual void SetBannerParameter(const std::string& adUnitId, const std::string& key, const std::string& value) = 0;
    /// Starts loading the banner; it stays off screen until it is shown.
    virtual void CreateBanner(const std::string& adUnitId, AdBannerPosition position) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

private:
    AdCallbacks callbacks_[3];
};

} // namespace platform::sdk
