/*
 * Sets up the result of a common level with its header, the builder's progress and one of two
 * closing buttons. The button is chosen at setup and again whenever the builder reports a change
 * of its currency count, so currency that arrives while the screen is open can swap them.
 * Deinitialize undoes the subscriptions before it hands over to the base.
 */
#include "game/ui/screens/ResultScreenCommon.h"

#include "game/builder/BuilderManager.h"
#include "game/builder/BuilderProgressController.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/state/GameStatistics.h"
#include "game/shell/tuning/GameConfig.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace game::ui {

void ResultScreenCommon::Initialize(const UiItemCallback& initializeCallback)
{
    ResultScreen::Initialize(initializeCallback);
    setup_.headerText->SetText(HeaderText());
    setup_.builderProgressController->Initialize();
    CheckButtonsActivity();
    setup_.continueButton->OnClick.Subscribe(this, &ResultScreenCommon::ContinueButton_OnClick);
    // Both buttons share one handler, since they differ only in when they are shown.
    setup_.mansionButton->OnClick.Subscribe(this, &ResultScreenCommon::ContinueButton_OnClick);
    Game().Builder()->OnCurrencyCountChanged.Subscribe(this,
                                                       &ResultScreenCommon::BuilderManager_OnCurrencyCountChanged);
}

void ResultScreenCommon::Deinitialize(const UiItemCallback& deinitializeCallback)
{
    setup_.continueButton->OnClick.UnsubscribeAll(this);
    setup_.mansionButton->OnClick.UnsubscribeAll(this);
    Game().Builder()->OnCurrencyCountChanged.UnsubscribeAll(this);
    setup_.builderProgressController->Deinitialize();
    ResultScreen::Deinitialize(deinitializeCallback);
}

int ResultScreenCommon::BaseReward() const
{
    return GameConfig::Instance().GetLevelReward(level::LevelCategoryType::Common) +
           kCoinsPerPickup * GameStats().CollectedTreasuresOnCurrentLevel();
}

void ResultScreenCommon::ForgetPaidPickups()
{
    GameStats().SetCollectedTreasuresOnCurrentLevel(0);
}

void ResultScreenCommon::Close()
{
    // BaseReward reads this counter, so after closing it would give the level reward alone.
    ForgetPaidPickups();
    ResultScreen::Close();
}

void ResultScreenCommon::CheckButtonsActivity()
{
    // One flag drives both buttons, so exactly one of them is set active.
    const bool canBuild = Game().Builder()->IsNewBuildingAvailable();
    setup_.mansionButton->GetObject().SetActive(canBuild);
    setup_.continueButton->GetObject().SetActive(!canBuild);
}

} // namespace game::ui
