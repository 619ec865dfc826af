/*
 * Gives the shown car the current skin once it is created, and starts the endless turning of a car
 * on show.
 */
#include "game/ui/result/CompleteCars.h"

#include "game/shell/state/GameStatistics.h"
#include "platform/tween/Tweens.h"

namespace game::ui {

void CompleteCurrentCar::OnCreate()
{
    Car::OnCreate();
    ApplySkin(GameStats().CurrentCarSkinType());
}

void NewCarPresentingBehaviour::OnCreate()
{
    // Linear easing keeps the speed even where two cycles meet.
    Tweens::Rotate(this, GetTransform(), setup_.rotationAngles, setup_.cycleDuration)
        .Eased(Ease::Linear)
        .Looped(Tween::kForever, LoopType::Incremental);
}

} // namespace game::ui
