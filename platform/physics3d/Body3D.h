#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace platform {

namespace physics3d {
class ColliderProxy;
class World;
} // namespace physics3d

/// A loose piece in space, shaped by the box or sphere collider on its own object. It is for show: it
/// bounces off static and kinematic 3D colliders and reports nothing. Writing its transform teleports it.
class Body3D final : public Component {
public:
    struct Setup {
        float mass = 1;
        float gravityScale = 1;
        /// A kinematic body only follows its transform.
        bool isKinematic = false;
        bool isDepthFrozen = false;
    };

    explicit Body3D(Setup setup) : setup_(setup) {}

    bool IsKinematic() const { return setup_.isKinematic; }
    void SetKinematic(bool isKinematic) { setup_.isKinematic = isKinematic; }
    bool IsDepthFrozen() const { return setup_.isDepthFrozen; }
    /// Holds the body at its z.
    void SetDepthFrozen(bool isFrozen) { setup_.isDepthFrozen = isFrozen; }

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Vec3 Velocity() const { return velocity_; }
    void SetVelocity(Vec3 velocity) { velocity_ = velocity; }

    /// One step's worth of `force` away from `origin`, fading to nothing at `radius`. It sets the body spinning too.
    void AddExplosionForce(float force, Vec3 origin, float radius);

private:
    friend class physics3d::ColliderProxy;
    friend class physics3d::World;

    void OnEnable() override;
    void OnDisable() override;

    /// Adds one step of gravity.
    void Accelerate(float seconds);

    Setup setup_;
    Vec3 velocity_{0};
    /// Radians a second.
    Vec3 spin_{0};
};

} // namespace platform
