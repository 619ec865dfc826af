#include "content/catalogue/Areas.h"
#include "content/catalogue/Catalogue.h"
#include "content/catalogue/DataTables.h"
#include "game/rewards/chests/ChestsManager.h"
#include "game/rewards/shop/ShopManager.h"

namespace content {
namespace {

using namespace game::rewards;

void BuildShopManager(SceneObject& root)
{
    // The hub takes the first manager on the root, so the two kinds of item sit on children.
    const DataNode file = DataNode::Load("settings/Rarenesses.json");
    auto& cars = root.AddChild("Cars").Add<CarsShopManager>(
        {.rarenesses = ReadTable<CarSkinType, ShopItemRareness>(file["cars"])});
    auto& skins = root.AddChild("CharacterSkins")
                      .Add<CharacterSkinsShopManager>(
                          {.rarenesses = ReadTable<CharacterSkinType, ShopItemRareness>(file["characterSkins"])});
    root.Add<ShopManager>({.carsShopManager = &cars, .characterSkinsShopManager = &skins});
}

} // namespace

void AddRewardsContent(Catalogue& catalogue)
{
    catalogue.AddTemplate(SimpleManagerType::Shop, &BuildShopManager);
    catalogue.AddManager<ChestsManager>(SimpleManagerType::Chests);
}

} // namespace content
