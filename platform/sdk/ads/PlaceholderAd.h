#pragma once

#include "platform/scene/Component.h"
#include "platform/sdk/ads/AdMediation.h"

namespace platform::sdk {

/// Who deals with a full-screen ad: the player, or an automatic viewer who sits it out or leaves early.
enum class AdViewer { Manual, Watches, Skips };

/// One full-screen placeholder ad, from the request until it closes, on unscaled time. Its look is a child object
/// that reads it and passes the player's presses on. A video that has earned its reward pays it as it closes, once it
/// is off the screen: a game hears the reward as the end of the ad, and shows itself again.
class PlaceholderAd final : public Component {
public:
    static constexpr float kInterstitialSeconds = 1;
    static constexpr float kVideoSeconds = 3;
    /// A video closes itself this long after it has earned its reward. The game waits for that, so it is kept short.
    static constexpr float kThanksSeconds = 0.5f;

    struct Setup {
        AdFormat format = AdFormat::Interstitial;
        std::function<AdViewer()> viewer;
        Callback<> onDisplayed;
        Callback<> onClicked;
        Callback<> onRewarded;
        Callback<> onClosed;
    };

    explicit PlaceholderAd(Setup setup) : setup_(std::move(setup)) {}

    bool IsVideo() const { return setup_.format == AdFormat::Rewarded; }
    float Elapsed() const { return elapsed_; }
    /// Until the video has earned its reward, or the interstitial can be closed.
    float Duration() const { return IsVideo() ? kVideoSeconds : kInterstitialSeconds; }
    bool IsRewarded() const { return isRewarded_; }
    bool CanClose() const;

    void Click();
    /// Does nothing while the ad cannot be closed.
    void Close();

private:
    void OnUpdate() override;
    bool WouldViewerClose() const;

    Setup setup_;
    float elapsed_ = 0;
    bool isDisplayed_ = false;
    bool isRewarded_ = false;
    bool isClosed_ = false;
};

} // namespace platform::sdk
