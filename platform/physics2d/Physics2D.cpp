/*
 * Answers overlap and cast queries by testing every collider in the world that passes the filter,
 * and forwards stepping, layer rules and smoothing to that world. The public queries differ mainly
 * in the convex shape they build; `Overlap` and `Cast` do the rest.
 */
#include "platform/physics2d/Physics2D.h"

#include "platform/physics2d/internal/World.h"
#include "platform/scene/SceneObject.h"

namespace platform {

using physics2d::ColliderProxy;
using physics2d::Convex;
using physics2d::Pose;
using physics2d::World;

namespace {

/// Stands in for an unlimited length, which would turn the bounds of a cast into NaN.
constexpr float kLongestCast = 1e5f;

template <class Visit>
void ForEachCandidate(ContactFilter2D filter, Visit visit)
{
    for (const auto& proxy : World::Get().Colliders()) {
        const Collider2D& collider = proxy->Owner();
        if ((filter.includeTriggers || !collider.IsTrigger()) &&
            Layers::Contains(filter.mask, collider.GetObject().Layer())) {
            // Brings the shape up to date with its transform and settings before it is tested, so
            // a query needs no step first. Colliders that the filter rejects are not refreshed.
            proxy->RefreshShape();
            visit(*proxy);
        }
    }
}

void Overlap(const Convex& shape, ContactFilter2D filter, std::vector<Collider2D*>& results)
{
    results.clear();
    ForEachCandidate(filter, [&](const ColliderProxy& proxy) {
        if (proxy.Touches(shape))
            results.push_back(&proxy.Owner());
    });
}

/// `Moving` is a convex shape or a collider's proxy.
template <class Moving>
void Cast(const Moving& moving, Vec2 direction, float distance, ContactFilter2D filter, std::vector<Hit2D>& results)
{
    results.clear();
    direction = Normalized(direction);
    // Infinity times the zero component of a direction such as (1, 0) is NaN, hence the finite
    // limit. A negative length becomes 0 and leaves only what the shape meets where it starts.
    distance = Clamp(distance, 0, kLongestCast);
    ForEachCandidate(filter, [&](const ColliderProxy& proxy) {
        if (const auto impact = proxy.Sweep(moving, direction, distance))
            results.insert(std::ranges::upper_bound(results, impact->distance, {}, &Hit2D::distance),
                           {&proxy.Owner(), impact->point, impact->normal, impact->distance});
    });
}

} // namespace

void Physics2D::OverlapCircle(Vec2 center, float radius, ContactFilter2D filter, std::vector<Collider2D*>& results)
{
    Overlap(Convex::Circle(center, radius), filter, results);
}

std::vector<Collider2D*> Physics2D::OverlapCircle(Vec2 center, float radius, ContactFilter2D filter)
{
    std::vector<Collider2D*> results;
    OverlapCircle(center, radius, filter, results);
    return results;
}

void Physics2D::OverlapBox(Vec2 center, Vec2 size, float degrees, ContactFilter2D filter,
                           std::vector<Collider2D*>& results)
{
    Overlap(Convex::Box(Pose::At(center, degrees * kDegToRad), size), filter, results);
}

std::optional<Hit2D> Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, ContactFilter2D filter)
{
    std::vector<Hit2D> hits;
    RaycastAll(origin, direction, distance, filter, hits);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

void Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, ContactFilter2D filter,
                           std::vector<Hit2D>& results, int maxHits)
{
    // A ray is the sweep of a circle without radius.
    Cast(Convex::Circle(origin, 0), direction, distance, filter, results);
    // The hits are already sorted, so cutting the tail keeps the nearest. The signed size makes a
    // negative `maxHits` compare correctly and leave no hits.
    if (std::ssize(results) > maxHits)
        results.resize(std::max(maxHits, 0));
}

std::vector<Hit2D> Physics2D::CapsuleCast(Vec2 center, Vec2 size, float degrees, Vec2 direction, float distance,
                                          ContactFilter2D filter)
{
    std::vector<Hit2D> hits;
    Cast(Convex::Capsule(Pose::At(center, degrees * kDegToRad), size), direction, distance, filter, hits);
    return hits;
}

void Physics2D::CastCollider(const Collider2D& collider, Vec2 direction, float distance, ContactFilter2D filter,
                             std::vector<Hit2D>& results)
{
    // Cleared before the early return, so that an inactive collider yields no hits instead of
    // those of the caller's last query.
    results.clear();
    ColliderProxy* moving = World::ProxyOf(collider);
    if (!moving)
        return;
    // The filter may leave this collider out of the candidates, in which case the cast would not
    // refresh it.
    moving->RefreshShape();
    Cast(*moving, direction, distance, filter, results);
    // The collider can meet itself and its siblings at distance 0. The test for a body matters:
    // without it, two colliders with no body would compare as equal, and every static hit of a
    // static collider would be lost.
    std::erase_if(results, [&](const Hit2D& hit) {
        return &hit.collider->GetObject() == &collider.GetObject() ||
               (moving->Body() && World::ProxyOf(*hit.collider)->Body() == moving->Body());
    });
}

void Physics2D::SetLayersCollide(int first, int second, bool collide)
{
    World::Get().SetLayersCollide(first, second, collide);
}

void Physics2D::ApplyChanges()
{
    World::Get().ApplyChanges();
}

void Physics2D::Step(float seconds)
{
    World::Get().Step(seconds);
}

void Physics2D::BeginSmoothing(float fraction)
{
    World::Get().Show(fraction);
}

void Physics2D::EndSmoothing()
{
    // The fraction 1 shows the bodies where the last step left them.
    World::Get().Show(1);
}

} // namespace platform
