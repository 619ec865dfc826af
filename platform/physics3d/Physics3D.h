#pragma once

#include "platform/physics3d/Collider3D.h"
#include "platform/scene/Layers.h"

#include <optional>
#include <vector>

namespace platform {

struct Hit3D {
    Collider3D* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// The 3D world: queries, debris and ragdolls. No rule of a level reads it, and it is stepped only while something
/// in it is loose. Queries see the scene as it is at the call.
class Physics3D {
public:
    static constexpr float kGravity = -9.81f;

    /// The nearest hit. A ray does not hit the box or sphere it starts in.
    static std::optional<Hit3D> Raycast(const Ray& ray, float distance, LayerMask mask = Layers::kDefaultRayMask);
    /// In order of creation.
    static std::vector<Collider3D*> OverlapSphere(Vec3 center, float radius, LayerMask mask = Layers::kAll);

private:
    friend class Engine;

    static void Step(float seconds);
};

} // namespace platform
