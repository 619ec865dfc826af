/*
 * Turns the authored plans and designs of the builder into catalogue entries: the managers, the
 * scene, the prefabs, the two screens and the decoration icons. Building icons are portraits of
 * the models, wrapped as sprites and collected per plot into the data that the builder manager
 * receives.
 */
#include "content/builder/BuilderTemplates.h"
#include "content/builder/Designs.h"
#include "content/catalogue/Areas.h"
#include "content/catalogue/Catalogue.h"
#include "game/builder/BuilderManager.h"
#include "game/builder/LocationsManager.h"
#include "game/ui/UiScreenType.h"

namespace content {
namespace {

using namespace game::builder;

SpritePtr SkinIcon(const std::string& building, int skin)
{
    // The lambda owns copies of the name and the index, so it doesn't depend on the caller's plot.
    // An index without a skin makes `at` throw.
    const auto model = [=] { return BuildingDesign::Of(building).skins.at(skin).Portrait(); };
    return Sprite::Make(SnapshotTexture(model, BuilderIconStyle()));
}

BuildingInfo Describe(const LocationPlan::Plot& plot)
{
    BuildingInfo info{.premiumIcon = SkinIcon(plot.building, BuilderManager::kPremiumSkinIndex),
                      .levelProgressReward = plot.levelProgressReward};
    // Indices below the premium one are the ordinary skins. The premium icon has its own field and
    // is kept out of this list.
    for (int skin = 0; skin < BuilderManager::kPremiumSkinIndex; ++skin)
        info.skinsIcons.push_back(SkinIcon(plot.building, skin));
    return info;
}

void BuildBuilderManager(SceneObject& root)
{
    auto data = std::make_shared<CommonData>();
    for (const LocationPlan& plan : LocationPlan::All()) {
        // The sequence and the infos are filled from the same plan, so each type in the sequence
        // has its entry.
        data->locationsSequence.push_back(plan.type);
        LocationInfo info;
        for (const LocationPlan::Plot& plot : plan.plots)
            info.buildings.push_back(Describe(plot));
        data->locationInfos.AddStoredEntry(plan.type, std::move(info));
    }
    root.Add<BuilderManager>({.commonData = data});
}

void AddDecorationIcon(Catalogue& catalogue, DecorationType type)
{
    // The portrait shows the last stage, so a design needs at least one stage for the index to
    // exist.
    const auto model = [type] {
        const DecorationDesign& design = DecorationDesign::Of(type);
        return design.Portrait(design.stages.size() - 1);
    };
    catalogue.AddIcon(type, [model] { return SnapshotTexture(model, BuilderIconStyle()); });
}

} // namespace

void AddBuilderContent(Catalogue& catalogue)
{
    catalogue.AddTemplate(SimpleManagerType::Builder, &BuildBuilderManager);
    catalogue.AddManager<LocationsManager>(SimpleManagerType::Locations);
    catalogue.AddScene(CommonSceneType::Builder, &BuildBuilderScene);
    catalogue.AddTemplate(CommonPrefabType::BuilderCharacter, &BuildWorker);
    catalogue.AddTemplate(CommonPrefabType::DecorationCell, &BuildDecorationCell);
    catalogue.AddTemplate(ui::UiScreenType::Builder, &BuildBuilderScreen);
    catalogue.AddTemplate(ui::UiScreenType::Decorator, &BuildDecoratorScreen);
    for (const DecorationType type : EnumValues<DecorationType>())
        if (type != DecorationType::None)
            AddDecorationIcon(catalogue, type);
}

} // namespace content
