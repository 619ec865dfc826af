/*
 * Runs one decoration's cell by showing one of three looks, picked afresh from the builder level
 * and the decoration's stage. Level changes and earned upgrades both lead to RefreshState, which
 * hides every look before it shows the right one. Initialize has to come first, because the
 * refresh reads the manager and the info stored there.
 */
#include "game/builder/screens/DecorationCell.h"

#include "game/builder/BuilderManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/ui/UiManager.h"

namespace game::builder {

using framework::advertising::AdActionResultType;

void DecorationCell::Initialize(DecorationType type, const DecorationInfo& info)
{
    builderManager_ = Game().Builder();
    decorationType_ = type;
    decorationInfo_ = info;
    RefreshState();
    builderManager_->OnCurrentLevelChanged.Subscribe(this, &DecorationCell::BuilderManager_OnCurrentLevelChanged);
    setup_.incompleteState->OnUpgradeButtonClick.Subscribe(this, &DecorationCell::IncompleteState_OnUpgradeButtonClick);
    setup_.incompleteState->OnDecorationUpgradeVideoShown.Subscribe(
        this, &DecorationCell::IncompleteState_OnDecorationUpgradeVideoShown);
}

void DecorationCell::Deinitialize()
{
    // Empty if the cell was never initialized, in which case there is nothing to unsubscribe from.
    if (builderManager_)
        builderManager_->OnCurrentLevelChanged.UnsubscribeAll(this);
    setup_.incompleteState->OnUpgradeButtonClick.UnsubscribeAll(this);
    setup_.incompleteState->OnDecorationUpgradeVideoShown.UnsubscribeAll(this);
    HideAllStates();
}

void DecorationCell::RefreshState()
{
    const int stage = builderManager_->GetDecorationStage(decorationType_);
    DecorationCellState& state = StateFor(stage);
    // Has to be worked out before HideAllStates, which clears currentState_. After it the answer
    // would always be false, and a complete cell would tick again at every level change.
    const bool isUnchanged = currentState_ == &state;
    HideAllStates();
    currentState_ = &state;
    state.Show(decorationType_, decorationInfo_, stage, isUnchanged);
}

void DecorationCell::HideAllStates()
{
    setup_.incompleteState->Hide();
    setup_.completeState->Hide();
    setup_.lockedState->Hide();
    currentState_ = nullptr;
}

// The level is checked before the stage. With unlockLevel 3 and stagesCount 4, level 2 gives the
// locked look at any stage; at level 3, stage 1 gives the incomplete look and stage 4 the complete
// one.
DecorationCellState& DecorationCell::StateFor(int stage) const
{
    if (builderManager_->CurrentLevel() < decorationInfo_.unlockLevel)
        return *setup_.lockedState;
    if (stage < decorationInfo_.stagesCount)
        return *setup_.incompleteState;
    return *setup_.completeState;
}

void DecorationCell::Upgrade()
{
    builderManager_->UpgradeDecoration(decorationType_);
    // The stage is read again after the upgrade, so the reward comes with the stage that completes
    // the decoration and not with those before it.
    if (builderManager_->GetDecorationStage(decorationType_) >= decorationInfo_.stagesCount)
        builderManager_->AddLevelProgress(decorationInfo_.upgradeReward);
    // Called outright, since a gained stage need not change the builder level, and the cell
    // listens for nothing else that would refresh it.
    RefreshState();
}

void DecorationCell::IncompleteState_OnUpgradeButtonClick()
{
    ui::UiManager::PlayUiClickSound(true);
    OnDecorationCellStartUpgrade.Raise(*this);
}

void DecorationCell::IncompleteState_OnDecorationUpgradeVideoShown(AdActionResultType result)
{
    const bool isEarned = result == AdActionResultType::Success;
    if (isEarned)
        Upgrade();
    // Raised after the upgrade, so listeners find the new stage and look already in place.
    OnDecorationCellUpgraded.Raise(*this, isEarned);
}

} // namespace game::builder
