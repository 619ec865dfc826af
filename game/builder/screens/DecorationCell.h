#pragma once

#include "game/builder/screens/DecorationCellStates.h"

namespace game::builder {

class BuilderManager;

/// One decoration in the decorator's list. It upgrades the decoration after a video, and grants its reward with the
/// last stage.
class DecorationCell final : public Component {
public:
    struct Setup {
        Ref<DecorationCellStateIncomplete> incompleteState;
        Ref<DecorationCellStateComplete> completeState;
        Ref<DecorationCellStateLocked> lockedState;
    };

    explicit DecorationCell(Setup setup) : setup_(std::move(setup)) {}

    /// Before the video is asked for.
    Event<DecorationCell&> OnDecorationCellStartUpgrade;
    /// After every answer, with whether it earned a stage.
    Event<DecorationCell&, bool> OnDecorationCellUpgraded;

    void Initialize(DecorationType type, const DecorationInfo& info);
    void Deinitialize();
    void RefreshState();
    void HideAllStates();

    DecorationType Type() const { return decorationType_; }
    bool IsComplete() const { return currentState_ == &*setup_.completeState; }

private:
    DecorationCellState& StateFor(int stage) const;
    void Upgrade();

    void BuilderManager_OnCurrentLevelChanged(BuilderManager&) { RefreshState(); }
    void IncompleteState_OnUpgradeButtonClick();
    void IncompleteState_OnDecorationUpgradeVideoShown(framework::advertising::AdActionResultType result);

    Setup setup_;
    Ref<BuilderManager> builderManager_;
    DecorationType decorationType_ = DecorationType::None;
    DecorationInfo decorationInfo_;
    Ref<DecorationCellState> currentState_;
};

} // namespace game::builder
