/*
 * Moves the car to its target with a tween and turns its riding animation, smoke and parking
 * callback around that move. EnterLocation starts the effects, hands Move a closure, and the
 * closure undoes them before it tells the caller.
 */
#include "game/builder/construction/BuilderCar.h"

#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/state/GameStatistics.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace game::builder {

void MovementBehaviour::Move(Callback<> finishCallback)
{
    // A second call replaces a move still under way, so two tweens never pull the same transform.
    Tweens::Kill(this);
    Tweens::Move(this, GetTransform(), setup_.targetPoint->Position(), setup_.duration)
        .Eased(setup_.curve)
        .OnComplete(std::move(finishCallback));
}

void BuilderCar::OnCreate()
{
    ApplySkin(GameStats().CurrentCarSkinType());
}

void BuilderCar::EnterLocation(Callback<> finishCallback)
{
    Game().Sounds()->Play(SoundsKeys::Car_drive);
    Model()->AnimationController().SetIsRiding(true);
    PlayPermanentSmokeEffect();
    // The caller's callback is captured by value because EnterLocation returns long before the car
    // parks.
    const auto park = [this, finishCallback] {
        Model()->AnimationController().SetIsRiding(false);
        StopPermanentSmokeEffect();
        finishCallback();
    };
    setup_.movementBehaviour->Move({this, park});
}

} // namespace game::builder
