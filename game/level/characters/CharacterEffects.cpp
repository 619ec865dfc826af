#include "game/level/characters/CharacterEffects.h"

#include "game/level/characters/BaseCharacter.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/developer/CustomDevContent.h"
#include "game/shell/objects/ObjectCreator.h"
#include "game/shell/tuning/GameConfig.h"
#include "game/ui/widgets/Effects.h"
#include "game/ui/widgets/VfxHandler.h"

namespace game::level {
namespace {

ui::VfxHandler* CreateKept(std::string_view key, Transform* anchor)
{
    if (!CustomDevContent::IsParticlesEnabled())
        return nullptr;
    return ObjectCreator::CreatVfx(ContentStorage::Instance().FXByKey(key), anchor);
}

void PlayAt(const std::string& key, Vec3 position)
{
    if (CustomDevContent::IsParticlesEnabled())
        ui::PlayEffectAt(key, position);
}

void SetPlaying(ui::VfxHandler& effect, bool isPlaying)
{
    if (isPlaying && CustomDevContent::IsParticlesEnabled()) {
        effect.Play();
    } else {
        effect.Stop();
        effect.Clear();
    }
}

} // namespace

void CharacterEffects::PlaySleepEffect()
{
    if (!sleepEffect_ && CustomDevContent::IsParticlesEnabled())
        sleepEffect_ = ui::PlayEffectOn("VFX_Cannon_sleep_idle", *setup_.sleepEffectAnchor);
}

void CharacterEffects::DestroySleepEffect()
{
    if (ui::VfxHandler* effect = std::exchange(sleepEffect_, nullptr))
        effect->GetObject().Destroy();
}

void CharacterEffects::CreateRunEffect()
{
    runEffect_ = CreateKept("VFX_Dust_Characters", setup_.runEffectRoot);
    UpdateRunEffect();
}

void CharacterEffects::UpdateRunEffect()
{
    if (runEffect_)
        SetPlaying(*runEffect_, character_.IsGrounded());
}

void CharacterEffects::CreateFallEffect()
{
    fallEffect_ = CreateKept("VFX_Trail_Characters", setup_.trailEffectRoot);
    UpdateFallEffect();
}

void CharacterEffects::UpdateFallEffect()
{
    if (!fallEffect_)
        return;
    const bool isShown = character_.IsFalling() && character_.IsActivated() && character_.IsMoveAllowed() &&
                         character_.Speed() > GameConfig::Instance().MinSpeedForFallEffect();
    fallEffect_->GetObject().SetActive(isShown);
    SetPlaying(*fallEffect_, isShown);
}

void CharacterEffects::PlayStandUpEffect() const
{
    PlayAt("Vfx_CharacterAdd", setup_.standUpEffectAnchor->Position());
}

void CharacterEffects::PlayGroundedEffect() const
{
    PlayAt("VFX_Buddy_Customization_Bottom", character_.Position());
}

void CharacterEffects::PlayDeathEffect(bool isAcid) const
{
    PlayAt(isAcid ? "VFX_Water_acid_death" : "VFX_Fight_Characters_Blood", character_.Position());
}

} // namespace game::level
