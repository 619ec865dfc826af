/*
 * Adds sight, sound and vibration to the base class's fuse and explosion, and lets a carrier take
 * the bomb over. Activation starts a tint, sparks and a looping hiss, whose handles are kept so
 * that detonation can end them. The timing itself stays with the base class, which calls back into
 * the detonation here.
 */
#include "game/level/objects/explosives/Bomb.h"

#include "game/shell/developer/CustomDevContent.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/feedback/TapticManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/ui/widgets/Effects.h"
#include "platform/physics2d/Body2D.h"
#include "platform/tween/Tweens.h"

namespace game::level {
namespace {

constexpr Color kAboutToBlow{1, 0, 0, 1};

} // namespace

void Bomb::BombActivate()
{
    // The base class ignores repeats by itself, but without this check each repeat would start
    // another tint, spark effect and fuse loop. The flag is set by the base call at the end.
    if (IsActivated())
        return;
    const auto getColor = [this] { return setup_.mr->OwnMaterial().GetColor(Material::kMainColor); };
    const auto setColor = [this](Color color) { setup_.mr->OwnMaterial().SetColor(Material::kMainColor, color); };
    Tweens::Tint(this, getColor, setColor, kAboutToBlow, TimeToDetonate());
    if (CustomDevContent::IsParticlesEnabled())
        sparksEffect_ = ui::PlayEffectOn("VFX_Dynamite_sparks", *setup_.sparksRoot);
    bombFuzeAudioSourceWrapper_ = Game().Sounds()->Play(SoundsKeys::Bomb_fuze_loop);
    DetonatingObject::BombActivate();
}

void Bomb::BombDetonate()
{
    if (ui::VfxHandler* sparks = std::exchange(sparksEffect_, nullptr))
        sparks->Destroy();
    StopFuseSound();
    Game().Sounds()->Play(SoundsKeys::Bomb_explosion);
    if (CustomDevContent::IsParticlesEnabled())
        ui::PlayEffectAt("Vfx_Bomb", setup_.explosionRoot->Position());
    // The base call hands the object back through the pool helper, so the explosion effect reads
    // its position before that.
    DetonatingObject::BombDetonate();
    Game().Taptic()->Play(TapticType::BombExplode);
}

void Bomb::MakeDependent(Transform& ownerTransform, Collider2D*)
{
    // A carried bomb must follow its parent, not physics. With the body gone, the base class also
    // stops checking for ground beneath it.
    if (Body2D* body = Body())
        body->DestroyImmediate();
    // Held out at the carrier's chest, it would hang him from any ledge that it reached over as he fell.
    if (auto* collider = GetObject().Get<Collider2D>())
        collider->SetRestsOnNothing(true);
    Transform& transform = GetTransform();
    transform.SetParent(&ownerTransform);
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalEulerAngles(Vec3(0));
    transform.SetLocalScale(Vec3(1));
}

void Bomb::OnDestroy()
{
    DetonatingObject::OnDestroy();
    StopFuseSound();
}

void Bomb::StopFuseSound()
{
    // Emptying the handle first makes a second call harmless, as when destruction follows
    // detonation. The sound manager may already be gone by then.
    if (const SoundHandle fuse = std::exchange(bombFuzeAudioSourceWrapper_, {}))
        if (SoundsManager* sounds = Game().Sounds())
            sounds->Stop(fuse);
}

} // namespace game::level
