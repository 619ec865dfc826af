/*
 * Makes scene objects either from the pool or as fresh instances, then places them under an
 * anchor. Effects take the same path, with their own template deciding whether to pool, and are
 * initialised before the caller's callback sees them.
 */
#include "game/shell/objects/ObjectCreator.h"

#include "framework/core/pools/PoolManager.h"
#include "game/ui/widgets/VfxHandler.h"

namespace game::shell {

SceneObject* ObjectCreator::CreateObject(const TemplatePtr& objectTemplate, Transform* anchor, bool shouldUsePool,
                                         bool shouldResetTransform)
{
    if (!objectTemplate)
        return nullptr;

    SceneObject* object =
        shouldUsePool ? CreateObjectFromPool(objectTemplate, anchor) : &objectTemplate->Instantiate(anchor);
    if (object && shouldResetTransform)
        ResetObjectTransform(object->GetTransform());
    return object;
}

ui::VfxHandler* ObjectCreator::CreatVfx(const ui::VfxHandler* effectTemplate, Transform* anchor,
                                        const Callback<ui::VfxHandler&>& callback)
{
    if (!effectTemplate)
        return nullptr;

    const bool shouldUsePool = effectTemplate->ShouldUsePool();
    // A pooled effect with an anchor is reset on its way out of the pool. One without an anchor
    // keeps the transform it came with.
    const bool shouldResetTransform = !shouldUsePool;
    auto* effect = CreateObject<ui::VfxHandler>(effectTemplate->GetObject().SourceTemplate(), anchor, shouldUsePool,
                                                shouldResetTransform);
    if (!effect)
        return nullptr;

    effect->Initialize();
    callback(*effect);
    return effect;
}

SceneObject* ObjectCreator::CreateObjectFromPool(const TemplatePtr& objectTemplate, Transform* anchor)
{
    SceneObject* object = PoolManager::Instance().Pool().TakeSceneObject(objectTemplate);
    // Without an anchor the object is handed on untouched, and the caller's reset flag alone
    // decides about its transform.
    if (object && anchor) {
        object->GetTransform().SetParent(anchor, false);
        ResetObjectTransform(object->GetTransform());
    }
    return object;
}

// The values are local, so the object ends up exactly on its parent, unrotated and at the parent's
// scale.
void ObjectCreator::ResetObjectTransform(Transform& transform)
{
    transform.SetLocalScale(Vec3(1));
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalRotation(glm::identity<Quat>());
}

} // namespace game::shell
