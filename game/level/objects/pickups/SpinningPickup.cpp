/*
 * Spins a pickup and looks for characters in two ways, by a circle tested on every update and by
 * trigger contacts. Both lead to PickUp, which lets the derived class collect, plays the sound and
 * effect and returns the object to the pool. The updater drives the spin and the circle test from
 * creation to destruction.
 */
#include "game/level/objects/pickups/SpinningPickup.h"

#include "game/level/objects/SceneObjectTyper.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/objects/PoolableObjectHelper.h"
#include "game/ui/widgets/Effects.h"
#include "platform/physics2d/Physics2D.h"

namespace game::level {

void SpinningPickup::CustomUpdate(float deltaTime)
{
    Transform& spinning = *setup_.rotateRoot;
    spinning.SetLocalRotation(glm::normalize(spinning.LocalRotation() * FromEuler(setup_.rotateVector * deltaTime)));

    const auto isCharacter = [](const Collider2D* collider) {
        return SceneObjectTyper::Is(*collider, SceneObjectType::Character);
    };
    const Vec2 center = Vec2(GetTransform().Position()) + setup_.offset;
    // Finds a character even when no trigger contact is reported.
    if (std::ranges::any_of(Physics2D::OverlapCircle(center, setup_.radius), isCharacter))
        PickUp();
}

void SpinningPickup::ProcessTriggerEnter2D(CollisionReporter&, Collider2D& collider)
{
    if (SceneObjectTyper::Is(collider, SceneObjectType::Character))
        PickUp();
}

void SpinningPickup::OnCreate()
{
    idleVfx_ = ui::PlayKeptEffect("VFX_Gold_shine_idle", setup_.vfxAnchor);
    Updater::Instance().Register(this);
}

void SpinningPickup::OnDestroy()
{
    Updater::Instance().Unregister(this);
}

void SpinningPickup::PickUp()
{
    // The circle and the trigger can both report the same character, so the flag is set before
    // anything is counted.
    if (std::exchange(isPickedUp_, true))
        return;
    Collect();
    if (idleVfx_)
        idleVfx_->Destroy();
    Game().Sounds()->Play(SoundsKeys::coins_find);
    ui::PlayEffectAt("VFX_Gold_get", setup_.vfxAnchor->Position());
    // Comes last, since the steps above still use the object's effect and anchor.
    PoolableObjectHelper::Restore(GetObject());
}

} // namespace game::level
