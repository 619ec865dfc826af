/*
 * Holds a treasure in place as a trigger until its circle is clear of solids, then makes it a
 * solid, falling body. A character's touch collects it in either state, once. Updates arrive only
 * while the object is enabled.
 */
#include "game/level/objects/pickups/TreasureBase.h"

#include "game/level/objects/SceneObjectTyper.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/objects/PoolableObjectHelper.h"
#include "game/ui/widgets/Effects.h"
#include "platform/physics2d/Body2D.h"
#include "platform/physics2d/Physics2D.h"

namespace game::level {

void TreasureBase::CustomUpdate(float)
{
    // Once freed, the collider is solid and the test is over, so ground met later in the fall does
    // not hold the treasure again.
    if (!setup_.col->IsTrigger())
        return;
    const Vec2 center = Vec2(GetTransform().Position()) + setup_.offset;
    // The treasure's own collider is still a trigger here, so the filter for solids does not count
    // it as support.
    if (!Physics2D::OverlapCircle(center, setup_.radius, ContactFilter2D::Solids(Layers::kDefaultRayMask)).empty())
        return;
    setup_.col->SetTrigger(false);
    if (Body2D* body = setup_.col->AttachedBody())
        body->SetType(BodyType2D::Dynamic);
}

void TreasureBase::ProcessTriggerEnter2D(CollisionReporter&, Collider2D& collider)
{
    if (SceneObjectTyper::Is(collider, SceneObjectType::Character))
        PickUp();
}

void TreasureBase::ProcessCollisionEnter2D(CollisionReporter& reporter, const Collision2D& collisionInfo)
{
    // After the release touches arrive as collisions instead of trigger entries, so they are
    // passed on to the same check.
    ProcessTriggerEnter2D(reporter, collisionInfo.other);
}

void TreasureBase::OnCreate()
{
    shine_ = ui::PlayKeptEffect("VFX_Gold_items_shine_idle", setup_.vfxAnchor);
}

void TreasureBase::OnEnable()
{
    StartRoutine(RegisterAtEndOfFrame(this));
}

void TreasureBase::OnDisable()
{
    Updater::Instance().Unregister(this);
}

void TreasureBase::PickUp()
{
    // Keeps a second touch from raising the event and returning the object to the pool again.
    if (std::exchange(isPickedUp_, true))
        return;
    OnPickedUp.Raise(*this);
    Game().Sounds()->Play(SoundsKeys::coins_find);
    if (shine_)
        shine_->Destroy();
    ui::PlayEffectAt("Vfx_Treasure_add", GetTransform().Position());
    PoolableObjectHelper::Restore(GetObject());
}

} // namespace game::level
