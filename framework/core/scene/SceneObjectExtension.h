#pragma once

#include "framework/Vocabulary.h"
#include "platform/scene/SceneObject.h"

namespace framework::core {

/// Searches and changes of whole object trees. Those that take a pointer accept null.
namespace SceneObjectExtension {

/// Inactive objects are searched too, as by `FindComponentsInChildren` and `FindComponentInParent`.
template <class T>
T* FindComponentInChildren(const SceneObject* go)
{
    return go ? go->GetInChildren<T>(Search::IncludeInactive) : nullptr;
}

/// Appends at most one for each object, in hierarchy order.
template <class T>
void FindComponentsInChildren(const SceneObject* go, std::vector<T*>& list)
{
    if (!go)
        return;
    if (T* own = go->Get<T>())
        list.push_back(own);
    for (const Transform* child : go->GetTransform().Children())
        FindComponentsInChildren(&child->GetObject(), list);
}

template <class T>
T* FindComponentInParent(const SceneObject* go)
{
    return go ? go->GetInParent<T>() : nullptr;
}

/// Leaves out `go` itself and the ancestors that are not active in the hierarchy.
template <class T>
T* GetComponentOnlyInParent(const SceneObject& go)
{
    const Transform* ancestor = go.GetTransform().Parent();
    while (ancestor && !ancestor->GetObject().IsActiveInHierarchy())
        ancestor = ancestor->Parent();
    return ancestor ? ancestor->GetObject().GetInParent<T>() : nullptr;
}

/// Fills an empty `component` with the object's own `T`, which is added when missing.
template <class T>
T& GetRequiredComponent(SceneObject& go, Ref<T>& component)
{
    if (!component)
        component = go.Get<T>();
    if (!component)
        component = &go.Add<T>();
    return *component;
}

/// Among the active descendants only.
template <class T>
bool TryGetComponentInChildren(const SceneObject& go, T*& component)
{
    component = go.GetInChildren<T>();
    return component != nullptr;
}

/// In every loaded scene, active or not.
template <class T>
std::vector<T*> GetAllObjectsInScene()
{
    return SceneObject::FindAll<T>(Search::IncludeInactive);
}

void SetLayerRecursively(SceneObject* go, int newLayer);
/// Of every renderer, effect and canvas of the tree.
void SetSortingLayerRecursively(SceneObject* go, int newLayer, std::optional<int> newOrder = {});

/// Shows the tree's meshes in this frame only, as if its root stood at `position`.
void Render(const SceneObject& go, Vec3 position, Quat rotation, Vec3 scale = Vec3(1));

} // namespace SceneObjectExtension

/// The particle systems and clip players of an effect: those of its root and its active descendants.
namespace SceneObjectAnimationExtension {

void PlayFX(const SceneObject& go);
void StopFX(const SceneObject& go, bool cleanup);
/// Restarts the particles, and leaves the clips stopped at their start.
void ResetFX(const SceneObject& go);
/// Poses the objects as at the first frame of their clips.
void ResetAnimationToStart(const SceneObject& go);
void SpeedFX(const SceneObject& go, float speed);

} // namespace SceneObjectAnimationExtension

} // namespace framework::core
