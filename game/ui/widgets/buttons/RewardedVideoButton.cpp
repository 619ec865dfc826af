/*
 * Turns a press into a request for a rewarded video and, when none is ready, counts down while
 * checking again each frame. A press goes through TryToShowRewardedVideo to the advertising
 * manager, whose answer reaches AdvertisingManager_OnResult and either resets the button or starts
 * the wait. isTimerStarted_ marks the wait and isRequestPending_ a request still out. Initialize
 * must give the placement before the first request.
 */
#include "game/ui/widgets/buttons/RewardedVideoButton.h"

#include "framework/advertising/AdvertisingManager.h"
#include "game/ui/UiManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Label.h"

namespace game::ui {

using framework::advertising::AdModule;
using framework::advertising::AdvertisingManager;

void RewardedVideoButton::Initialize(std::string buttonPlacement)
{
    placement_ = std::move(buttonPlacement);
    isRequestPending_ = false;
    Reset();
}

void RewardedVideoButton::OnEnable()
{
    Reset();
    GetButton().OnClick.Subscribe(this, &RewardedVideoButton::Button_OnClick);
}

void RewardedVideoButton::OnDisable()
{
    GetButton().OnClick.Unsubscribe(this, &RewardedVideoButton::Button_OnClick);
}

void RewardedVideoButton::OnUpdate()
{
    if (!isTimerStarted_)
        return;
    // A button that cannot be pressed, as on a screen that is closing, must not start a video by itself either.
    auto* const advertising = AdvertisingManager::Instance();
    if (advertising && GetButton().CanBeUsed() &&
        advertising->IsAdModuleByPlacementAvailable(AdModule::RewardedVideo, placement_))
        TryToShowRewardedVideo();
    // The start values hold the label on 9 for the first second: 10.0 down to 9.0 floors to 10 or
    // 9, neither below 9, and 8.99 gives 8. Below zero the floor is -1, which UpdateLabel hides,
    // while the wait itself goes on.
    if (const int seconds = static_cast<int>(std::floor(remainingTime_)); seconds < currentCounterValue_) {
        currentCounterValue_ = seconds;
        UpdateLabel();
    }
    remainingTime_ -= Time::DeltaTime();
}

void RewardedVideoButton::Button_OnClick()
{
    if (isRequestPending_)
        return;
    OnRewardedVideoButtonClick.Raise(*this);
    UiManager::PlayUiClickSound(true);
    TryToShowRewardedVideo();
}

void RewardedVideoButton::TryToShowRewardedVideo()
{
    auto* const advertising = AdvertisingManager::Instance();
    if (!advertising) {
        StartWaiting();
        return;
    }
    // Ending the wait keeps OnUpdate from sending another request next frame. The pending flag is
    // set before the call, so that an answer given during it still clears the flag.
    isTimerStarted_ = false;
    isRequestPending_ = true;
    advertising->TryShowAdByModule(AdModule::RewardedVideo, placement_,
                                   {this, &RewardedVideoButton::AdvertisingManager_OnResult});
}

void RewardedVideoButton::AdvertisingManager_OnResult(AdActionResultType result)
{
    isRequestPending_ = false;
    if (result == AdActionResultType::NotAvailable) {
        // No video yet: wait for one, going on with the countdown where it stood.
        const bool wasWaiting = setup_.advertisingLoaderComponent->IsActiveSelf();
        // The loader had to be read first, as this call turns it on. In a wait with 4.7 left the
        // counter becomes 4; otherwise it keeps the 9 set by Reset.
        StartWaiting();
        if (wasWaiting)
            currentCounterValue_ = static_cast<int>(std::floor(remainingTime_));
        UpdateLabel();
    } else {
        // A video that failed to show is not tried again by itself: the network reloads at once, and would fail again.
        Reset();
    }
    if (result == AdActionResultType::NoInternet)
        Ui().PopupManager().Show(UiPopupType::NoInternet, true);
    OnRewardedVideoButtonShow.Raise(result);
}

void RewardedVideoButton::Reset()
{
    setup_.videoImageComponent->SetActive(true);
    setup_.advertisingLoaderComponent->SetActive(false);
    isTimerStarted_ = false;
    currentCounterValue_ = ButtonLabelCounterValue;
    remainingTime_ = ButtonTimerValue;
    UpdateLabel();
}

void RewardedVideoButton::StartWaiting()
{
    setup_.videoImageComponent->SetActive(false);
    setup_.advertisingLoaderComponent->SetActive(true);
    isTimerStarted_ = true;
}

void RewardedVideoButton::UpdateLabel()
{
    setup_.counter->GetObject().SetActive(currentCounterValue_ >= 0);
    if (currentCounterValue_ >= 0)
        setup_.counter->SetText(std::to_string(currentCounterValue_));
}

} // namespace game::ui
