#pragma once

#include "platform/scene/SceneObject.h"

#include <functional>
#include <memory>

namespace platform {

/// A recipe for an object tree: a function that fills a root object with children and components. It runs once for
/// every copy, while the tree is still inactive and without a parent, so no hook sees it half wired.
class ObjectTemplate final : public Asset, public std::enable_shared_from_this<ObjectTemplate> {
public:
    using Builder = std::function<void(SceneObject& root)>;

    ObjectTemplate(std::string name, Builder builder);
    ~ObjectTemplate() override;

    /// Builds a copy with the template's name and local pose under `parent`, then runs its creation and enable
    /// hooks, unless the builder deactivated the root or the parent is inactive.
    SceneObject& Instantiate(Transform* parent = nullptr);
    /// The same at a world pose.
    SceneObject& Instantiate(Vec3 position, Quat rotation, Transform* parent = nullptr);

    /// A copy that is in no scene and never active, for reading authored fields. Its `SourceTemplate` is this.
    SceneObject& Prototype();
    template <class T>
    T* Get()
    {
        return Prototype().Get<T>();
    }

private:
    SceneObject& Build();
    static SceneObject& Activate(SceneObject& root);

    Builder builder_;
    Ref<SceneObject> prototype_;
};

using TemplatePtr = std::shared_ptr<ObjectTemplate>;

TemplatePtr MakeTemplate(std::string name, ObjectTemplate::Builder builder);

} // namespace platform
