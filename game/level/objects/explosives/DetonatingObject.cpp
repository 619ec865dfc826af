/*
 * Runs a fuse from activation to explosion and keeps the object fixed until its support is gone.
 * Touch, a nearby group member, another explosion or an outside call can light the fuse, and the
 * scheduler then calls the virtual detonation, so derived classes join in. Each frame until the
 * explosion, the update checks support first and then looks for group members.
 */
#include "game/level/objects/explosives/DetonatingObject.h"

#include "framework/core/scheduling/Scheduler.h"
#include "game/level/characters/BaseCharacter.h"
#include "game/level/characters/CharacterWrapper.h"
#include "game/level/objects/SceneObjectTyper.h"
#include "game/level/objects/explosives/CutGround.h"
#include "game/level/objects/obstacles/BaseObstacle.h"
#include "game/level/objects/obstacles/WoodenObstacle.h"
#include "game/shell/objects/PoolableObjectHelper.h"
#include "platform/physics2d/Body2D.h"
#include "platform/physics2d/Physics2D.h"

namespace game::level {
namespace {

constexpr float kSupportDepth = 0.1f;

} // namespace

void DetonatingObject::BombActivate()
{
    // The exchange sets the flag and returns its old value, so one detonation is scheduled however
    // many causes arrive.
    if (!std::exchange(isActivated_, true))
        Scheduler::Instance().CallMethodWithDelay(this, &DetonatingObject::BombDetonate, setup_.timeToDetonate);
}

void DetonatingObject::BombDetonate()
{
    OnDetonatingStarted.Raise(*this);
    const Vec3 position = GetTransform().Position();
    const std::vector<Collider2D*> reached = Physics2D::OverlapCircle(position, setup_.radius, {setup_.mask});
    // Breaking one obstacle may destroy other colliders in the list. The references turn null in
    // that case, and the loop skips them.
    affectedColliders_.assign(reached.begin(), reached.end());
    for (const Collider2D* collider : affectedColliders_)
        if (collider)
            Blast(*collider);
    CutGround(position, setup_.radius);
    isExploded_ = true;
    PoolableObjectHelper::Restore(GetObject());
}

void DetonatingObject::CustomUpdate(float)
{
    if (isExploded_)
        return;
    FallWhenUnsupported();
    if (!isActivated_ && IsGroupMemberNear())
        BombActivate();
}

void DetonatingObject::ProcessCollisionEnter2D(CollisionReporter&, const Collision2D& collision)
{
    // A touch by anything on the character layer is enough, whereas activation at a distance also
    // asks that the character is not alone.
    if (collision.other.GetObject().Layer() == Layers::kCharacter)
        BombActivate();
}

void DetonatingObject::OnStart()
{
    body_ = GetObject().Get<Body2D>();
    Updater::Instance().Register(this);
}

void DetonatingObject::OnDestroy()
{
    Updater::Instance().Unregister(this);
    // A pending detonation must not reach a destroyed object. At shutdown the scheduler may be
    // gone already, so it is not created anew here.
    if (IScheduler* scheduler = Scheduler::InstanceIfExist())
        scheduler->UnscheduleAllMethodForTarget(this);
}

void DetonatingObject::FallWhenUnsupported()
{
    if (!isGrounded_ || !body_)
        return;
    // The ray starts inside this object's own collider, so support is a second hit.
    std::vector<Hit2D> hits;
    Physics2D::RaycastAll(GetTransform().Position(), -kUp, kSupportDepth, {}, hits, 2);
    // Standing on ground gives two hits, its own collider and the ground; one hit means nothing
    // lies within 0.1 below. The change to a dynamic body happens once, and the ray is not cast
    // again afterwards.
    if (hits.size() < 2) {
        body_->SetType(BodyType2D::Dynamic);
        isGrounded_ = false;
    }
}

bool DetonatingObject::IsGroupMemberNear() const
{
    const auto isGroupMember = [](const Collider2D* collider) {
        const auto* wrapper = collider->GetObject().Get<CharacterWrapper>();
        return wrapper && wrapper->CharacterReference() && !wrapper->CharacterReference()->IsAlone();
    };
    return std::ranges::any_of(
        Physics2D::OverlapCircle(GetTransform().Position(), setup_.activateRadius, {setup_.maskForActivation}),
        isGroupMember);
}

void DetonatingObject::Blast(const Collider2D& collider)
{
    const SceneObjectTyper* tag = SceneObjectTyper::Of(collider);
    // The circle also finds this object's own collider, which is passed over along with untagged
    // ones.
    if (!tag || &tag->GetObject() == &GetObject())
        return;
    if (tag->ObjectType() == SceneObjectType::Obstacle) {
        if (auto* obstacle = tag->TargetAs<BaseObstacle>())
            obstacle->Kill(GetTransform().Position(), setup_.radius);
        else if (auto* crate = tag->TargetAs<WoodenObstacle>())
            crate->Kill();
    } else if (tag->ObjectType() == SceneObjectType::DetonatingObject) {
        // A neighbour has its fuse lit rather than exploding at once, so a chain spreads with a
        // delay: with a fuse of 1 second, it follows 1 second later.
        if (auto* explosive = tag->TargetAs<DetonatingObject>())
            explosive->BombActivate();
    }
}

} // namespace game::level
