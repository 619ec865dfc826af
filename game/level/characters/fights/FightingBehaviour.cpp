/*
 * Keeps a fighter's health and turns each hit into a sound, a bounce, an effect and events.
 * Initialize fills the health first. ApplyDamage stores the new health before it raises events, so
 * handlers read the new value, and the fatal event comes last.
 */
#include "game/level/characters/fights/FightingBehaviour.h"

#include "framework/core/collections/ArrayExtension.h"
#include "game/level/characters/CharacterSounds.h"
#include "game/ui/widgets/Effects.h"
#include "platform/tween/Tweens.h"

namespace game::level {
namespace {

constexpr float BounceDuration = 0.2f;
constexpr float BounceDefaultScale = 1;
constexpr float BounceTargetScale = 1.1f;

} // namespace

void FightingBehaviour::Initialize()
{
    currentHealthPoints_ = setup_.totalHealthPoints;
}

void FightingBehaviour::Deinitialize()
{
    SetIsFighting(false);
    Tweens::Kill(this);
}

void FightingBehaviour::SetIsFighting(bool isFighting)
{
    // Stores the new state and raises the event only on a real change, so repeated calls stay
    // quiet.
    if (std::exchange(isFighting_, isFighting) != isFighting)
        OnFightingStateChanged.Raise(*this);
}

void FightingBehaviour::ApplyDamage(int damagePoints)
{
    if (currentHealthPoints_ <= 0)
        return;
    PlayCharacterSound(ArrayExtension::RandomObject(setup_.punchSounds));
    // Health stops at zero: with 10 points left, a hit of 25 gives 0, not -15.
    currentHealthPoints_ = Clamp(currentHealthPoints_ - damagePoints, 0, setup_.totalHealthPoints);
    Bounce();
    PlayDamageEffect();
    OnHealthPointsChanged.Raise(*this);
    if (currentHealthPoints_ <= 0)
        OnFatalDamageApplied.Raise(*this);
}

void FightingBehaviour::Bounce()
{
    // A new hit cuts off the running bounce and starts again at scale 1: 0.1 s up to 1.1, then 0.1
    // s back.
    Tweens::Kill(this);
    GetTransform().SetLocalScale(Vec3(BounceDefaultScale));
    Tweens::Sequence(this)
        .Append(Tweens::Scale(this, GetTransform(), BounceTargetScale, BounceDuration / 2))
        .Append(Tweens::Scale(this, GetTransform(), BounceDefaultScale, BounceDuration / 2));
}

void FightingBehaviour::PlayDamageEffect()
{
    if (setup_.damageEffectRoot)
        ui::PlayEffectOn("VFX_Fight_Characters", *setup_.damageEffectRoot);
}

} // namespace game::level
