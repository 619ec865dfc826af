/*
 * Keeps the registered colliders and bodies and moves them on together. A step refreshes the
 * proxies, accelerates the loose bodies, lends their velocities to Bullet, simulates and copies
 * the results back; it does nothing while nothing is loose.
 */
#include "platform/physics3d/internal/World.h"

#include "platform/scene/SceneObject.h"

namespace platform::physics3d {

World::World()
{
    native_.setGravity({0, 0, 0});
    native_.setForceUpdateAllAabbs(false);
}

World& World::Get()
{
    static World world;
    return world;
}

void World::Add(Collider3D& collider)
{
    // A collider that is added late still goes in by its id, not at the end.
    const auto place = std::ranges::upper_bound(colliders_, collider.InstanceId(), {},
                                                [](const auto& proxy) { return proxy->Owner().InstanceId(); });
    colliders_.insert(place, std::make_unique<ColliderProxy>(collider, native_));
}

void World::Remove(const Collider3D& collider)
{
    std::erase_if(colliders_, [&](const auto& proxy) { return &proxy->Owner() == &collider; });
}

bool World::HasLooseBodies()
{
    // Bullet's own list covers the limbs of ragdolls.
    return native_.getNonStaticRigidBodies().size() > 0 ||
           std::ranges::any_of(bodies_, [](const Body3D* body) { return !body->IsKinematic(); });
}

void World::Step(float seconds)
{
    if (!HasLooseBodies())
        return;
    for (const auto& collider : colliders_)
        collider->Refresh();
    for (Body3D* body : bodies_) {
        if (body->IsKinematic())
            continue;
        body->Accelerate(seconds);
        // A body that no collider carries has no Bullet body to move it, so it is moved here.
        const auto carries = [body](const auto& collider) { return collider->LooseBody() == body; };
        if (std::ranges::none_of(colliders_, carries))
            body->SetPosition(body->Position() + body->Velocity() * seconds);
    }

    for (const auto& collider : colliders_)
        collider->BeginStep();
    // Zero substeps make Bullet take one step of exactly `seconds`, with no time carried over.
    native_.stepSimulation(seconds, 0);
    for (const auto& collider : colliders_)
        collider->EndStep();
}

} // namespace platform::physics3d
