#pragma once

#include "game/Vocabulary.h"
#include "platform/physics2d/Contact2D.h"
#include "platform/scene/SceneObject.h"

namespace game::level {

class CollisionReporter;

// What the target of a `CollisionReporter` implements to hear of each kind of contact.

class ICollisionEnterReceiver {
public:
    virtual ~ICollisionEnterReceiver() = default;
    virtual void ProcessCollisionEnter2D(CollisionReporter& reporter, const Collision2D& collisionInfo) = 0;
};

class ICollisionExitReceiver {
public:
    virtual ~ICollisionExitReceiver() = default;
    virtual void ProcessCollisionExit2D(CollisionReporter& reporter, const Collision2D& collisionInfo) = 0;
};

class ITriggerEnterReceiver {
public:
    virtual ~ITriggerEnterReceiver() = default;
    virtual void ProcessTriggerEnter2D(CollisionReporter& reporter, Collider2D& collider) = 0;
};

class ITriggerExitReceiver {
public:
    virtual ~ITriggerExitReceiver() = default;
    virtual void ProcessTriggerExit2D(CollisionReporter& reporter, Collider2D& collider) = 0;
};

class ITriggerStayReceiver {
public:
    virtual ~ITriggerStayReceiver() = default;
    virtual void ProcessTriggerStay2D(CollisionReporter& reporter, Collider2D& collider) = 0;
};

/// Names the component that receives what this object reports.
class BehaviourTarget : public Component {
public:
    struct Setup {
        Ref<Component> target;
    };

    BehaviourTarget() = default;
    explicit BehaviourTarget(Setup setup) : setup_(std::move(setup)) {}

    Component* Target() const { return setup_.target; }
    void SetTarget(Component* target) { setup_.target = target; }

private:
    Setup setup_;
};

/// Hands the contacts of the colliders on its object to its target, as far as the target has receivers for them.
class CollisionReporter final : public BehaviourTarget, public IContactListener2D {
public:
    using BehaviourTarget::BehaviourTarget;

    /// The way back from a collider: the `T` that the target of its reporter is or carries, or null.
    template <class T>
    static T* TargetOf(const Component& collider)
    {
        const auto* reporter = collider.GetObject().Get<CollisionReporter>();
        const Component* target = reporter ? reporter->Target() : nullptr;
        return target ? target->GetObject().Get<T>() : nullptr;
    }

    void OnCollisionEnter(const Collision2D& collision) override;
    void OnCollisionExit(const Collision2D& collision) override;
    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerStay(Collider2D& other) override;
    void OnTriggerExit(Collider2D& other) override;
};

} // namespace game::level
