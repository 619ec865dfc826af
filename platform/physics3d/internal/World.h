#pragma once

#include "platform/physics3d/internal/ColliderProxy.h"

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace platform::physics3d {

/// Every enabled 3D collider and body. Bullet's own gravity is off, since each body has a scale of its own.
class World {
public:
    static World& Get();

    void Add(Collider3D& collider);
    void Remove(const Collider3D& collider);
    void Add(Body3D& body) { bodies_.push_back(&body); }
    void Remove(const Body3D& body) { std::erase(bodies_, &body); }

    /// In order of their components' creation.
    const std::vector<std::unique_ptr<ColliderProxy>>& Colliders() const { return colliders_; }
    btDynamicsWorld& Native() { return native_; }

    void Step(float seconds);

private:
    World();

    bool HasLooseBodies();

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld native_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    std::vector<std::unique_ptr<ColliderProxy>> colliders_;
    std::vector<Ref<Body3D>> bodies_;
};

} // namespace platform::physics3d
