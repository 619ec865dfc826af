/*
 * Raises the pickup event before the coin is switched off, so listeners still find it active.
 */
#include "game/level/objects/pickups/CollectableCoin.h"

#include "game/ui/widgets/Effects.h"

namespace game::level {

void CollectableCoin::PickUp()
{
    BaseCollectableObject::PickUp();
    ui::PlayEffectAt("VFX_Gold_get", GetTransform().Position());
    GetObject().SetActive(false);
}

} // namespace game::level
