/*
 * Keeps a node's components, its cached active state and its part in destruction. `RefreshActive`
 * recomputes `activeInHierarchy_` down the tree and then has the affected components run their
 * hooks. `SceneLoop` owns the objects and drives destruction through `MarkDying`, `RefreshActive`
 * and `Release`. `components_` serves lookups and `owned_` holds the same components' memory, so
 * both have to change together.
 */
#include "platform/scene/SceneObject.h"

#include "platform/core/Log.h"
#include "platform/scene/SceneLoop.h"

namespace platform {

SceneObject::SceneObject(std::string name) : name_(std::move(name))
{
    auto transform = std::make_unique<Transform>();
    transform_ = transform.get();
    transform->object_ = this;
    // With no frame hooks and the start marked as done, `SceneLoop::List` never queues a
    // transform.
    transform->frameHooks_ = 0;
    transform->started_ = true;
    components_.push_back(transform_);
    owned_.push_back(std::move(transform));
}

SceneObject::~SceneObject()
{
    // Later components may lean on earlier ones, and all on the transform.
    components_.clear();
    // A vector promises no order of destruction for its elements, so they are popped one by one,
    // newest first and the transform last.
    while (!owned_.empty())
        owned_.pop_back();
}

SceneObject& SceneObject::Create(std::string name, Transform* parent)
{
    // Under a dead parent the object would hang in a tree that is about to be freed, so it becomes
    // a root instead.
    if (parent && !parent->IsAlive())
        parent = nullptr;
    SceneObject& object = SceneLoop::Instance().Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    object.transform_->Link(parent);
    if (parent) {
        // The flags can be copied without a refresh because no component with hooks is attached
        // yet. A child made under a dying parent counts as dying too and is released with the
        // tree.
        object.activeInHierarchy_ = parent->GetObject().activeInHierarchy_;
        object.dying_ = parent->GetObject().dying_;
        parent->NotifyChildrenChanged();
    }
    return object;
}

SceneObject* SceneObject::Find(std::string_view name)
{
    // Every object has a transform, so listing the transforms lists the objects.
    for (Transform* transform : FindAll<Transform>())
        if (transform->Name() == name)
            return &transform->GetObject();
    return nullptr;
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition)
{
    SceneObject& child = Create(std::move(name), transform_);
    child.layer_ = layer_;
    child.transform_->SetLocalPosition(localPosition);
    return child;
}

Component& SceneObject::Attach(std::unique_ptr<Component> owned)
{
    Component& component = *owned;
    component.object_ = this;
    components_.push_back(&component);
    owned_.push_back(std::move(owned));
    // On a dead object no hook may run; the component's life ends at once and its memory goes with
    // the object.
    if (IsAlive())
        component.Refresh();
    else
        component.Release();
    return component;
}

void SceneObject::Detach(Component& component)
{
    component.Release();
    std::erase(components_, &component);
    const auto owned = std::ranges::find(owned_, &component, &std::unique_ptr<Component>::get);
    // Buried, not deleted, because one of the component's own methods may still be on the call
    // stack.
    SceneLoop::Instance().Bury(std::move(*owned));
    owned_.erase(owned);
}

std::vector<Component*> SceneObject::AllComponents(Search search)
{
    std::vector<Component*> components;
    for (const Transform* root : SceneLoop::Instance().Roots())
        if (search == Search::IncludeInactive || root->GetObject().activeInHierarchy_)
            root->GetObject().CollectComponents(search, components);
    return components;
}

std::vector<Component*> SceneObject::ComponentsInChildren(Search search) const
{
    std::vector<Component*> components;
    CollectComponents(search, components);
    return components;
}

void SceneObject::CollectComponents(Search search, std::vector<Component*>& components) const
{
    components.insert(components.end(), components_.begin(), components_.end());
    // Only the children's own flags are tested, and the starting object is taken as it is. An
    // active-only search from an inactive object therefore still finds its components and those of
    // children that are switched on.
    for (const Transform* child : transform_->Children())
        if (search == Search::IncludeInactive || child->GetObject().activeSelf_)
            child->GetObject().CollectComponents(search, components);
}

void SceneObject::SetActive(bool active)
{
    activeSelf_ = active;
    RefreshActive();
}

void SceneObject::RefreshActive()
{
    // The whole subtree gets its new state before any hook runs.
    std::vector<Component*> changed;
    RecomputeActive(changed);
    // A hook may destroy components later in this list. Their memory lasts until the end of the
    // frame, and `Refresh` reads the state afresh, so they get no wrong hook.
    for (Component* component : changed)
        component->Refresh();
}

void SceneObject::RecomputeActive(std::vector<Component*>& changed)
{
    const Transform* parent = transform_->Parent();
    const bool active = activeSelf_ && !held_ && !dying_ && (!parent || parent->GetObject().activeInHierarchy_);
    // Descendants depend on what lies above only through this value, so if it is unchanged, the
    // walk can stop here.
    if (std::exchange(activeInHierarchy_, active) == active)
        return;
    changed.insert(changed.end(), components_.begin(), components_.end());
    for (const Transform* child : transform_->Children())
        child->GetObject().RecomputeActive(changed);
}

void SceneObject::Destroy()
{
    SceneLoop::Instance().DestroyLater(*this);
}

void SceneObject::DestroyImmediate()
{
    SceneLoop::Instance().DestroyTrees({transform_});
}

void SceneObject::MarkDying()
{
    dying_ = true;
    for (const Transform* child : transform_->Children())
        child->GetObject().MarkDying();
}

void SceneObject::Release()
{
    // The links between parent and children stay in place, so the tree can be walked while it is
    // released.
    for (const Transform* child : transform_->Children())
        child->GetObject().Release();
    for (Component* component : components_)
        component->Release();
    EndLife();
    // This hands over ownership without freeing, so the object stays valid for callers until
    // `EndFrame`.
    SceneLoop::Instance().Bury(*this);
}

SceneObject& SceneObject::Root() const
{
    const Transform* root = transform_;
    while (root->Parent())
        root = root->Parent();
    return root->GetObject();
}

SceneId SceneObject::Scene() const
{
    // Only the root's `scene_` counts, so a child that moves to another tree changes scene with no
    // update of its own.
    return Root().scene_;
}

void SceneObject::KeepAcrossScenes()
{
    // Called on a child, this keeps the whole tree, not just that child.
    Root().scene_ = SceneId::Persistent;
}

} // namespace platform
