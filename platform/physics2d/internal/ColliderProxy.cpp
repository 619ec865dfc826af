/*
 * Builds a collider's shape in the frame of its body, mirrors it into Box2D fixtures when it is
 * solid, and answers touch and sweep queries from the shape itself. Changes only raise stale
 * flags; RefreshFixtures calls RefreshShape, which calls RefreshBody, and each does the work that
 * is due. Queries use frame_, shape_ and bounds_ as the last refresh left them, so a refresh has
 * to come first. Incoming geometry is taken into the frame and answers are brought back to the
 * world. Without a body, the collider's own pose is the frame and a static anchor body carries the
 * fixtures.
 */
#include "platform/physics2d/internal/ColliderProxy.h"

#include "platform/physics2d/internal/World.h"
#include "platform/scene/SceneObject.h"

#include <box2d/b2_contact.h>

namespace platform::physics2d {
namespace {

/// Rounding moves a collider this little relative to its moving body; that is no reason to rebuild it.
constexpr float kPlacementTolerance = 5e-4f;
// A body resting on a surface may lie slightly outside its bounds, so the search for bodies to
// wake reaches a little further.
constexpr float kWakeMargin = 0.1f;

// Turns the plane parts of the matrix columns back by the frame's angle: under a body at 90
// degrees, a column (0, 1) becomes (1, 0). The scale takes the full 3D lengths, so a tilt out of
// the plane shortens the linear part but not the scale.
Placement PlacementIn(const Pose& frame, const Transform& transform)
{
    const Mat4& matrix = transform.LocalToWorld();
    const Pose toFrame = frame.Inverse();
    return {.linear = {toFrame.Rotate(Vec2(matrix[0])), toFrame.Rotate(Vec2(matrix[1]))},
            .origin = toFrame.Rotate(Vec2(matrix[3]) - frame.position),
            .scale = {glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1]))}};
}

// One tolerance covers the sum of all differences. The caller compares with the placement last
// built, not last seen, so slow drift adds up until it causes a rebuild.
bool AreAlike(const Placement& a, const Placement& b)
{
    const Vec2 difference = glm::abs(a.linear[0] - b.linear[0]) + glm::abs(a.linear[1] - b.linear[1]) +
                            glm::abs(a.origin - b.origin) + glm::abs(a.scale - b.scale);
    return difference.x + difference.y < kPlacementTolerance;
}

struct BodyWaker : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override
    {
        fixture->GetBody()->SetAwake(true);
        // True goes on to the next fixture; false would end the query at the first.
        return true;
    }
};

} // namespace

// RefreshFixtures stores this pointer in the fixture definition, so the fixture must come from
// there.
ColliderProxy& ColliderProxy::Of(b2Fixture& fixture)
{
    return *reinterpret_cast<ColliderProxy*>(fixture.GetUserData().pointer);
}

void ColliderProxy::ApplyMaterial()
{
    b2Body* carrier = nullptr;
    fixtures_.ForEach([&](b2Fixture& fixture) {
        fixture.SetFriction(owner_.Material().friction);
        fixture.SetRestitution(owner_.Material().bounciness);
        carrier = fixture.GetBody();
    });
    if (!carrier)
        return;
    // A contact keeps the friction and restitution mixed when it was made, so those that exist
    // must be told to mix them again.
    for (b2ContactEdge* edge = carrier->GetContactList(); edge; edge = edge->next) {
        edge->contact->ResetFriction();
        edge->contact->ResetRestitution();
        edge->other->SetAwake(true);
    }
    carrier->SetAwake(true);
}

void ColliderProxy::RefreshBody()
{
    const Body2D* component = owner_.AttachedBody();
    BodyProxy* body = component ? World::ProxyOf(*component) : nullptr;
    if (body != body_) {
        // Detach must run while body_ is still the old one, which loses the fixtures and has its
        // mass spread anew. It also clears body_ and raises the stale flag, so both are set after
        // it.
        Detach();
        body_ = body;
    }
    isBodyStale_ = false;
}

void ColliderProxy::RefreshShape()
{
    if (isBodyStale_)
        RefreshBody();
    const Transform& transform = owner_.GetTransform();
    if (!isShapeStale_ && transform.WorldVersion() == transformVersion_)
        return;
    transformVersion_ = transform.WorldVersion();
    // The body has to catch up first. If both had moved by 3 and the body's frame were still the
    // old one, the collider would seem to have shifted by 3 within it and be rebuilt.
    if (body_)
        body_->ReadTransform();
    frame_ = body_ ? body_->Frame() : PoseOf(transform);

    const Placement placement = PlacementIn(frame_, transform);
    if (isShapeStale_ || !AreAlike(placement, placement_)) {
        placement_ = placement;
        owner_.BuildShape({placement.linear, placement.Apply(owner_.Offset()), placement.scale}, shape_);
        isShapeStale_ = false;
        areFixturesStale_ = true;
    }
    bounds_ = frame_.Apply(shape_.Bounds());
}

