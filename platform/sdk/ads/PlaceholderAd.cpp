/*
 * Runs a full-screen ad from frame updates: the first one reports the display, later ones add
 * unscaled time until the ad closes. Presses before the display or after the close have no effect.
 * The outcome leaves through the callbacks of the setup.
 */
#include "platform/sdk/ads/PlaceholderAd.h"

#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"

namespace platform::sdk {

bool PlaceholderAd::CanClose() const
{
    return isDisplayed_ && !isClosed_ && (IsVideo() || elapsed_ >= kInterstitialSeconds);
}

void PlaceholderAd::Click()
{
    if (isDisplayed_ && !isClosed_)
        setup_.onClicked();
}

void PlaceholderAd::Close()
{
    if (!CanClose())
        return;
    // Set before the callbacks run, so a `Close` from inside one of them returns early and cannot
    // pay the reward twice.
    isClosed_ = true;
    GetObject().SetActive(false);
    GetObject().Destroy();
    if (isRewarded_)
        setup_.onRewarded();
    setup_.onClosed();
}

void PlaceholderAd::OnUpdate()
{
    if (!isDisplayed_) {
        isDisplayed_ = true;
        setup_.onDisplayed();
        return;
    }

    elapsed_ += Time::UnscaledDeltaTime();
    if (IsVideo() && elapsed_ >= kVideoSeconds)
        isRewarded_ = true;
    // A watched video closes at 3 s, in the update that earns the reward; under `Manual` it closes
    // itself at 3.5 s.
    if (WouldViewerClose() || (isRewarded_ && elapsed_ >= kVideoSeconds + kThanksSeconds))
        Close();
}

bool PlaceholderAd::WouldViewerClose() const
{
    switch (setup_.viewer()) {
    case AdViewer::Manual:
        return false;
    case AdViewer::Watches:
        return elapsed_ >= Duration();
    case AdViewer::Skips:
        return elapsed_ >= kInterstitialSeconds;
    }
    return false;
}

} // namespace platform::sdk
