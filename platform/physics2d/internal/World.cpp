/*
 * Ties the bodies and colliders of the scene to one Box2D world and advances them together. A step
 * brings in outside changes, frees buried bodies, lets Box2D solve, and then notes collisions and
 * triggers in `contacts_`, which announces them last. During the solve Box2D calls back into this
 * class to filter pairs, note new contacts and switch off some of them. Box2D never sees trigger
 * pairs as contacts; those are found by scanning the colliders.
 */
#include "platform/physics2d/internal/World.h"

#include "platform/physics2d/Physics2D.h"
#include "platform/scene/SceneObject.h"

#include <box2d/b2_contact.h>

namespace platform::physics2d {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// A collision lasts while its colliders are this close, so that a bump in the ground is no new contact.
constexpr float kContactSlack = 0.05f;
/// Slower than this per step, nothing is small enough to jump a trigger.
constexpr float kLeastSweptTravel = 0.05f;
constexpr float kEjectionPerStep = 0.25f;
/// A collider that rests on nothing meets nothing that pushes it up more steeply than about 15 degrees.
constexpr float kSteepestLift = 0.25f;

} // namespace

World::World() : native_({0, Physics2D::kGravity})
{
    native_.SetContactListener(this);
    native_.SetContactFilter(this);
}

World& World::Get()
{
    static World world;
    return world;
}

void World::Add(Body2D& body)
{
    body.proxy_ = bodies_.emplace_back(std::make_unique<BodyProxy>(body, native_)).get();
    // Colliders added earlier may belong to the new body, so none may rely on the body it found
    // before.
    for (const auto& collider : colliders_)
        collider->InvalidateBody();
}

void World::Remove(Body2D& body)
{
    const BodyProxy* proxy = std::exchange(body.proxy_, nullptr);
    // Box2D frees a body's fixtures along with it, so colliders must let go of theirs first. The
    // proxy itself stays alive in `bodies_` until the last line.
    for (const auto& collider : colliders_)
        if (collider->Body() == proxy)
            collider->Detach();
    native_.DestroyBody(&proxy->Native());
    std::erase_if(bodies_, [proxy](const auto& candidate) { return candidate.get() == proxy; });
}

void World::Add(Collider2D& collider)
{
    // Keeps the list sorted by instance id even when an older collider is enabled late.
    const auto place = std::ranges::upper_bound(colliders_, collider.InstanceId(), {},
                                                [](const auto& proxy) { return proxy->Owner().InstanceId(); });
    collider.proxy_ = colliders_.insert(place, std::make_unique<ColliderProxy>(collider, native_))->get();
}

void World::Remove(Collider2D& collider)
{
    ColliderProxy* proxy = std::exchange(collider.proxy_, nullptr);
    proxy->Detach();
    std::erase_if(colliders_, [proxy](const auto& candidate) { return candidate.get() == proxy; });
    // `NoteCollisions` follows `proxy_` of both colliders without a null check, so no open
    // collision may outlive the proxy.
    contacts_.Close(collider);
}

void World::ChangeType(BodyProxy& body)
{
    // An area is edges on a static body and pieces on any other.
    for (const auto& collider : colliders_)
        if (collider->Body() == &body && collider->IsArea())
            collider->Detach();
    body.ApplyType();
}

void World::SetLayersCollide(int first, int second, bool collide)
{
    // The mask holds ignored layers, the opposite of `collide`, so the two differ when the pair is
    // already as asked. Past this line the bit is known to be wrong and can simply be flipped.
    if (Layers::Contains(ignoredLayers_.at(first), second) != collide)
        return;
    ignoredLayers_.at(first) ^= Layers::Mask(second);
    // For a layer against itself, a second flip would undo the first.
    if (first != second)
        ignoredLayers_.at(second) ^= Layers::Mask(first);
    for (const auto& body : bodies_) {
        body->Native().SetAwake(true);
        // Box2D asks `ShouldCollide` when it pairs two fixtures, not at every step. Refiltering
        // makes it ask again.
        for (b2Fixture* fixture = body->Native().GetFixtureList(); fixture; fixture = fixture->GetNext())
            fixture->Refilter();
    }
}

void World::ApplyChanges()
{
    for (const auto& body : bodies_)
        body->ReadTransform();
    for (const auto& collider : colliders_)
        collider->RefreshFixtures();
}

void World::Step(float seconds)
{
    ApplyChanges();
    for (const auto& body : bodies_)
        body->BeginStep(seconds);
    EjectBuriedBodies();
    native_.Step(seconds, kVelocityIterations, kPositionIterations);
    for (const auto& body : bodies_)
        body->EndStep();
    // The tests below read the colliders' own shapes, which have to follow the bodies to where the
    // step left them.
    for (const auto& collider : colliders_)
        collider->RefreshShape();

    NoteCollisions();
    NoteTriggers();
    contacts_.Announce();
}

void World::Show(float fraction)
{
    for (const auto& body : bodies_) {
        body->ReadTransform();
        body->Show(fraction);
    }
}

void World::BeginContact(b2Contact* contact)
{
    b2Fixture& first = *contact->GetFixtureA();
    b2Fixture& second = *contact->GetFixtureB();
    // The contact is not solved yet, so this is still the velocity of approach, of the second as
    // seen from the first.
    const b2Vec2 velocity = second.GetBody()->GetLinearVelocity() - first.GetBody()->GetLinearVelocity();
    contacts_.Note(ContactKind::Collision, ColliderProxy::Of(first).Owner(), ColliderProxy::Of(second).Owner(),
                   FromBox2D(velocity));
}

