#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Object.h"
#include "platform/tasks/Routine.h"

#include <string>
#include <vector>

namespace platform {

class SceneObject;
class Transform;

/// One behaviour of a scene object, made by `SceneObject::Add` and owned by the scene. A constructor only stores its
/// arguments; the object is reachable from `OnCreate` on. An exception in a hook is logged and the frame goes on.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& GetObject() const { return *object_; }
    Transform& GetTransform() const;
    /// The name of the object.
    const std::string& Name() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return running_; }

    /// Removes this component alone, at the end of the frame. `GetObject().Destroy()` removes the object.
    void Destroy();
    void DestroyImmediate();

    /// Runs `routine` to its first wait. It ends when this component is destroyed or its object is deactivated,
    /// and does not start on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Once, when the object is first active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first step or frame in which the component is enabled.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. Handles to the dying tree still work in here.
    virtual void OnDestroy() {}
    /// The object or one of its ancestors got another parent. Also called while inactive, before any enable or
    /// disable hook that the move causes.
    virtual void OnParentChanged() {}
    /// A direct child was added, removed or reordered. Also called while inactive.
    virtual void OnChildrenChanged() {}
    virtual void OnApplicationPause(bool isPaused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class SceneLoop;
    friend class Transform;

    enum FrameHook : unsigned char { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

    // Override these to be called while enabled, in order of creation. The defaults take the component off the
    // list, which is why an override must not (and cannot) call them.
    virtual void OnFixedUpdate() { frameHooks_ &= ~kFixedUpdate; }
    virtual void OnUpdate() { frameHooks_ &= ~kUpdate; }
    virtual void OnLateUpdate() { frameHooks_ &= ~kLateUpdate; }

    /// Runs whichever of the create, enable and disable hooks bring this component in line with its object.
    void Refresh();
    void RunDestroyHook();
    void Release() { EndLife(); }

    SceneObject* object_ = nullptr;
    std::vector<RoutineHandle> routines_;
    unsigned char frameHooks_ = kFixedUpdate | kUpdate | kLateUpdate;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool listed_ = false;
    bool dying_ = false;
};

} // namespace platform
