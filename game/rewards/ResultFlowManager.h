#pragma once

#include "game/shell/managers/SimpleManager.h"
#include "game/shell/scenes/CommonSceneType.h"
#include "game/ui/UiScreenType.h"
#include "platform/core/Event.h"

namespace game::shell {
class SecondaryScenesManager;
}

namespace game::rewards {

class MultipleChestsScreen;
class SingleChestScreen;

/// Carries a won level on to the next: the result screen, then the builder, the decorator and the chests where they
/// are due. It owns none of them; each step starts from the callback of the one before.
class ResultFlowManager final : public SimpleManager {
public:
    /// While the screen is covered, before the result scene loads.
    Event<> OnProcessStarted;
    Event<> OnProcessFinished;

    void ProcessLevelCompletion();
    /// The last step alone.
    void FinishProcess();

    bool IsProcessActive() const { return isProcessActive_; }
    void SetIsProcessActive(bool isActive) { isProcessActive_ = isActive; }

private:
    using Step = void (ResultFlowManager::*)();
    using SingleChestHandler = void (ResultFlowManager::*)(SingleChestScreen&, bool);

    void ShowComplete();
    void ShowResult(CommonSceneType scene, ui::UiScreenType screen, Step closingStep);
    void ProcessCommonCompleteClosing();
    void ProcessBonusCompleteClosing();
    void ProcessShopCompleteClosing();

    void ShowBuilder();
    void ShowDecorator();

    void ShowChests();
    void ShowMultipleChests();
    void ShowSingleChest(bool isFree, SingleChestHandler closeHandler);
    void MultipleChestsScreen_OnCloseRequested(MultipleChestsScreen& screen);
    void RvSingleChestScreen_OnCloseRequested(SingleChestScreen& screen, bool opened);
    void BuilderGiftSingleChestScreen_OnCloseRequested(SingleChestScreen& screen, bool opened);
    void CloseChestScreen();
    void ProcessChestsClosing(Callback<> completion);

    Ref<SecondaryScenesManager> scenesManager_;
    bool isProcessActive_ = false;
};

} // namespace game::rewards
