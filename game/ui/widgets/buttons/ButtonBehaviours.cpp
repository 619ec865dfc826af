/*
 * Kills the tweens that target this element's transform, not those on other targets.
 */
#include "game/ui/widgets/buttons/ButtonBehaviours.h"

#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace game::ui {

void ButtonScaleBehaviour::KillTweens()
{
    Tweens::KillByTarget(&GetTransform());
}

} // namespace game::ui
