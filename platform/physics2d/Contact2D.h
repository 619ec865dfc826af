#pragma once

#include "platform/physics2d/Collider2D.h"

namespace platform {

/// A contact between two solid colliders, as one of them sees it. Valid during the call only.
struct Collision2D {
    Collider2D& own;
    Collider2D& other;
    /// The other's velocity less the own, just before they met. Zero when a contact ends.
    Vec2 relativeVelocity{0};
};

/// Implemented by a component that wants the contacts of the colliders on its own object.
///
/// Both objects hear of a pair of colliders once, after the step, so a handler may destroy things. Every enter is
/// followed by an exit: at once when either collider is disabled, deactivated or destroyed. Collisions need a dynamic
/// body on one side; triggers a dynamic or kinematic one.
class IContactListener2D {
public:
    virtual ~IContactListener2D() = 0;

    virtual void OnCollisionEnter(const Collision2D& collision) {}
    virtual void OnCollisionExit(const Collision2D& collision) {}
    virtual void OnTriggerEnter(Collider2D& other) {}
    /// After every step of an overlap but the first.
    virtual void OnTriggerStay(Collider2D& other) {}
    virtual void OnTriggerExit(Collider2D& other) {}
};

inline IContactListener2D::~IContactListener2D() = default;

} // namespace platform
