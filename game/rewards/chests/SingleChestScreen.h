#pragma once

#include "framework/advertising/AdTypes.h"
#include "game/rewards/HeldEffect.h"
#include "game/rewards/PrizesOnTheirWay.h"
#include "game/rewards/model/ContentReward.h"
#include "game/ui/UiBaseItem.h"

namespace platform {
class Button;
}

namespace game::ui {
class RewardedVideoButton;
}

namespace game::rewards {

class ChestModel;
class SingleChestScreenAnimationEventsListener;

/// One chest, opened for free or for a video. It never hides itself; its owner does.
class SingleChestScreen final : public ui::UiScreen {
public:
    struct Setup {
        Ref<ui::RewardedVideoButton> rewardedVideoButton;
        Ref<Button> freeOpenButton;
        Ref<Button> noThanksButton;
        Ref<ChestModel> chestModel;
        Ref<SingleChestScreenAnimationEventsListener> animationEventsListener;
    };

    explicit SingleChestScreen(Setup setup) : setup_(std::move(setup)) {}

    /// Once a showing, with whether the chest was opened; its prize has been given by then.
    Event<SingleChestScreen&, bool> OnCloseRequested;

    void Initialize(const ui::UiItemCallback& initializeCallback) override;
    void Deinitialize(const ui::UiItemCallback& deinitializeCallback) override;
    /// Called by the owner, from the screen's initialise callback. The callback follows this showing's close request.
    void Initialize(bool isFree, Callback<bool> closeRequestedCallback = {});

private:
    static ContentRewardPtr GetCurrentContentReward();

    void OnApplicationQuit() override { prizeOnItsWay_.GiveAll(); }

    void OpenChest();
    void SpawnOpenVfx();
    void DestroyIdleVfx() { idleVfx_.Release(); }
    void Close(bool opened);

    void SingleChestScreenAnimationEventsListener_OnShowChestRequested();
    void RewardedVideoButton_OnRewardedVideoButtonShow(framework::advertising::AdActionResultType result);
    void FreeOpenButton_OnClick() { OpenChest(); }
    void NoThanks_OnClick() { Close(false); }

    Setup setup_;
    HeldEffect idleVfx_;
    HeldEffect openChestVfx_;
    ContentRewardPtr currentReward_;
    /// The prize from the moment the chest starts to open until the screen gives it.
    PrizesOnTheirWay prizeOnItsWay_;
    Callback<bool> closeRequestedCallback_;
};

} // namespace game::rewards
