#pragma once

#include "game/level/objects/CollisionReporter.h"
#include "game/shell/loop/Updater.h"
#include "platform/core/Event.h"

namespace game::level {

/// Once activated and its fuse has burnt down, it breaks the obstacles around it, activates its like, cuts a hole in
/// the ground and disappears. It hurts nobody. It stays fixed until nothing is under it.
class DetonatingObject : public Component, public ICollisionEnterReceiver, public shell::IUpdatable {
public:
    struct Setup {
        /// The reach of the explosion, and the radius of its cut.
        float radius = 1;
        /// A member of the group this near activates it.
        float activateRadius = 0;
        float timeToDetonate = 1;
        /// What the explosion looks at.
        LayerMask mask = 0;
        LayerMask maskForActivation = 0;
    };

    Event<DetonatingObject&> OnDetonatingStarted;

    bool IsActivated() const { return isActivated_; }

    /// Lights the fuse; only the first call counts.
    virtual void BombActivate();
    virtual void BombDetonate();

    void CustomUpdate(float deltaTime) override;
    void ProcessCollisionEnter2D(CollisionReporter& reporter, const Collision2D& collision) override;

protected:
    explicit DetonatingObject(Setup setup) : setup_(setup) {}

    void OnStart() override;
    void OnDestroy() override;

    float TimeToDetonate() const { return setup_.timeToDetonate; }
    /// Null once it has been destroyed.
    Body2D* Body() const { return body_; }

private:
    void FallWhenUnsupported();
    bool IsGroupMemberNear() const;
    void Blast(const Collider2D& collider);

    Setup setup_;
    Ref<Body2D> body_;
    std::vector<Ref<Collider2D>> affectedColliders_;
    bool isActivated_ = false;
    bool isGrounded_ = true;
    bool isExploded_ = false;
};

} // namespace game::level
