/*
 * Starts a tween with this component as its id, which is how the next move finds the one to drop.
 */
#include "game/ui/widgets/motion/MoveAnimator.h"

#include "platform/tween/Tweens.h"

namespace game::ui {

void MoveAnimator::Move(Vec3 worldPosition, Callback<> startCallback, Callback<> finishCallback)
{
    Tweens::Kill(this);
    Tweens::Move(this, GetTransform(), worldPosition, setup_.duration)
        .Delayed(setup_.delay)
        .Eased(setup_.animationCurve)
        .OnStart(std::move(startCallback))
        .OnComplete(std::move(finishCallback));
}

} // namespace game::ui
