#pragma once

#include "game/rewards/HeldEffect.h"
#include "game/rewards/model/RewardData.h"
#include "game/ui/widgets/motion/FactorAnimation.h"

namespace platform {
class Graphic;
class Label;
class Picture;
} // namespace platform

namespace game::rewards {

/// One segment of the wheel. A skin or a car that the player owns stays on it, shown as claimed.
class SpineRouletteElement final : public Component {
public:
    /// The look of one kind of prize. The icons and the text are optional.
    struct RewardVisual {
        RewardType type = RewardType::None;
        Ref<SceneObject> root;
        Ref<Picture> activeIcon;
        Ref<Picture> claimedIcon;
        Ref<Label> textInfo;
        Ref<SceneObject> availableRoot;
        Ref<SceneObject> claimedRoot;
    };

    struct Setup {
        Ref<Graphic> back;
        std::vector<RewardVisual> rewardVisuals;
        Ref<Transform> idleRewardEffectAnchor;
        ui::FactorAnimation idleRewardFadeAnimation;
    };

    explicit SpineRouletteElement(Setup setup) : setup_(std::move(setup)) {}

    /// Null leaves the segment empty.
    void SetupReward(RewardDataPtr rewardData) { rewardData_ = std::move(rewardData); }
    const RewardDataPtr& GetRewardData() const { return rewardData_; }
    void RefreshVisual();
    void SetBackColor(Color color);

    void ShowWinEffect();
    /// Fades the effect out and gives it back.
    void HideWinEffect();
    void Deinitialize();

private:
    Setup setup_;
    RewardDataPtr rewardData_;
    HeldEffect idleRewardEffect_;
};

} // namespace game::rewards
