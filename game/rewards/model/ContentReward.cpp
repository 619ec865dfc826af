/*
 * Builds the three kinds of prize a screen can present. Each constructor fixes what the getters
 * will return, and `Give` later writes to the statistics or the shop. A prize does not remember
 * having been given, so its holder must call `Give` once: a second call on coins credits them
 * again.
 */
#include "game/rewards/model/ContentReward.h"

#include "game/rewards/shop/ShopManager.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/state/GameStatistics.h"

namespace game::rewards {

SoftCurrencyReward::SoftCurrencyReward(int currencyCount) : currencyCount_(currencyCount)
{
    SetHeaderText("Gold\nAcquired!");
    SetIcon(ContentStorage::Instance().IconByType(CommonIconType::SoftCurrencyLarge));
    // For 250 coins the name reads "+250". Rareness is not set here, so it stays `None`.
    SetName(fmt::format("+{}", currencyCount));
}

void SoftCurrencyReward::Give()
{
    GameStats().AddSoftCurrency(currencyCount_, true);
}

SkinReward::SkinReward(CharacterSkinType skinType) : skinType_(skinType)
{
    SetHeaderText("New prisoner\nunlocked!");
    SetIcon(ContentStorage::Instance().IconByType(skinType));
    SetRareness(Game().Shop()->CharacterSkinsShop().GetRareness(skinType));
}

void SkinReward::Give()
{
    Game().Shop()->CharacterSkinsShop().UnlockItem(skinType_);
}

CarReward::CarReward(CarSkinType skinType) : skinType_(skinType)
{
    SetHeaderText("New car\nunlocked!");
    SetIcon(ContentStorage::Instance().IconByType(skinType));
    SetRareness(Game().Shop()->CarsShop().GetRareness(skinType));
}

void CarReward::Give()
{
    Game().Shop()->CarsShop().UnlockItem(skinType_);
}

} // namespace game::rewards
