/*
 * Plays a sound and calls the virtual PickUp whenever a character enters the trigger; no earlier
 * pickup is remembered, so a second entry counts again.
 */
#include "game/level/objects/pickups/BaseCollectableObject.h"

#include "game/level/objects/SceneObjectTyper.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/managers/IGameManager.h"

namespace game::level {

void BaseCollectableObject::ProcessTriggerEnter2D(CollisionReporter&, Collider2D& collider)
{
    if (!SceneObjectTyper::Is(collider, SceneObjectType::Character))
        return;
    Game().Sounds()->Play(SoundsKeys::coins_find);
    PickUp();
}

} // namespace game::level
