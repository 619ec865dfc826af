/*
 * Binds the shared shop logic to character skins. Opened skins are saved under their own
 * preference key, bans and prices come from the tuning data, and the skin in use is kept in the
 * game statistics.
 */
#include "game/rewards/shop/CharacterSkinsShopManager.h"

#include "framework/core/debug/CustomDebug.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/state/GamePrefs.h"
#include "game/shell/state/GameStatistics.h"
#include "game/shell/tuning/AbTestData.h"

namespace game::rewards {

CharacterSkinsShopManager::CharacterSkinsShopManager(Setup setup)
    : ItemsShopManager(std::move(setup), GamePrefs::OpenedCharacterSkins)
{}

const CharacterSkinsShopManager::Items& CharacterSkinsShopManager::BannedItems() const
{
    return AbTestData::Instance().bannedCharacterSkins;
}

const CharacterSkinsShopManager::PriceTable& CharacterSkinsShopManager::ItemsPrices() const
{
    return AbTestData::Instance().characterSkinPrices;
}

void CharacterSkinsShopManager::UnlockItem(CharacterSkinType item)
{
    // Selecting the skin and raising the unlock event happen inside this call, so listeners run
    // before the sound is played and the counts are logged.
    ItemsShopManager::UnlockItem(item);
    // Also plays for a skin that was already open, because the base method does not report whether
    // anything changed.
    Game().Sounds()->Play(SoundsKeys::skin_change);
    CustomDebug::LogFormat("Character skin unlocked: {0}. Opened items count: {1}. Closed items: {2}.", item,
                           OpenedItems().size(), ClosedItems().size());
}

void CharacterSkinsShopManager::SelectItem(CharacterSkinType item)
{
    GameStats().SetCurrentCharacterSkinType(item);
}

bool CharacterSkinsShopManager::IsCurrentItem(CharacterSkinType item) const
{
    return item == GameStats().CurrentCharacterSkinType();
}

// Used for the first saved list, and again when a damaged one is repaired.
CharacterSkinsShopManager::Items CharacterSkinsShopManager::GenerateOpenedItems() const
{
    return {GameStatistics::DefaultCharacterSkinType};
}

} // namespace game::rewards
