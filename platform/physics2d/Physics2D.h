#pragma once

#include "platform/physics2d/Collider2D.h"
#include "platform/scene/Layers.h"

#include <limits>
#include <optional>
#include <vector>

namespace platform {

/// Which colliders a query reports.
struct ContactFilter2D {
    LayerMask mask = Layers::kDefaultRayMask;
    bool includeTriggers = true;

    static constexpr ContactFilter2D Solids(LayerMask mask) { return {mask, false}; }
};

/// Where a ray or a cast shape first meets one collider.
struct Hit2D {
    Collider2D* collider = nullptr;
    Vec2 point{0};
    Vec2 normal{0};
    float distance = 0;
};

/// The 2D world. Queries see the scene as it is at the call and give one result a collider: overlaps in order of
/// creation, casts nearest first. A cast that starts inside a collider reports it at distance 0. The forms that take
/// `results` replace its contents. Directions need not be unit vectors.
class Physics2D {
public:
    static constexpr float kGravity = -9.81f;
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    static void OverlapCircle(Vec2 center, float radius, ContactFilter2D filter, std::vector<Collider2D*>& results);
    static std::vector<Collider2D*> OverlapCircle(Vec2 center, float radius, ContactFilter2D filter = {});
    static void OverlapBox(Vec2 center, Vec2 size, float degrees, ContactFilter2D filter,
                           std::vector<Collider2D*>& results);

    static std::optional<Hit2D> Raycast(Vec2 origin, Vec2 direction, float distance = kUnlimited,
                                        ContactFilter2D filter = {});
    /// Keeps the nearest `maxHits`.
    static void RaycastAll(Vec2 origin, Vec2 direction, float distance, ContactFilter2D filter,
                           std::vector<Hit2D>& results, int maxHits = std::numeric_limits<int>::max());
    static std::vector<Hit2D> CapsuleCast(Vec2 center, Vec2 size, float degrees, Vec2 direction, float distance,
                                          ContactFilter2D filter = {});
    /// Casts a collider's own shape, passing through itself and its siblings (same body or same object).
    static void CastCollider(const Collider2D& collider, Vec2 direction, float distance, ContactFilter2D filter,
                             std::vector<Hit2D>& results);

    /// Lets the solid colliders of two layers pass through each other. Triggers and queries are not affected.
    static void SetLayersCollide(int first, int second, bool collide);

    /// Hands pending changes of shapes and transforms to the solver now; every step begins with this.
    static void ApplyChanges();

private:
    friend class Engine;

    static void Step(float seconds);
    /// Shows each moving body `fraction` of the way through its last step, until `EndSmoothing`.
    static void BeginSmoothing(float fraction);
    static void EndSmoothing();
};

} // namespace platform