void ColliderProxy::RefreshFixtures()
{
    RefreshShape();
    if (owner_.IsTrigger()) {
        // A collider that has become a trigger gives up its fixtures once; later calls find the
        // flag lowered.
        if (std::exchange(areFixturesStale_, false))
            RemoveFixtures();
        return;
    }

    // Box2D wakes nothing when it is a static thing that moves.
    if (Type() == BodyType2D::Static && frame_ != fixturesFrame_) {
        Carrier().SetTransform(ToBox2D(frame_.position), frame_.Radians());
        // Bodies at the old place may have lost their support, and those at the new one may now be
        // hit.
        WakeBodiesNear(fixturesBounds_);
        WakeBodiesNear(bounds_);
    }
    fixturesFrame_ = frame_;
    fixturesBounds_ = bounds_;

    if (std::exchange(areFixturesStale_, false)) {
        b2FixtureDef definition;
        definition.friction = owner_.Material().friction;
        definition.restitution = owner_.Material().bounciness;
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
        WakeBodiesNear(frame_.Apply(fixtures_.Update(Carrier(), shape_, definition)));
        // The mass is summed over the fixtures on the body, so this has to follow their update.
        if (body_)
            body_->ApplyMass();
    }
    // Box2D does not filter an existing contact again by itself, so a change of layer has to ask
    // for it.
    if (const int layer = owner_.GetObject().Layer(); std::exchange(fixturesLayer_, layer) != layer)
        fixtures_.ForEach([](b2Fixture& fixture) { fixture.Refilter(); });
}

void ColliderProxy::RemoveFixtures()
{
    // Leaves the bounds empty, so that removing twice wakes nothing the second time.
    WakeBodiesNear(std::exchange(fixturesBounds_, {}));
    if (anchor_) {
        // One at a time, the many edges of an area would take quadratic time.
        world_.DestroyBody(std::exchange(anchor_, nullptr));
        // Destroying the anchor destroyed its fixtures too. Forgetting them here keeps Clear from
        // reaching for them again.
        fixtures_ = {};
    }
    fixtures_.Clear();
    if (body_)
        body_->ApplyMass();
}

void ColliderProxy::Detach()
{
    RemoveFixtures();
    body_ = nullptr;
    isBodyStale_ = true;
    // Enough to bring back the fixtures as well, since RefreshShape marks them stale after each
    // rebuild.
    isShapeStale_ = true;
}

b2Body& ColliderProxy::Carrier()
{
    if (body_)
        return body_->Native();
    if (!anchor_) {
        b2BodyDef definition;
        definition.position = ToBox2D(frame_.position);
        definition.angle = frame_.Radians();
        anchor_ = world_.CreateBody(&definition);
    }
    return *anchor_;
}

void ColliderProxy::WakeBodiesNear(const Extent& extent)
{
    // An empty extent has its min above its max, which is no box to query with.
    if (extent.IsEmpty())
        return;
    const Extent reach = extent.Grown(kWakeMargin);
    BodyWaker waker;
    world_.QueryAABB(&waker, {ToBox2D(reach.min), ToBox2D(reach.max)});
}

bool ColliderProxy::Touches(const Convex& shape, float margin) const
{
    return bounds_.Overlaps(shape.Bounds().Grown(margin)) && shape_.Touches(shape.Placed(frame_.Inverse()), margin);
}

bool ColliderProxy::Touches(const ColliderProxy& other, float margin) const
{
    // One of the two is cut into pieces, and that had better not be the ground.
    if (other.IsArea() && (!IsArea() || (other.Type() == BodyType2D::Static && Type() != BodyType2D::Static)))
        return other.Touches(*this, margin);
    return std::ranges::any_of(other.shape_.Pieces(),
                               [&](const Convex& piece) { return Touches(piece.Placed(other.frame_), margin); });
}

std::optional<Impact> ColliderProxy::Sweep(const Convex& moving, Vec2 direction, float distance) const
{
    if (!bounds_.Overlaps(moving.Bounds().Swept(direction * distance)))
        return std::nullopt;
    const Pose toFrame = frame_.Inverse();
    // A pose has no scale, so distances are the same in the frame and in the world.
    const auto impact = shape_.Sweep(moving.Placed(toFrame), toFrame.Rotate(direction), distance);
    if (!impact)
        return std::nullopt;
    return Impact{impact->distance, frame_.Apply(impact->point), frame_.Rotate(impact->normal)};
}

std::optional<Impact> ColliderProxy::Sweep(const ColliderProxy& moving, Vec2 direction, float distance) const
{
    std::optional<Impact> nearest;
    // Each hit shortens the reach for the pieces after it: after one at 3, the next is tried only
    // up to 3.
    for (const Convex& piece : moving.shape_.Pieces())
        if (const auto impact = Sweep(piece.Placed(moving.frame_), direction, nearest ? nearest->distance : distance))
            nearest = impact;
    return nearest;
}

std::optional<Vec2> ColliderProxy::Core() const
{
    const std::span<const Convex> pieces = shape_.Pieces();
    if (pieces.empty())
        return std::nullopt;
    // The centre of a convex piece lies within it, whereas the middle of the bounds could fall
    // into a hole or a notch.
    return frame_.Apply(pieces[pieces.size() / 2].Centre());
}

std::optional<Vec2> ColliderProxy::WayOut(Vec2 point) const
{
    const Vec2 local = frame_.Inverse().Apply(point);
    if (!shape_.AsArea().Contains(local))
        return std::nullopt;
    // An offset rather than a point, so it is rotated but not moved.
    return frame_.Rotate(shape_.AsArea().NearestBoundaryPoint(local) - local);
}

} // namespace platform::physics2d
