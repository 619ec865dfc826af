/*
 * Casts a ray each frame, ends the drawn beam at the first thing hit, and kills a character or
 * lights an explosive there. A spark effect made at creation is kept for the radar's whole life
 * and moved to the point of impact.
 */
#include "game/level/objects/hazards/Radar.h"

#include "game/level/characters/BaseCharacter.h"
#include "game/level/objects/SceneObjectTyper.h"
#include "game/level/objects/explosives/DetonatingObject.h"
#include "game/ui/widgets/Effects.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/render/LineRenderer.h"

namespace game::level {

void Radar::OnCreate()
{
    lineRenderer_ = GetObject().Get<LineRenderer>();
    // Both ends start at the origin, so the beam has no length until the first update. That update
    // moves just the far end.
    lineRenderer_->SetPoint(0, GetTransform().Position());
    lineRenderer_->SetPoint(1, GetTransform().Position());
    lazerVfx_ = ui::PlayKeptEffect("Vfx_Lazer", nullptr);
    if (!lazerVfx_)
        return;
    Transform& effect = lazerVfx_->GetTransform();
    effect.SetLocalScale(Vec3(0.5f));
    effect.SetPosition(GetTransform().Position());
}

void Radar::OnUpdate()
{
    const Vec3 origin = GetTransform().Position();
    const Vec3 forward = GetTransform().Forward();
    const auto hit = Physics2D::Raycast(origin, forward, setup_.distance, {setup_.mask});
    // With a distance of 5 and a wall 3 away, the line stops at 3; with nothing in the way it runs
    // the full 5. The hit point is flat, so the depth comes from the origin.
    lineRenderer_->SetPoint(1, hit ? Vec3(hit->point, origin.z) : origin + forward * setup_.distance);
    if (!hit)
        return;
    Strike(*hit->collider);
    if (lazerVfx_) {
        lazerVfx_->GetTransform().SetPosition(Vec3(hit->point, 0));
        lazerVfx_->Play();
    }
}

void Radar::OnDestroy()
{
    if (lazerVfx_)
        lazerVfx_->GetObject().Destroy();
}

void Radar::Strike(const Collider2D& collider)
{
    const SceneObjectTyper* tag = SceneObjectTyper::Of(collider);
    // Something untagged still blocks the beam, since the ray stops at it, but nothing happens to
    // it.
    if (!tag)
        return;
    if (tag->ObjectType() == SceneObjectType::DetonatingObject) {
        // The beam strikes in every frame of contact; repeats do no harm here, because an
        // explosive counts just its first activation.
        if (auto* explosive = tag->TargetAs<DetonatingObject>())
            explosive->BombActivate();
    } else if (tag->ObjectType() == SceneObjectType::Character) {
        if (auto* character = tag->TargetAs<BaseCharacter>())
            character->Kill(0, false);
    }
}

} // namespace game::level
