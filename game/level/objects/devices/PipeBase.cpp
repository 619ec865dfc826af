/*
 * Draws a character that touches the pipe's trigger to the anchor while shrinking it, then sets it
 * down at the paired pipe. Entry switches off the character's collider and movement, and the end
 * of the pull switches them back on, so the two steps must stay matched. The pull and the change
 * of size are separate tweens, started together with the same duration.
 */
#include "game/level/objects/devices/PipeBase.h"

#include "game/level/camera/VirtualCamera.h"
#include "game/level/characters/BaseCharacter.h"
#include "game/level/objects/SceneObjectTyper.h"
#include "game/ui/widgets/Effects.h"
#include "platform/tween/Tweens.h"

namespace game::level {
namespace {

constexpr float kSqueezedScale = 0.6f;

/// Plays an effect that `slot` names only for as long as it plays: afterwards its pool may hand it to anybody.
void PlayInto(const Component& owner, Ref<ui::VfxHandler>& slot, const char* key, Transform* anchor)
{
    slot = ui::PlayEffectOn(key, *anchor);
    if (!slot)
        return;
    // Trips can overlap, so a newer effect may already sit in the slot when an older one ends; the
    // comparison keeps the older ending from clearing the newer effect. The slot is captured by
    // reference, so it must be a field of the owner.
    slot->OnDestroy = {&owner, [&slot](ui::VfxHandler& ended) {
                           if (slot == &ended)
                               slot = nullptr;
                       }};
}

} // namespace

void PipeBase::ProcessTriggerEnter2D(CollisionReporter&, Collider2D& collider)
{
    if (!SceneObjectTyper::Is(collider, SceneObjectType::Character))
        return;
    auto* character = SceneObjectTyper::Of(collider)->TargetAs<BaseCharacter>();
    if (!character)
        return;
    PlayInto(*this, insideInteractionVfx_, "VFX_Portal_green_tube_interaction_default", setup_.vfxAnchor);
    // With its collider off, the traveller sets off no further trigger on its way to the anchor.
    collider.SetEnabled(false);
    character->SetIsMoveAllowed(false);
    // The next prisoner usually enters before this trip ends, and must not count as the first too.
    const bool isFirst = std::exchange(firstCharacter_, false);
    if (isFirst)
        OnFirstCharacterTeleporting.Raise(*this, true);
    Pull(collider, *character);
    Squeeze(collider.GetTransform(), isFirst);
}

void PipeBase::OnCreate()
{
    const char* key = setup_.type == TubeType::Outside ? "VFX_Portal_blue_tube_entrance_exit"
                                                       : "VFX_Portal_green_tube_entrance_default";
    idleVfx_ = ui::PlayKeptEffect(key, setup_.vfxAnchor);
    if (setup_.virtualCamera)
        setup_.virtualCamera->GetTransform().SetEulerAngles(Vec3(0));
}

void PipeBase::OnDestroy()
{
    for (ui::VfxHandler* effect : {idleVfx_.Get(), insideInteractionVfx_.Get(), ousideInteractionVfx_.Get()})
        if (effect && !effect->GetObject().IsBeingDestroyed())
            effect->Destroy();
}

void PipeBase::Pull(Collider2D& collider, BaseCharacter& character)
{
    Transform& traveller = collider.GetTransform();
    // The exit gives x and y, while the traveller keeps its own depth.
    const Vec3 exit(Vec2(setup_.exitPoint->GetTransform().Position()), traveller.Position().z);
    // A character that died or vanished during the pull is neither moved to the exit nor released.
    const auto comeOut = [this, exit, collider = Ref(&collider), character = Ref(&character)] {
        if (!character || character->IsDead())
            return;
        collider->GetTransform().SetPosition(exit);
        collider->SetEnabled(true);
        character->SetIsMoveAllowed(true);
        PlayInto(*this, ousideInteractionVfx_, "VFX_Portal_blue_tube_interaction_default",
                 setup_.exitPoint->VfxAnchor());
    };
    Tweens::Move(this, traveller, setup_.anchor->Position(), setup_.movingTime).OnComplete(comeOut);
}

// With a moving time of 0.4, the traveller shrinks for 0.4 seconds, the event goes out with false,
// and then it grows back over 0.2 seconds.
void PipeBase::Squeeze(Transform& traveller, bool isFirst)
{
    const Vec3 fullScale = GetTransform().LocalScale();
    // In a sequence, so that the camera is let go even if the traveller is gone by then.
    Tweens::Sequence(this)
        .Append(Tweens::Scale(this, traveller, fullScale * kSqueezedScale, setup_.movingTime))
        .Call([this, isFirst] {
            if (isFirst)
                OnFirstCharacterTeleporting.Raise(*this, false);
        })
        .Append(Tweens::Scale(this, traveller, fullScale, setup_.movingTime * 0.5f));
}

} // namespace game::level
