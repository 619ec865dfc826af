/*
 * Adds entry reactions, the drive away and the player's skin to the base car. The skin is applied
 * on creation, and later changes arrive by event while the car is enabled; the other methods use
 * the model without a test and need it in place.
 */
#include "game/level/objects/car/InGameCar.h"

#include "framework/core/collections/ArrayExtension.h"
#include "game/shell/developer/CustomDevContent.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/state/GameStatistics.h"
#include "game/ui/widgets/motion/MoveAnimator.h"
#include "platform/scene/Transform.h"

namespace game::level {
namespace {

constexpr float kLengthsBeyondEdge = 1.5f;

} // namespace

void InGameCar::ReactToEntrance()
{
    // The flag is set only when sounds are enabled, because the exchange is skipped otherwise.
    if (CustomDevContent::isCharacterSoundsEnabled && !std::exchange(isEntranceSoundPlayed_, true))
        Game().Sounds()->Play(ArrayExtension::RandomObject(setup_.entranceSounds));
    Model()->AnimationController().ReactToEntrance();
}

void InGameCar::GoAway(float distance, Callback<> finishCallback)
{
    Game().Sounds()->Play(SoundsKeys::Car_drive);
    // A car 4 long sent a distance of 10 travels 10 + 4 * 1.5 = 16.
    const Vec3 target = GetTransform().Position() + kRight * (distance + Model()->Width() * kLengthsBeyondEdge);
    const Callback<> startRiding{this, [this] { Model()->AnimationController().SetIsRiding(true); }};
    setup_.moveAnimator->Move(target, startRiding, std::move(finishCallback));
    PlayPermanentSmokeEffect();
    PlaySmokeExplosionEffect();
}

void InGameCar::OnCreate()
{
    ApplySkin(GameStats().CurrentCarSkinType());
}

void InGameCar::OnEnable()
{
    GameStatistics::OnCarSkinChanged.Subscribe(this, &InGameCar::ApplySkin);
}

void InGameCar::OnDisable()
{
    GameStatistics::OnCarSkinChanged.UnsubscribeAll(this);
}

} // namespace game::level
