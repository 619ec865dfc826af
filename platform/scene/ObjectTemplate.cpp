/*
 * Makes object trees by running the builder on a fresh root. `Build` holds the root inactive
 * meanwhile; `Instantiate` then sets parent and pose, and `Activate` lifts the hold, so creation
 * hooks find the tree complete and in place. `Prototype` never lifts it.
 */
#include "platform/scene/ObjectTemplate.h"

namespace platform {

ObjectTemplate::ObjectTemplate(std::string name, Builder builder) : Asset(std::move(name)), builder_(std::move(builder))
{}

ObjectTemplate::~ObjectTemplate()
{
    if (prototype_)
        prototype_->Destroy();
}

SceneObject& ObjectTemplate::Instantiate(Transform* parent)
{
    SceneObject& root = Build();
    root.GetTransform().SetParent(parent, false);
    return Activate(root);
}

SceneObject& ObjectTemplate::Instantiate(Vec3 position, Quat rotation, Transform* parent)
{
    SceneObject& root = Build();
    root.GetTransform().SetParent(parent, false);
    // A world pose depends on the parent, so it is set after the parent.
    root.GetTransform().SetPosition(position);
    root.GetTransform().SetRotation(rotation);
    return Activate(root);
}

SceneObject& ObjectTemplate::Prototype()
{
    if (!prototype_) {
        prototype_ = &Build();
        prototype_->isPrototype_ = true;
        prototype_->GetTransform().Unlink();
    }
    return *prototype_;
}

SceneObject& ObjectTemplate::Build()
{
    SceneObject& root = SceneObject::Create(Name());
    root.template_ = weak_from_this();
    root.held_ = true;
    // The root was created active. Turning it inactive now makes the children and components that
    // the builder adds start without hooks.
    root.RefreshActive();
    try {
        builder_(root);
    } catch (...) {
        // Otherwise the half-built tree would stay in the scene, held inactive.
        root.DestroyImmediate();
        throw;
    }
    return root;
}

SceneObject& ObjectTemplate::Activate(SceneObject& root)
{
    root.held_ = false;
    root.RefreshActive();
    return root;
}

TemplatePtr MakeTemplate(std::string name, ObjectTemplate::Builder builder)
{
    return std::make_shared<ObjectTemplate>(std::move(name), std::move(builder));
}

} // namespace platform
