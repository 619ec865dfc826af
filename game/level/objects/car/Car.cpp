/*
 * Swaps the skin model under a car's anchor and manages the smoke attached to that model.
 * ApplySkin clears the old model before creating the new one, which also ends the permanent smoke,
 * so a caller who wants smoke on the new model has to start it again. CarSkinChanger feeds skins
 * from the developer panel into the same path while it is enabled.
 */
#include "game/level/objects/car/Car.h"

#include "framework/core/debug/CustomDebug.h"
#include "game/level/DestroyChildren.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/developer/CustomDevContent.h"
#include "game/shell/objects/ObjectCreator.h"
#include "game/ui/widgets/Effects.h"

namespace game::level {

void Car::ApplySkin(rewards::CarSkinType skinType)
{
    DestroyCurrentModel();
    const TemplatePtr prefab = ContentStorage::Instance().PrefabByType(skinType);
    carModel_ = ObjectCreator::CreateObject<CarModel>(prefab, setup_.modelAnchor);
}

void Car::ApplyEditorSkin(rewards::CarSkinType skinType)
{
    if (skinType == rewards::CarSkinType::None)
        DestroyCurrentModel();
    else
        ApplySkin(skinType);
}

void Car::DestroyCurrentModel()
{
    // The field is cleared as the old model is taken out, so Model() gives null if no new one
    // follows.
    if (const CarModel* model = std::exchange(carModel_, nullptr))
        model->GetObject().Destroy();
    DestroyChildren(*setup_.modelAnchor);
    // It hangs from the model and goes with it.
    smokeEffect_ = nullptr;
}

void Car::PlayPermanentSmokeEffect()
{
    // A running effect makes a repeated call do nothing. Past this check a model is required,
    // since its anchor is used without a test.
    if (!CustomDevContent::IsParticlesEnabled() || smokeEffect_)
        return;
    smokeEffect_ = ui::PlayEffectOn("VFX_NEW_Dust", carModel_->SmokeEffectAnchor());
    // Once back in its pool, the effect may become another car's.
    if (smokeEffect_)
        smokeEffect_->OnDestroy = {this, [this](ui::VfxHandler&) { smokeEffect_ = nullptr; }};
}

void Car::StopPermanentSmokeEffect()
{
    // Clearing the reference first lets PlayPermanentSmokeEffect start a new effect later.
    if (const ui::VfxHandler* smoke = std::exchange(smokeEffect_, nullptr))
        smoke->GetObject().Destroy();
}

void Car::PlaySmokeExplosionEffect()
{
    if (CustomDevContent::IsParticlesEnabled())
        ui::PlayEffectAt("VFX_Dust_tube", carModel_->SmokeEffectAnchor().Position());
}

void CarSkinChanger::ChangeSkin(rewards::CarSkinType skinType)
{
    // None is refused and the present model stays, unlike in ApplyEditorSkin, where None removes
    // it.
    if (skinType == rewards::CarSkinType::None)
        CustomDebug::LogWarning(fmt::format("Can't change car skin type to {0}", skinType));
    else
        setup_.car->ApplySkin(skinType);
}

void CarSkinChanger::OnEnable()
{
    CustomDevContent::OnChangeCarSkinType.Subscribe(this, &CarSkinChanger::ChangeSkin);
}

void CarSkinChanger::OnDisable()
{
    CustomDevContent::OnChangeCarSkinType.UnsubscribeAll(this);
}

} // namespace game::level
