#pragma once

#include "platform/physics3d/Body3D.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/physics3d/internal/Shape.h"

class btDynamicsWorld;
class btRigidBody;

namespace platform::physics3d {

/// Adds a body that bounces off the scenery and passes through everything else that is loose.
void AddLooseBody(btDynamicsWorld& world, btRigidBody& body);

/// An enabled `Collider3D`, with the `Body3D` beside it if there is one. Nothing is built before `Refresh`.
class ColliderProxy {
public:
    ColliderProxy(Collider3D& owner, btDynamicsWorld& world);
    ~ColliderProxy();

    Collider3D& Owner() const { return owner_; }
    /// As of the last refresh: null for an empty shape, and for a collider that nothing loose carries.
    btRigidBody* Native() const { return native_.get(); }
    Body3D* LooseBody() const { return looseBody_; }

    /// Catches up with the transform, the shape and the body.
    void Refresh();
    void BeginStep();
    void EndStep();

private:
    Body3D* FindLooseBody() const;
    void Rebuild();
    void RemoveNative();

    Collider3D& owner_;
    btDynamicsWorld& world_;
    Ref<Body3D> looseBody_;
    Shape shape_;
    std::unique_ptr<btRigidBody> native_;
    Vec3 scale_{0};
    std::uint32_t transformVersion_ = 0;
};

} // namespace platform::physics3d
