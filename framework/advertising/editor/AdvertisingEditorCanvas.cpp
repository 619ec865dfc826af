/*
 * Plays the part of an ad network with one canvas. A show records the kind, its hot keys and its
 * timers, and queues a Success report; OnUpdate then runs the timers and looks for hot keys. The
 * close button and the hot keys both end in HideAdView, which hides the view and queues
 * OnEditorAdHide. Banner and full-screen ads share the current kind, so it names the one shown
 * last.
 */
#include "framework/advertising/editor/AdvertisingEditorCanvas.h"

#include "framework/advertising/editor/ResourceAsset.h"
#include "framework/core/debug/CustomDebug.h"
#include "framework/core/scheduling/Scheduler.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <cmath>

namespace framework::advertising {

AdvertisingEditorCanvas& AdvertisingEditorCanvas::Instance()
{
    static ResourceSceneObject<AdvertisingEditorCanvas> holder(kResourcePath);
    return holder.Instance();
}

void AdvertisingEditorCanvas::OnCreate()
{
    setup_.fullScreenAdView->SetActive(false);
    setup_.bannerView->Hide();
}

void AdvertisingEditorCanvas::OnEnable()
{
    // Paired with OnDisable, so that switching the canvas off and on does not leave two
    // subscriptions and close twice per click.
    setup_.closeButton->OnClick.Subscribe(this, &AdvertisingEditorCanvas::CloseButton_OnClick);
}

void AdvertisingEditorCanvas::OnDisable()
{
    setup_.closeButton->OnClick.Unsubscribe(this, &AdvertisingEditorCanvas::CloseButton_OnClick);
}

void AdvertisingEditorCanvas::OnUpdate()
{
    const float deltaTime = shouldTimersUseUnscaledDeltaTime_ ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    interstitialCloseButtonTimer_.CustomUpdate(deltaTime);
    timer_.CustomUpdate(deltaTime);
    // Rounded up, so 14.2 seconds left reads 15 and 0.3 still reads 1; 0 appears only when the
    // time is over.
    setup_.timerText->SetText(fmt::to_string(static_cast<int>(std::ceil(timer_.RemainingTime()))));
    CheckHotKeys();
}

void AdvertisingEditorCanvas::ShowBanner(const std::string& placementName, const CustomBannerSettings& settings,
                                         ShowCallback callback)
{
    BeginShow(settings, std::move(callback));
    setup_.bannerView->Show(settings, placementName);
}

void AdvertisingEditorCanvas::ShowInterstitial(const std::string& placementName, const VideoSettings& videoSettings,
                                               const InterstitialSettings& settings, ShowCallback callback)
{
    BeginShow(settings, std::move(callback));
    setup_.closeButton->GetObject().SetActive(false);
    // With the default settings the button appears after 5 seconds of 15, so a click between the
    // two gives Skip and a later one Success.
    interstitialCloseButtonTimer_.ResetTimer(videoSettings.interstitialCloseButtonDelay,
                                             {this, [this] { setup_.closeButton->GetObject().SetActive(true); }});
    ShowFullScreenView(placementName, videoSettings);
}

void AdvertisingEditorCanvas::ShowRewardedVideo(const std::string& placementName, const VideoSettings& videoSettings,
                                                const RewardedVideoSettings& settings, ShowCallback callback)
{
    BeginShow(settings, std::move(callback));
    // An interstitial closed by a hot key before its delay ended may have left the button hidden.
    setup_.closeButton->GetObject().SetActive(true);
    ShowFullScreenView(placementName, videoSettings);
}

void AdvertisingEditorCanvas::BeginShow(const AdModuleSettings& settings, ShowCallback callback)
{
    currentModule_ = settings.ModuleType();
    moduleHotKeys_[currentModule_] = settings.hotKeys;
    // A delay of 0 still goes through the scheduler, so the view is set up before the callback
    // hears of the show. The lambda holds its own copy of the callback.
    Scheduler::Instance().CallMethodWithDelay(
        this, [callback] { callback(AdActionResultType::Success, 0, "", kAdIdentifier); }, 0);
}

void AdvertisingEditorCanvas::ShowFullScreenView(const std::string& placementName, const VideoSettings& videoSettings)
{
    shouldTimersUseUnscaledDeltaTime_ = videoSettings.shouldUseUnscaledDeltaTime;
    timer_.ResetTimer(videoSettings.fullScreenAdDuration);
    setup_.fullScreenAdView->SetActive(true);
    // Reads the kind that BeginShow has set, so BeginShow has to come first.
    setup_.fullScreenAdText->SetText(EnumName(currentModule_));
    setup_.placementText->SetText(placementName);
}

void AdvertisingEditorCanvas::HideAdView(AdModule module, AdActionResultType result)
{
    if (IsFullScreen(module)) {
        setup_.fullScreenAdView->SetActive(false);
    } else if (module == AdModule::Banner) {
        setup_.bannerView->Hide();
    } else {
        CustomDebug::Log("Try to hide advertising with unknown type!");
        // Returning here means that no hide is reported for a kind without a view, such as None
        // after the ad has been closed.
        return;
    }
    // Hiding a banner while a later interstitial is up leaves the interstitial current, with its
    // button and hot keys working.
    if (module == currentModule_)
        currentModule_ = AdModule::None;
    Scheduler::Instance().CallMethodWithDelay(
        this, [module, result] { OnEditorAdHide.Raise(module, result); }, 0);
}

void AdvertisingEditorCanvas::CloseButton_OnClick()
{
    // The result is settled before Close sets the timer to 0; read afterwards, it would be Success
    // for every click.
    Close(timer_.RemainingTime() <= 0 ? AdActionResultType::Success : AdActionResultType::Skip);
}

void AdvertisingEditorCanvas::CheckHotKeys()
{
    // When the kind is None the lookup adds an empty list, so no key does anything. Otherwise the
    // first pressed key in list order decides, and the return keeps one update from closing twice.
    for (const AdCloseStatusHotKey& entry : moduleHotKeys_[currentModule_]) {
        if (Input::WasKeyPressed(entry.hotkey)) {
            Close(entry.closeResultType);
            return;
        }
    }
}

void AdvertisingEditorCanvas::Close(AdActionResultType result)
{
    HideAdView(currentModule_, result);
    timer_.ResetTimer(0);
}

} // namespace framework::advertising
