#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace platform {

namespace physics2d {
class BodyProxy;
class World;
} // namespace physics2d

enum class BodyType2D {
    /// Moved by gravity, forces and contacts.
    Dynamic,
    /// Moved only by its velocity, `MovePosition` and its transform. It pushes dynamic bodies and notices triggers.
    Kinematic,
    Static,
};

/// A rigid body in the xy plane, made of the colliders on its object and below. It moves its transform, keeping z;
/// writing the transform teleports it and keeps its velocity.
class Body2D final : public Component {
public:
    struct Setup {
        BodyType2D type = BodyType2D::Dynamic;
        float mass = 1;
        float gravityScale = 1;
        /// Drag along x and along y: a steady acceleration `a` tops out at the speed `a / linearDamping`.
        Vec2 linearDamping{0};
        float angularDamping = 0.05f;
        bool fixedRotation = false;
    };

    explicit Body2D(Setup setup) : setup_(setup) {}

    BodyType2D Type() const { return setup_.type; }
    void SetType(BodyType2D type);
    bool IsKinematic() const { return Type() == BodyType2D::Kinematic; }
    /// False makes the body dynamic.
    void SetKinematic(bool isKinematic) { SetType(isKinematic ? BodyType2D::Kinematic : BodyType2D::Dynamic); }

    float Mass() const { return setup_.mass; }
    float GravityScale() const { return setup_.gravityScale; }
    void SetGravityScale(float scale);
    Vec2 LinearDamping() const { return setup_.linearDamping; }
    void SetLinearDamping(Vec2 damping) { setup_.linearDamping = damping; }

    Vec2 Position() const;
    /// Travels to `position` during the next step and rests there.
    void MovePosition(Vec2 position);

    /// Zero, and not settable, while the body is inactive or static.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees a second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    /// Pushes a dynamic body throughout the next step.
    void AddForce(Vec2 force);
    /// Changes a dynamic body's momentum at once.
    void AddImpulse(Vec2 impulse);

private:
    friend class physics2d::BodyProxy;
    friend class physics2d::World;

    void OnEnable() override;
    void OnDisable() override;

    Setup setup_;
    /// Owned by the world, and set exactly while this body is in it.
    physics2d::BodyProxy* proxy_ = nullptr;
};

} // namespace platform
