/*
 * Chains one linear body move per route point into a single tween sequence, with the callbacks
 * placed between and after the moves.
 */
#include "game/level/objects/car/CharacterFinalBehaviour.h"

#include "game/level/characters/CharacterAnimationController.h"
#include "game/level/objects/car/InGameCar.h"
#include "platform/physics2d/Body2D.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace game::level {
namespace {

constexpr size_t kEnteredPointIndex = 1;

} // namespace

void CharacterFinalBehaviour::EnterExit(InGameCar& car, Callback<> enteredCallback, Callback<> finishCallback)
{
    setup_.characterAnimationController->Jump();
    // Stops an entry already under way, so two sequences never pull the same body.
    Tweens::Kill(this);

    const Sequence entry = Tweens::Sequence(this);
    for (size_t i = 0; i < car.EnterRoute().size(); ++i) {
        const EnterRoutePoint& point = *car.EnterRoute()[i];
        entry.Append(Tweens::MoveBody(this, *setup_.body, point.GetTransform().Position(), point.Duration())
                         .Eased(Ease::Linear));
        // Runs on arrival at index 1, before the next leg. With legs of 0.3, 0.2 and 0.5 seconds,
        // that is at 0.5, and the finish at 1.0. A route of one point never gets here.
        if (i == kEnteredPointIndex)
            entry.Call(enteredCallback).Call({&car, &InGameCar::ReactToEntrance});
    }
    entry.OnComplete(std::move(finishCallback));
}

} // namespace game::level
