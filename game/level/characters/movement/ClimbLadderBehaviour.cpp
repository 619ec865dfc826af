/*
 * Moves the body along three straight legs at one steady speed: level to the ladder, up to its
 * top, then to its exit.
 */
#include "game/level/characters/movement/ClimbLadderBehaviour.h"

#include "game/level/objects/devices/TiledLadder.h"
#include "game/shell/state/GameStatistics.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace game::level {

void ClimbLadderBehaviour::ClimbUp(TiledLadder& ladder, Callback<> finishCallback)
{
    Body2D& body = *setup_.body;
    const Vec2 start(ladder.GetTransform().Position().x, body.Position().y);
    const Vec2 top = ladder.TopPositionWorld();
    const Vec2 exit = ladder.ExitPositionWorld();
    const float speed = GameStats().CharacterClimbSpeed();
    const auto leg = [&](Vec2 from, Vec2 to) {
        // Time is distance over speed, so 3 units at speed 2 take 1.5 seconds.
        return Tweens::MoveBody(this, body, to, glm::distance(from, to) / speed).Eased(Ease::Linear);
    };
    // Equals the first leg's time, so the turn joined to that leg ends as the body reaches the
    // ladder.
    const float turnDuration = glm::distance(body.Position(), start) / speed;

    // Comes before the new tweens are made, since they have the same owner and would be killed
    // too.
    Tweens::Kill(this);
    Tweens::Sequence(this)
        .Append(leg(body.Position(), start))
        .Join(Tweens::Rotate(this, GetTransform(), LookRotation(kForward), turnDuration).Eased(Ease::Linear))
        .Append(leg(start, top))
        .Append(leg(top, exit))
        .OnComplete(std::move(finishCallback));
}

} // namespace game::level
