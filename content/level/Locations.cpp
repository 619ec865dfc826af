/*
 * Registers the palettes and locations that levels are dressed in. `AddLocations` enters a loader
 * for each enum value except `None`, and the loader looks up its entry in a scenery file by the
 * value's name, so the enum and the file must spell names alike. A location refers to its palettes
 * by type and holds templates for its prison and skyline, which are built from that same type.
 */
#include "content/level/Locations.h"

#include "content/catalogue/Catalogue.h"
#include "content/level/Prisons.h"
#include "content/level/Skylines.h"
#include "game/level/dressing/LocationData.h"
#include "platform/storage/DataNode.h"

namespace content {
namespace {

using level::CustomColorSchemeType;
using level::LocationType;

NAMED_ENUM(Masonry, Bricks, Plates, Rock);

MaterialPtr MasonryMaterial(Masonry masonry)
{
    // Indexed by the value of `Masonry`, so both lists must keep the same order. `at` throws if a
    // value has no pattern here.
    constexpr std::array kPatterns{SurfacePattern::Bricks, SurfacePattern::Plates, SurfacePattern::Rock};
    return Material::Patterned(kPatterns.at(static_cast<size_t>(masonry)));
}

std::shared_ptr<Asset> LoadPalette(CustomColorSchemeType type)
{
    const DataNode data = DataNode::Load("scenery/palettes.json")[EnumName(type)];
    const auto scheme = std::make_shared<level::CustomColorScheme>();
    scheme->groundColor = data["ground"].As<Color>();
    scheme->turfColor = data["turf"].As<Color>();
    scheme->prisonColor = data["prison"].As<Color>();
    scheme->groundBackgroundColor = data["groundBackground"].As<Color>();
    scheme->topBackgroundColor = data["topBackground"].As<Color>();
    scheme->backgroundTileColor = data["backgroundTile"].As<Color>();
    scheme->dynamicObstaclesColor = data["dynamicObstacles"].As<Color>();
    scheme->staticObstaclesColor = data["staticObstacles"].As<Color>();
    scheme->spikesColor = data["spikes"].As<Color>();
    scheme->laddersColor = data["ladders"].As<Color>();
    scheme->cameraColor = data["camera"].As<Color>();
    scheme->prisonMaterial = MasonryMaterial(data["masonry"].As<Masonry>());
    scheme->tileMaterial = Material::Unlit();
    scheme->groundMaterial = Material::Patterned(SurfacePattern::Soil);
    // Needs `staticObstaclesColor` to be set already, as the road is a shade of it.
    scheme->resultScreenRoadMaterial = Material::Lit(scheme->staticObstaclesColor.Shaded(0.75f));
    return scheme;
}

std::shared_ptr<Asset> LoadLocation(LocationType type)
{
    // In a level the scenery has to fit between the back wall and the sky.
    constexpr float kLevelDepth = 0.6f;
    constexpr float kResultSceneDepth = 3;

    const DataNode data = DataNode::Load("scenery/locations.json")[EnumName(type)];
    const auto location = std::make_shared<level::LocationData>();
    // The lambdas copy `type`, since the templates outlive this call.
    location->prisonModelPrefab =
        MakeTemplate("PrisonModel", [type](SceneObject& root) { BuildPrisonModel(root, type); });
    // The level and the result scene share one builder and differ only in depth, 0.6 against 3, so
    // a change to the skyline shows in both.
    location->levelTilePrefab =
        MakeTemplate("LevelTile", [type](SceneObject& root) { BuildSkylineTile(root, type, kLevelDepth); });
    location->resultSceneTilePrefab =
        MakeTemplate("ResultSceneTile", [type](SceneObject& root) { BuildSkylineTile(root, type, kResultSceneDepth); });
    // Only the types are stored here; the palettes themselves have records of their own.
    location->colorSchemes = data["palettes"].As<std::vector<CustomColorSchemeType>>();
    location->icon = Sprite::Load(data["icon"].As<std::string>());
    return location;
}

} // namespace

void AddLocations(Catalogue& catalogue)
{
    // `None` stands for no palette, so no loader is entered for it.
    for (const auto type : EnumValues<CustomColorSchemeType>())
        if (type != CustomColorSchemeType::None)
            catalogue.AddRecord(type, [type] { return LoadPalette(type); });
    for (const auto type : EnumValues<LocationType>())
        if (type != LocationType::None)
            catalogue.AddRecord(type, [type] { return LoadLocation(type); });
}

} // namespace content
