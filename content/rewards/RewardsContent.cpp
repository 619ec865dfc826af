/*
 * Registers the reward managers, screens, item popup and no-money announcer with the catalogue,
 * keyed by enum value. Most entries are builder functions that take a root object, while the
 * chests manager is registered by its type alone. The shop manager has a builder because it needs
 * rareness tables and two child managers before it can be set up.
 */
#include "content/catalogue/Areas.h"
#include "content/catalogue/Catalogue.h"
#include "content/catalogue/DataTables.h"
#include "content/rewards/RewardTemplates.h"
#include "game/rewards/chests/ChestsManager.h"
#include "game/rewards/shop/ShopManager.h"
#include "game/ui/UiPopupType.h"
#include "game/ui/UiScreenType.h"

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
    // Comes last because it is given the addresses of the two managers above. They sit on children
    // of the same root.
    root.Add<ShopManager>({.carsShopManager = &cars, .characterSkinsShopManager = &skins});
}

} // namespace

void AddRewardsContent(Catalogue& catalogue)
{
    // The tables are read inside the builder, so registering it loads no settings.
    catalogue.AddTemplate(SimpleManagerType::Shop, &BuildShopManager);
    catalogue.AddManager<ChestsManager>(SimpleManagerType::Chests);

    catalogue.AddTemplate(ui::UiScreenType::MultipleChests, BuildMultipleChestsScreen);
    catalogue.AddTemplate(ui::UiScreenType::SingleChest, BuildSingleChestScreen);
    catalogue.AddTemplate(ui::UiScreenType::Roulette, BuildRouletteScreen);
    catalogue.AddTemplate(ui::UiScreenType::Shop, BuildShopScreen);
    catalogue.AddTemplate(ui::UiScreenType::Collection, BuildCollectionScreen);
    catalogue.AddTemplate(ui::UiPopupType::NewItem, BuildNewItemPopup);
    catalogue.AddTemplate(CommonPrefabType::ShopItemNoMoneyAnnouncer, BuildNoMoneyAnnouncer);
}

} // namespace content
