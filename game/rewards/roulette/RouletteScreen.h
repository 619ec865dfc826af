/*
 * Keeps what one spin needs between the press of a button and the granting of its prize. The
 * controller owns the saved pack, the free-spin flag and the timer, and this screen holds only a
 * copy of the pack laid out by segment. `Initialize` subscribes to the buttons and the controller,
 * and `Deinitialize` undoes it, so the two must be called in pairs.
 */
#pragma once

#include "framework/advertising/AdTypes.h"
#include "game/level/camera/CameraShakeSettings.h"
#include "game/rewards/PrizesOnTheirWay.h"
#include "game/rewards/roulette/SpineRouletteElement.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/ui/UiBaseItem.h"

namespace platform {
class Button;
}

namespace game::ui {
class RewardedVideoButton;
}

namespace game::rewards {

class SpinRouletteController;

/// The wheel of prizes, spun for free when its timer has run out and otherwise for a video. Whoever opens it says
/// what follows its hiding.
class RouletteScreen final : public ui::UiScreen, public IUpdatable {
public:
    struct Setup {
        Ref<Transform> rotateTransform;
        Ref<Transform> shakeTransform;
        Ref<Transform> idleShineEffectAnchor;
        Ref<Transform> idleShineFrameEffectAnchor;
        Ref<Transform> idleSpinEffectAnchor;
        ui::FactorAnimation idleSpinEffectFadeAnimation;
        ui::FactorAnimation idleSpinEffectAppearAnimation;
        Ref<Label> timeForNextRefreshText;
        Ref<Button> closeButton;
        Ref<ui::RewardedVideoButton> rewardedVideoButton;
        Ref<Button> freeSpinButton;
        /// Clockwise from the pointer.
        std::vector<Ref<SpineRouletteElement>> elements;
    };

    explicit RouletteScreen(Setup setup) : setup_(std::move(setup)) {}

    void Initialize(const ui::UiItemCallback& initializeCallback) override;
    void Deinitialize(const ui::UiItemCallback& deinitializeCallback) override;
    void CustomUpdate(float deltaTime) override;

private:
    static SpinRouletteController& Controller();

    void OnShow() override;
    void OnHide() override;
    // Quitting in mid-turn skips `FinishSpin`, so the prize already drawn is given here.
    void OnApplicationQuit() override { prizeOnItsWay_.GiveAll(); }

    void SetReward(RewardPack currentReward);
    void RefreshVisual();
    void RefreshSpinButtons();
    void HideSpinButtons();
    void SetIsSpinning(bool isSpinning);

    void Spin(Callback<> callback = {});
    void PlaySpinEffect();
    void FinishSpin(const RewardDataPtr& prize, const ContentRewardPtr& reward);
    // `reward` must be the same object that `Spin` put into `prizeOnItsWay_`, since it is released
    // by that pointer.
    void OnShouldApplyReward(const RewardData& receivedRewardData, const ContentRewardPtr& reward);
    void ShowNewItem(ContentRewardPtr reward);
    void StartShake(const level::CameraShakeSettings::Shake& settings, Callback<> callback = {});
    void StopShake();

    void Controller_OnRefreshed();
    void CloseButton_OnClicked();
    void FreeSpinButton_OnClicked();
    void RewardedVideoButton_OnRewardedVideoButtonShow(framework::advertising::AdActionResultType result);

    Setup setup_;
    // After `SetReward` it has one entry for each of `elements`, in the same order, with null for
    // an empty segment.
    RewardPack currentReward_;
    // Set at the start of a turn, so while the wheel moves it already names the segment to come.
    // Null before the first spin, after a spin without a prize and after a new layout.
    Ref<SpineRouletteElement> lastWinElement_;
    // Only its address matters to the tweens: it marks the shakes apart from those tied to the
    // screen itself.
    TweenId shakeId_;
    HeldEffect idleShineEffect_;
    HeldEffect idleShineFrameEffect_;
    HeldEffect idleSpinEffect_;
    /// The prize of a turning wheel.
    PrizesOnTheirWay prizeOnItsWay_;
    SoundHandle spinSound_;
    bool isSpinning_ = false;
};

} // namespace game::rewards
