#pragma once

#include "game/level/camera/CameraShakeSettings.h"
#include "game/rewards/model/RewardPackSettings.h"
#include "platform/math/Color.h"
#include "platform/math/Curve.h"

namespace game::rewards {

/// What can be on the wheel, and how it turns.
class SpinRouletteSettings final : public SingleRewardPackSettings {
public:
    struct Wheel {
        /// Repeated around the wheel.
        std::vector<Color> alternationSegmentColors;
        /// Of one segment, in degrees.
        float anglesLimitForSegment = 0;
        int additionalRoundsForSpin = 0;
        std::vector<level::CameraShakeSettings::Shake> shakesSettings;
        float rotateDuration = 0;
        Curve spinCurve;
    };

    SpinRouletteSettings(Pools pools, Wheel wheel)
        : SingleRewardPackSettings(std::move(pools)), wheel_(std::move(wheel))
    {}

    /// Skins and cars up to their quotas, then coins, shuffled. It is short when the pools run out.
    RewardPack GetRewardPack() const override;
    RewardPack GetFirstShowRewardPack() const override { return GetRewardPack(); }
    /// Draws by `weightFromPack`; null for an empty pack.
    RewardDataPtr GetRandomSpinReward(const RewardPack& data) const;

    const Wheel& GetWheel() const { return wheel_; }
    /// White when there are no colours.
    Color FindSegmentColor(int index) const;
    float SecondsForFreeSpin() const;

    static SpritePtr FindCurrencyIcon(SoftCurrencyValueType type);
    static SpritePtr FindCharacterSkinActiveIcon(CharacterSkinType type);
    static SpritePtr FindCharacterSkinClaimedIcon(CharacterSkinType type);
    static SpritePtr FindCarSkinActiveIcon(CarSkinType type);
    static SpritePtr FindCarSkinClaimedIcon(CarSkinType type);

private:
    RewardPack CandidatesForNextSlot(const RewardPack& pack) const;

    Wheel wheel_;
};

} // namespace game::rewards
