/*
 * Sends an object back to its pool or destroys it, and leaves one alone whose destruction has
 * already begun, so `CustomDestroy` isn't called then.
 */
#include "game/shell/objects/PoolableObjectHelper.h"

#include "framework/core/pools/PoolManager.h"
#include "platform/scene/SceneObject.h"

namespace game::shell {

void PoolableObjectHelper::Restore(SceneObject* object)
{
    if (!object || object->IsBeingDestroyed())
        return;

    if (!PoolManager::Instance().Pool().Restore(*object))
        object->Destroy();
    else if (auto* destroyable = object->Get<IDestroyable>())
        destroyable->CustomDestroy();
}

} // namespace game::shell
