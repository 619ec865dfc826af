/*
 * Offers a rewarded video for one collection and then makes the player wait. While the button is
 * inactive, the update loop polls the collection's timer and refreshes the countdown; once the
 * time is over, polling rests until a video succeeds. A success books a reminder, restarts the
 * timer and tells listeners, who give the reward.
 */
#include "game/rewards/gallery/CollectionRvButton.h"

#include "game/shell/managers/IGameManager.h"
#include "game/shell/reminders/NotificationKeys.h"
#include "game/shell/reminders/Reminders.h"
#include "game/shell/timers/TimersUpdateManager.h"
#include "game/shell/tuning/AbTestData.h"
#include "game/shell/utilities/Constants.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace game::rewards {

using framework::advertising::AdActionResultType;

void CollectionRvButton::Initialize(std::string collectionKey)
{
    // Stored first, because the choice of timer and the placement key below are both derived from
    // it.
    collectionKey_ = std::move(collectionKey);
    TimersUpdateManager& timers = *Game().TimersUpdate();
    // A key other than the cars one gets the prisoners timer.
    timer_ = IsForCars() ? &timers.CollectionCarsTimer() : &timers.CollectionPrisonersTimer();
    CheckActivity();
    setup_.mainButton->Initialize(VideoPlacementKey());
    setup_.mainButton->OnRewardedVideoButtonShow.Subscribe(this,
                                                           &CollectionRvButton::MainButton_OnRewardedVideoButtonShow);
    Updater::Instance().Register(this);
}

void CollectionRvButton::Deinitialize()
{
    Updater::Instance().Unregister(this);
    setup_.mainButton->OnRewardedVideoButtonShow.UnsubscribeAll(this);
}

void CollectionRvButton::CustomUpdate(float)
{
    // An active button can skip the check, as its timer has already run out and is started again
    // just by a successful video.
    if (!isActive_)
        CheckActivity();
}

void CollectionRvButton::SetIsActive(bool isActive)
{
    isActive_ = isActive;
    setup_.activeRoot->SetActive(isActive);
    setup_.inactiveRoot->SetActive(!isActive);
    setup_.mainButton->GetButton().SetInteractable(isActive);
}

bool CollectionRvButton::IsForCars() const
{
    return collectionKey_ == shell::Constants::CarsCollectionId;
}

void CollectionRvButton::CheckActivity()
{
    SetIsActive(timer_->IsTimeOver());
    if (!isActive_)
        setup_.timerLabel->SetText(timer_->UiTimeLeft());
}

void CollectionRvButton::MainButton_OnRewardedVideoButtonShow(AdActionResultType result)
{
    // A video that was not completed leaves the timer alone, so the player can try again at once.
    if (result != AdActionResultType::Success)
        return;
    const int cooldown = AbTestData::Instance().collectionRvButtonCooldown;
    Reminders::Book(IsForCars() ? NotificationKeys::Id::RandomCollectionCarSkinObject
                                : NotificationKeys::Id::RandomCollectionCharacterSkinObject,
                    TimeSpan::FromSeconds(cooldown));
    // Uses the same number of seconds as the reminder, so the two fall due together.
    timer_->Start(static_cast<float>(cooldown));
    CheckActivity();
    // Raised last, when the new cool-down is already running.
    OnSuccessfullyClicked.Raise();
}

} // namespace game::rewards
