/*
 * Holds the car back until its star widget has finished, then sends it off.
 */
#include "game/level/finish/LevelEndObject.h"

#include "game/level/finish/LevelFinishWidget.h"
#include "game/level/finish/LevelFinishWidgetController.h"
#include "game/level/objects/car/InGameCar.h"

namespace game::level {

void LevelEndObject::LeaveLevel(float distance, Callback<> startCallback, Callback<> finishCallback)
{
    const Callback<> leave(this, [=, this] {
        startCallback();
        setup_.car->GoAway(distance, finishCallback);
    });

    LevelFinishWidget* widget = setup_.car->StarsWidgetController()->Widget();
    // Hide never calls back for a widget that is already hidden, so waiting on it would strand the
    // car.
    if (!widget || widget->IsHidden())
        leave();
    else if (!widget->HasShowingStars())
        widget->Hide(false, leave);
    else
        widget->OnStarsShowingCompleted.Subscribe(this, [widget, leave] { widget->Hide(false, leave); });
}

} // namespace game::level
