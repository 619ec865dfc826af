#pragma once

#include "platform/physics2d/internal/ColliderProxy.h"
#include "platform/physics2d/internal/ContactBook.h"
#include "platform/scene/Layers.h"

#include <box2d/b2_world.h>

#include <memory>

namespace platform::physics2d {

/// Every enabled body and collider. Box2D resolves solid contacts; triggers and queries are answered from the
/// colliders' own shapes, which unlike Box2D's edges are filled. A level has a few hundred colliders at most, so
/// both simply scan their bounds.
class World final : private b2ContactListener, private b2ContactFilter {
public:
    static World& Get();
    static BodyProxy* ProxyOf(const Body2D& body) { return body.proxy_; }
    static ColliderProxy* ProxyOf(const Collider2D& collider) { return collider.proxy_; }

    void Add(Body2D& body);
    void Remove(Body2D& body);
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void ChangeType(BodyProxy& body);
    void SetLayersCollide(int first, int second, bool collide);

    /// In order of their components' creation.
    const std::vector<std::unique_ptr<ColliderProxy>>& Colliders() const { return colliders_; }

    void ApplyChanges();
    void Step(float seconds);
    /// See `BodyProxy::Show`.
    void Show(float fraction);

private:
    World();

    void BeginContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;

    bool CanCollide(const ColliderProxy& first, const ColliderProxy& second) const;
    void EjectBuriedBodies();
    void NoteCollisions();
    void NoteTriggers();
    bool AreInTrigger(const ColliderProxy& moving, const ColliderProxy& other) const;

    b2World native_;
    std::vector<std::unique_ptr<BodyProxy>> bodies_;
    std::vector<std::unique_ptr<ColliderProxy>> colliders_;
    ContactBook contacts_;
    /// For each layer, the layers it passes through.
    std::array<LayerMask, 32> ignoredLayers_{};
};

} // namespace platform::physics2d
