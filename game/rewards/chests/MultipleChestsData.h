#pragma once

#include "game/rewards/CarSkinType.h"
#include "game/rewards/CharacterSkinType.h"
#include "game/rewards/ChestGiftType.h"

#include <map>
#include <vector>

namespace game::rewards {

/// The whole state of one nine-chests screen. Chests are known by their index.
struct MultipleChestsData {
    ChestGiftType bestRewardType = ChestGiftType::None;
    int bestRewardCoins = 0;
    CarSkinType bestRewardCar = CarSkinType::None;
    CharacterSkinType bestRewardSkin = CharacterSkinType::None;

    /// The ordinary prizes that have not been drawn yet.
    std::vector<int> availableCoinRewards;
    int activeKeysCount = 0;

    /// In order of opening.
    std::vector<int> openedChests;
    std::vector<int> openingStartedChests;

    // What the opened chests held.
    std::map<int, ChestGiftType> giftTypes;
    std::map<int, int> coins;
    std::map<int, CarSkinType> cars;
    std::map<int, CharacterSkinType> skins;
};

} // namespace game::rewards
