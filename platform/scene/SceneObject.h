#pragma once

#include "platform/scene/Layers.h"
#include "platform/scene/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class ObjectTemplate;

/// Identifies one loaded scene.
enum class SceneId { Persistent = 0, First = 1 };

enum class Search { ActiveOnly, IncludeInactive };

/// A named node of the scene with a transform and components. The scene owns it. Its memory stays valid until the
/// end of the frame in which it is destroyed, so plain pointers are safe within a call; keep it as a `Ref`.
class SceneObject final : public Object {
public:
    /// A new, empty, active object, at the root of the first scene or under `parent`.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);
    /// The first active object of that name.
    static SceneObject* Find(std::string_view name);

    ~SceneObject() override;

    /// A new child on the same layer.
    SceneObject& AddChild(std::string name, Vec3 localPosition = {});

    /// Adds a component. On an active object its creation and enable hooks run before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        return static_cast<T&>(Attach(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
    }
    /// Adds a component from its authored fields: `Add<Bomb>({.radius = 2})`.
    template <class T>
    T& Add(typename T::Setup setup)
    {
        return static_cast<T&>(Attach(std::unique_ptr<Component>(new T(std::move(setup)))));
    }

    /// The first component that is a `T`, which may be a base class or an interface; or null.
    template <class T>
    T* Get() const
    {
        for (Component* component : components_)
            if (T* match = dynamic_cast<T*>(component))
                return match;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const
    {
        return OfType<T>(components_);
    }
    /// Searches this object, active or not, and then its descendants in hierarchy order.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const
    {
        for (Component* component : ComponentsInChildren(search))
            if (T* match = dynamic_cast<T*>(component))
                return match;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const
    {
        return OfType<T>(ComponentsInChildren(search));
    }
    /// Searches this object and then its ancestors, active or not.
    template <class T>
    T* GetInParent() const
    {
        for (const Transform* node = transform_; node; node = node->Parent())
            if (T* match = node->GetObject().Get<T>())
                return match;
        return nullptr;
    }
    /// Searches every loaded scene.
    template <class T>
    static std::vector<T*> FindAll(Search search = Search::ActiveOnly)
    {
        return OfType<T>(AllComponents(search));
    }
    template <class T>
    static T* FindFirst(Search search = Search::ActiveOnly)
    {
        const std::vector<T*> all = FindAll<T>(search);
        return all.empty() ? nullptr : all.front();
    }
    const std::vector<Component*>& Components() const { return components_; }

    Transform& GetTransform() const { return *transform_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// See `Layers`.
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    /// Destroys this object and its descendants at the end of the frame. Idempotent.
    void Destroy();
    /// Runs every disable hook of the tree, then every destroy hook, then empties the handles to it.
    void DestroyImmediate();
    /// True from the first disable hook of its destruction on.
    bool IsBeingDestroyed() const { return dying_; }

    /// The scene of this object's root.
    SceneId Scene() const;
    /// Moves this object's root out of its scene, so that no unloading destroys it.
    void KeepAcrossScenes();
    /// The template whose root this object is, while somebody holds it; or null.
    std::shared_ptr<ObjectTemplate> SourceTemplate() const { return template_.lock(); }

private:
    friend class Component;
    friend class ObjectTemplate;
    friend class SceneLoop;
    friend class Scenes;
    friend class Transform;

    explicit SceneObject(std::string name);

    template <class T>
    static std::vector<T*> OfType(const std::vector<Component*>& components)
    {
        std::vector<T*> matches;
        for (Component* component : components)
            if (T* match = dynamic_cast<T*>(component))
                matches.push_back(match);
        return matches;
    }
    static std::vector<Component*> AllComponents(Search search);
    std::vector<Component*> ComponentsInChildren(Search search) const;
    void CollectComponents(Search search, std::vector<Component*>& components) const;

    Component& Attach(std::unique_ptr<Component> component);
    void Detach(Component& component);
    void RefreshActive();
    void RecomputeActive(std::vector<Component*>& changed);
    void MarkDying();
    void Release();
    SceneObject& Root() const;

    std::string name_;
    Transform* transform_ = nullptr;
    std::vector<Component*> components_;
    std::vector<std::unique_ptr<Component>> owned_;
    std::weak_ptr<ObjectTemplate> template_;
    SceneId scene_ = SceneId::First;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    /// Keeps the tree inactive while a template is still wiring it.
    bool held_ = false;
    bool isPrototype_ = false;
    bool dying_ = false;
};

} // namespace platform
