#pragma once

#include "platform/physics2d/Body2D.h"
#include "platform/physics2d/internal/Convex.h"

#include <optional>
#include <vector>

class b2Body;
class b2World;

namespace platform::physics2d {

class ColliderProxy;

/// The plane pose of a transform.
Pose PoseOf(const Transform& transform);

/// An enabled `Body2D` in the world: keeps its Box2D body and its transform in step.
class BodyProxy {
public:
    BodyProxy(Body2D& owner, b2World& world);
    BodyProxy(const BodyProxy&) = delete;
    BodyProxy& operator=(const BodyProxy&) = delete;

    b2Body& Native() const { return *native_; }
    BodyType2D Type() const { return owner_.Type(); }
    /// Where the transform was when last read or written.
    const Pose& Frame() const { return frame_; }
    /// How far the last step carried the body. A teleport is not travel.
    Vec2 Travel() const { return travel_; }

    /// Teleports the body if someone else has moved its transform.
    void ReadTransform();
    void ApplyType();
    /// Spreads the body's mass over its solid fixtures. Box2D forgets it whenever they or the type change.
    void ApplyMass();
    void MoveTo(Vec2 position) { destination_ = position; }

    void BeginStep(float seconds);
    void EndStep();
    /// Writes the pose that the body had `fraction` of the way through the last step.
    void Show(float fraction);

private:
    void WriteTransform(Vec2 position, float radians);

    Body2D& owner_;
    b2Body* native_ = nullptr;
    Pose frame_;
    std::uint32_t transformVersion_ = 0;
    std::optional<Vec2> destination_;
    Vec2 stepStart_{0};
    float stepStartAngle_ = 0;
    Vec2 travel_{0};
    float turn_ = 0;
};

} // namespace platform::physics2d
