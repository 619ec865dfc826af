#pragma once

#include "platform/scene/SceneObject.h"

#include <map>
#include <unordered_map>

namespace platform {

/// The scene's bookkeeping, private to the engine: who owns the objects, which hooks are due, what is to be freed.
class SceneLoop {
public:
    static SceneLoop& Instance();

    SceneObject& Adopt(std::unique_ptr<SceneObject> object);
    std::vector<Transform*>& Roots() { return roots_; }
    int ObjectCount() const { return static_cast<int>(objects_.size()); }

    /// Puts a component that was just enabled on the lists of the hooks it still needs.
    void List(Component& component);
    void RunStartHooks();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void RunPauseHooks(bool isPaused);
    void RunQuitHooks();

    void DestroyLater(SceneObject& object) { doomedObjects_.emplace_back(&object); }
    void DestroyLater(Component& component) { doomedComponents_.emplace_back(&component); }
    /// Runs the disable hooks of all the trees, then their destroy hooks, then empties the handles to them.
    void DestroyTrees(const std::vector<Transform*>& roots);
    /// Takes a destroyed object or component, whose memory has to last until the end of the frame.
    void Bury(SceneObject& object);
    void Bury(std::unique_ptr<Component> component) { graveyard_.push_back(std::move(component)); }
    /// Carries out the deferred destructions and frees the dead.
    void EndFrame();
    void DestroyEverything();

private:
    template <void (Component::*Hook)()>
    void RunFrameHook(Component::FrameHook hook);
    void Start(Component& component);

    std::unordered_map<SceneObject*, std::unique_ptr<SceneObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<Ref<Component>> unstarted_;
    /// By instance id, so that the order does not depend on when a component was last enabled.
    std::map<int, Component*> updating_;
    std::vector<Ref<SceneObject>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<std::unique_ptr<Object>> graveyard_;
};

} // namespace platform