void World::PreSolve(b2Contact* contact, const b2Manifold*)
{
    const Collider2D& first = ColliderProxy::Of(*contact->GetFixtureA()).Owner();
    const Collider2D& second = ColliderProxy::Of(*contact->GetFixtureB()).Owner();
    if (!first.RestsOnNothing() && !second.RestsOnNothing())
        return;
    // The normal points from the first to the second, and pushes them apart along it.
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // For a second collider standing on a flat floor the normal is (0, 1), and 1 > 0.25 lets it
    // fall through; a wall gives (1, 0) and still stops it. The switch holds for this solve only,
    // so it is decided anew each time. The contact goes on touching and is still noted as a
    // collision.
    if ((first.RestsOnNothing() && -manifold.normal.y > kSteepestLift) ||
        (second.RestsOnNothing() && manifold.normal.y > kSteepestLift))
        contact->SetEnabled(false);
}

bool World::ShouldCollide(b2Fixture* first, b2Fixture* second)
{
    return CanCollide(ColliderProxy::Of(*first), ColliderProxy::Of(*second));
}

bool World::CanCollide(const ColliderProxy& first, const ColliderProxy& second) const
{
    // Two colliders without a body also count as being on the same one. The layer masks are kept
    // symmetric, so looking from one side is enough.
    return !first.Owner().IsTrigger() && !second.Owner().IsTrigger() && first.Body() != second.Body() &&
           (first.Type() == BodyType2D::Dynamic || second.Type() == BodyType2D::Dynamic) &&
           !Layers::Contains(ignoredLayers_[first.Owner().GetObject().Layer()], second.Owner().GetObject().Layer());
}

// Edges push only from the outside, so a body that finds itself inside an area would drop through all of it.
void World::EjectBuriedBodies()
{
    for (const auto& area : colliders_) {
        if (!area->IsArea() || area->Type() != BodyType2D::Static || area->Owner().IsTrigger())
            continue;
        for (const auto& collider : colliders_) {
            if (!collider->Body() || !collider->Body()->Native().IsAwake() || collider->Owner().RestsOnNothing() ||
                !CanCollide(*area, *collider))
                continue;
            const std::optional<Vec2> core = collider->Core();
            const std::optional<Vec2> wayOut = core ? area->WayOut(*core) : std::nullopt;
            if (!wayOut)
                continue;
            // Goes just past the border, but not far at once: a way out of 0.1 moves the body
            // 0.15, while one of 1 moves it 0.25 and leaves the rest to later steps.
            const float distance = std::min(glm::length(*wayOut) + kContactSlack, kEjectionPerStep);
            b2Body& body = collider->Body()->Native();
            body.SetTransform(body.GetPosition() + ToBox2D(Normalized(*wayOut) * distance), body.GetAngle());
            // Otherwise the body could carry its speed straight back into the area.
            body.SetLinearVelocity(b2Vec2_zero);
        }
    }
}

void World::NoteCollisions()
{
    // The list also holds pairs whose bounds merely overlap, hence the check for touching.
    for (b2Contact* contact = native_.GetContactList(); contact; contact = contact->GetNext())
        if (contact->IsTouching())
            contacts_.Note(ContactKind::Collision, ColliderProxy::Of(*contact->GetFixtureA()).Owner(),
                           ColliderProxy::Of(*contact->GetFixtureB()).Owner());
    // An open collision outlasts Box2D's contact while the pair is within the slack, but ends once
    // a layer or trigger change forbids it.
    contacts_.KeepCollisions([this](const Collider2D& first, const Collider2D& second) {
        return CanCollide(*first.proxy_, *second.proxy_) && first.proxy_->Touches(*second.proxy_, kContactSlack);
    });
}

void World::NoteTriggers()
{
    for (const auto& moving : colliders_) {
        if (moving->Type() == BodyType2D::Static)
            continue;
        for (const auto& other : colliders_) {
            // Two colliders that are not static meet twice in these loops. With ids 3 and 7, the
            // pair is handled when 3 is `moving` and skipped when 7 is.
            const bool isSeenFromOtherSide =
                other->Type() != BodyType2D::Static && other->Owner().InstanceId() < moving->Owner().InstanceId();
            const bool hasTrigger = moving->Owner().IsTrigger() || other->Owner().IsTrigger();
            if (hasTrigger && !isSeenFromOtherSide && other->Body() != moving->Body() && AreInTrigger(*moving, *other))
                contacts_.Note(ContactKind::Trigger, moving->Owner(), other->Owner());
        }
    }
}

bool World::AreInTrigger(const ColliderProxy& moving, const ColliderProxy& other) const
{
    // Points from where `moving` is now to where it began, as seen from `other`. If it went (2, 0)
    // while the other stood still, this is (-2, 0), and sweeping along it retraces the step.
    const Vec2 wayBack = other.Travel() - moving.Travel();
    if (!moving.Bounds().Swept(wayBack).Overlaps(other.Bounds()))
        return false;
    if (other.Touches(moving))
        return true;
    // A pair that is not in overlap now nor was before may have passed through each other on the way.
    const float distance = glm::length(wayBack);
    // A pair already in contact has just parted. Sweeping it back would find the old overlap and
    // hold the contact open. The least travel also keeps the division below away from zero.
    return distance > kLeastSweptTravel && !contacts_.Has(ContactKind::Trigger, moving.Owner(), other.Owner()) &&
           other.Sweep(moving, wayBack / distance, distance).has_value();
}

} // namespace platform::physics2d
