/*
 * Drives a drill forward with a steady force while its nose cuts the ground at intervals and
 * breaks obstacles it hits. Activating the drill lights the base class's fuse and then starts the
 * nose, which registers itself for fixed updates. Destroying the drill stops the nose again.
 */
#include "game/level/objects/explosives/Drill.h"

#include "game/level/objects/SceneObjectTyper.h"
#include "game/level/objects/explosives/CutGround.h"
#include "game/level/objects/obstacles/BaseObstacle.h"
#include "game/shell/developer/CustomDevContent.h"
#include "game/shell/tuning/GameConfig.h"
#include "game/ui/widgets/Effects.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/physics2d/Body2D.h"

namespace game::level {

void DrillEnd::Activate()
{
    setup_.collider->SetEnabled(true);
    isMoving_ = true;
    Updater::Instance().Register(this);
}

void DrillEnd::Deactivate()
{
    isMoving_ = false;
    Updater::Instance().Unregister(this);
}

void DrillEnd::CustomFixedUpdate(float fixedDeltaTime)
{
    timeSinceCut_ += fixedDeltaTime;
    // Time adds up over the fixed steps: at 0.5 seconds a cut and 0.02 a step, a cut comes about
    // every 25 steps. The first one also waits a full interval.
    if (!isMoving_ || timeSinceCut_ < setup_.timingForCutting)
        return;
    timeSinceCut_ = 0;
    CutGround(GetTransform().Position(), GetTransform().LocalScale().y);
}

void DrillEnd::ProcessCollisionEnter2D(CollisionReporter&, const Collision2D& collisionInfo)
{
    if (!SceneObjectTyper::Is(collisionInfo.other, SceneObjectType::Obstacle))
        return;
    if (auto* obstacle = collisionInfo.other.GetObject().Get<BaseObstacle>())
        obstacle->Kill(GetTransform().Position(), GameConfig::Instance().DrillDeathRadius());
}

void Drill::BombActivate()
{
    // The check comes before the base call, which sets the flag; after it, the nose and the
    // animation would never start.
    if (IsActivated())
        return;
    DetonatingObject::BombActivate();
    setup_.noseCollider->Activate();
    if (setup_.animation)
        setup_.animation->Play();
}

void Drill::BombDetonate()
{
    DetonatingObject::BombDetonate();
    if (CustomDevContent::IsParticlesEnabled())
        ui::PlayEffectAt("Vfx_Bomb", GetTransform().Position());
}

void Drill::OnDestroy()
{
    DetonatingObject::OnDestroy();
    // The nose is a separate component and may be destroyed before the drill, hence the check.
    if (setup_.noseCollider)
        setup_.noseCollider->Deactivate();
}

void Drill::OnFixedUpdate()
{
    // In every step, not every frame: how far it gets must not depend on the frame rate.
    if (Body2D* body = IsActivated() ? Body() : nullptr)
        body->AddForce(GetTransform().Up() * setup_.drillPower);
}

} // namespace game::level
