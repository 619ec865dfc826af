/*
 * Fills in the three looks of a decoration's cell. The base class switches the object on and off,
 * and each look adds its own texts, icon or animation on top. DecorationCell hides all the looks
 * before it shows one, and the incomplete look relies on this: it subscribes to its video button
 * in Show and lets go in Hide.
 */
#include "game/builder/screens/DecorationCellStates.h"

#include "game/shell/ads/AdShowingPlacements.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Slider.h"

namespace game::builder {
namespace {

constexpr AnimatorKey TickTriggerId = "Tick";

} // namespace

void DecorationCellState::Show(DecorationType, const DecorationInfo&, int, bool)
{
    GetObject().SetActive(true);
}

void DecorationCellState::Hide()
{
    GetObject().SetActive(false);
}

void DecorationCellStateLocked::Show(DecorationType type, const DecorationInfo& info, int unlockedStagesCount,
                                     bool forced)
{
    DecorationCellState::Show(type, info, unlockedStagesCount, forced);
    setup_.unlockLevelNumberLabel->SetText(std::to_string(info.unlockLevel));
}

void DecorationCellStateIncomplete::Show(DecorationType type, const DecorationInfo& info, int unlockedStagesCount,
                                         bool forced)
{
    DecorationCellState::Show(type, info, unlockedStagesCount, forced);
    setup_.iconImage->SetSprite(ContentStorage::Instance().IconByType(type));
    // Cast before dividing, so 1 stage of 4 gives 0.25; whole numbers would give 0 up to the last
    // stage. DecorationCell picks this look only while the stage is below stagesCount, which keeps
    // the divisor from being 0.
    setup_.progressBar->SetValue(static_cast<float>(unlockedStagesCount) / static_cast<float>(info.stagesCount));
    setup_.progressLabel->SetText(fmt::format("{0}/{1}", unlockedStagesCount, info.stagesCount));
    setup_.rewardLabel->SetText(fmt::format("+{0}", info.upgradeReward));

    ui::RewardedVideoButton& button = *setup_.rewardedVideoButton;
    button.Initialize(AdShowingPlacements::Decoration);
    // Made anew at each Show, so each needs a Hide before the next. Subscribed twice, one video
    // would be reported twice and could earn two stages.
    button.OnRewardedVideoButtonShow.Subscribe(this,
                                               [this](auto result) { OnDecorationUpgradeVideoShown.Raise(result); });
    button.OnRewardedVideoButtonClick.Subscribe(this, [this](auto&) { OnUpgradeButtonClick.Raise(); });
}

// Can run while the video button is still raising its answer: a success upgrades the cell, and the
// refresh that follows hides this look.
void DecorationCellStateIncomplete::Hide()
{
    DecorationCellState::Hide();
    setup_.rewardedVideoButton->OnRewardedVideoButtonShow.UnsubscribeAll(this);
    setup_.rewardedVideoButton->OnRewardedVideoButtonClick.UnsubscribeAll(this);
}

void DecorationCellStateComplete::Show(DecorationType type, const DecorationInfo& info, int unlockedStagesCount,
                                       bool forced)
{
    DecorationCellState::Show(type, info, unlockedStagesCount, forced);
    setup_.iconImage->SetSprite(ContentStorage::Instance().IconByType(type));
    // Ticks only when the look is new to the cell, not when a level change refreshes a decoration
    // that was complete already. A cell created for a complete decoration ticks too, as it had no
    // look before.
    if (!forced)
        setup_.tickAnimator->SetTrigger(TickTriggerId);
}

} // namespace game::builder
