/*
 * Passes showing, hiding and effects down from a building through its skins to the single models.
 * A building keeps one skin index: Show uses it to pick the visible container, and the effect
 * calls reach that container alone. Each model picks its effects by size and owns at most one
 * lasting preview effect, while the other effects are started and not kept.
 */
#include "game/builder/scene/Building.h"

#include "game/ui/widgets/Effects.h"

namespace game::builder {
namespace {

struct EffectKeys {
    const char* build;
    const char* preview;
    const char* skinChosen;
};

EffectKeys KeysFor(BuildingEffectSize size)
{
    switch (size) {
    case BuildingEffectSize::S:
        // The size changes the first two effects only; S, M and L share the one for a chosen skin.
        return {"VFX_Building_Get_S", "VFX_Building_Spot_S", "VFX_Building_Get_Skins_L"};
    case BuildingEffectSize::M:
        return {"VFX_Building_Get_M", "VFX_Building_Spot_M", "VFX_Building_Get_Skins_L"};
    case BuildingEffectSize::L:
        return {"VFX_Building_Get_L", "VFX_Building_Spot_L", "VFX_Building_Get_Skins_L"};
    default:
        return {"", "", ""};
    }
}

} // namespace

void BuildingModel::PlayBuildEffect()
{
    ui::PlayEffectAt(KeysFor(effectSize_).build, GetTransform().Position());
}

void BuildingModel::PlayShowEffect()
{
    ui::PlayEffectAt(KeysFor(effectSize_).skinChosen, GetTransform().Position());
}

void BuildingModel::PlayPreviewEffect()
{
    if (previewEffect_)
        return;
    previewEffect_ = ui::PlayKeptEffect(KeysFor(effectSize_).preview, nullptr);
    if (!previewEffect_)
        return;
    previewEffect_->GetTransform().SetPosition(GetTransform().Position());
    // Once the effect is back in the pool it may be somebody else's.
    previewEffect_->OnDestroy = {this, [this](ui::VfxHandler&) { previewEffect_ = nullptr; }};
}

void BuildingModel::StopPreviewEffect()
{
    // The member is emptied before Destroy, so the OnDestroy callback finds nothing left to clear
    // and a second stop does nothing.
    if (const Ref<ui::VfxHandler> effect = std::exchange(previewEffect_, {}))
        effect->GetObject().Destroy();
}

Vec3 BuildingModelsContainer::ModelsPosition() const
{
    // The first model stands for the whole skin; an empty skin falls back on its own transform.
    return setup_.models.empty() ? GetTransform().Position() : setup_.models.front()->GetTransform().Position();
}

void BuildingModelsContainer::Show(bool forced)
{
    for (const Ref<BuildingModel>& model : setup_.models)
        model->Show(forced);
}

void BuildingModelsContainer::ForEachModel(void (BuildingModel::*operation)())
{
    for (const Ref<BuildingModel>& model : setup_.models)
        std::invoke(operation, *model);
}

Vec3 Building::WorldPosition() const
{
    const auto& containers = setup_.buildingContainers;
    return containers.empty() ? GetTransform().Position() : containers.front()->ModelsPosition();
}

void Building::SetCurrentSkinIndex(int index)
{
    // With three skins, 2 is kept, while 3 and -1 both become 0. This changes only the index: the
    // models follow at the next Show.
    currentSkinIndex_ = index >= 0 && index < std::ssize(setup_.buildingContainers) ? index : 0;
}

void Building::Show(bool forced)
{
    for (int index = 0; index < std::ssize(setup_.buildingContainers); ++index) {
        if (index == currentSkinIndex_)
            setup_.buildingContainers[index]->Show(forced);
        else
            setup_.buildingContainers[index]->Hide();
    }
}

// Hides every skin, not just the current one. A preview effect keeps playing, so a caller that
// replaces the plot has to stop it separately.
void Building::Hide()
{
    setup_.premiumVfxRoot->SetActive(false);
    for (const Ref<BuildingModelsContainer>& container : setup_.buildingContainers)
        container->Hide();
}

} // namespace game::builder
