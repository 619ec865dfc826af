/*
 * Blows tagged bodies upward from the fan's base. While enabled, the fan is registered with the
 * Updater, and its fixed update sweeps the base collider up through the zone and hands what it
 * hits to TriggerStay. That applies the force only to riders with an open line down to the base.
 * The hit lists are members reused from step to step.
 */
#include "game/level/objects/devices/Fan.h"

#include "game/level/characters/DirectableCharacter.h"
#include "game/level/objects/SceneObjectTyper.h"
#include "game/shell/developer/CustomDevContent.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/state/GameStatistics.h"
#include "game/ui/widgets/Effects.h"
#include "platform/physics2d/Body2D.h"
#include "platform/scene/SceneObject.h"

namespace game::level {
namespace {

constexpr int kMaxRayHits = 10;
constexpr float kSidewaysShare = 0.1f;

bool RidesTheWind(SceneObjectType type)
{
    return type == SceneObjectType::Character || type == SceneObjectType::DetonatingObject ||
           type == SceneObjectType::Treasure;
}

} // namespace

void Fan::CustomFixedUpdate(float)
{
    const BoxCollider2D& zone = *setup_.attachedCollider;
    // A zone 6 high with an offset of 2 gives a sweep of (6 + 2) * 0.5 = 4.
    const float reach = (zone.Size().y + zone.Offset().y) * 0.5f;
    Physics2D::CastCollider(*setup_.fanBaseCollider, kUp, reach, setup_.filter, windHits_);
    for (const Hit2D& hit : windHits_)
        TriggerStay(hit.collider->GetTransform());
    windHits_.clear();
}

void Fan::OnCreate()
{
    if (CustomDevContent::IsParticlesEnabled())
        ui::PlayKeptEffect("VFX_Fan_wind_idle", &GetTransform());
    // The handle is kept because the loop has to be stopped by hand in OnDestroy.
    fanLoopSoundWrapper_ = Game().Sounds()->Play(SoundsKeys::fan_loop, GetTransform().Position());
}

void Fan::OnEnable()
{
    Updater::Instance().Register(this);
}

void Fan::OnDisable()
{
    Updater::Instance().Unregister(this);
}

void Fan::OnDestroy()
{
    if (SoundsManager* sounds = fanLoopSoundWrapper_ ? Game().Sounds() : nullptr)
        sounds->Stop(fanLoopSoundWrapper_);
}

void Fan::TriggerStay(const Transform& transform)
{
    const SceneObjectTyper* tag = SceneObjectTyper::Of(transform);
    auto* body = transform.GetObject().Get<Body2D>();
    // The wind test comes last, so its raycast is spent only on bodies that could be pushed.
    if (!tag || !body || !RidesTheWind(tag->ObjectType()) || !IsInOpenWind(transform.Position()))
        return;
    Vec2 force(0, setup_.force);
    if (auto* character = tag->Target() ? tag->Target()->GetObject().Get<DirectableCharacter>() : nullptr) {
        character->PlayFanJumpSound();
        const float side = character->Direction() == DirectionType::Left ? -1 : 1;
        // Characters also drift the way they face: with a movement force of 200, one facing left
        // gets -20 sideways. Other riders are pushed straight up.
        force.x = side * GameStats().CharacterMovementForce() * kSidewaysShare;
    }
    body->AddForce(force);
}

bool Fan::IsInOpenWind(Vec2 point)
{
    Physics2D::RaycastAll(point, -kUp, Physics2D::kUnlimited, {}, rayHits_, kMaxRayHits);
    for (const Hit2D& hit : rayHits_) {
        // Checked before the tag, so a tag on the base itself can't count as a barrier. The order
        // of the hits decides the result: riders and untagged colliders are passed over, while any
        // other tagged object met before the base shuts off the wind.
        if (hit.collider == setup_.fanBaseCollider)
            return true;
        const SceneObjectTyper* tag = SceneObjectTyper::Of(*hit.collider);
        if (tag && !RidesTheWind(tag->ObjectType()))
            return false;
    }
    // The base was not among the hits, so the point is not above this fan.
    return false;
}

} // namespace game::level
