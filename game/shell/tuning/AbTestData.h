#pragma once

#include "framework/core/abtest/IAbTestData.h"
#include "game/Vocabulary.h"
#include "game/builder/BuilderTypes.h"
#include "game/builder/DecorationInfo.h"
#include "game/level/LevelTypes.h"
#include "game/rewards/CarSkinType.h"
#include "game/rewards/CharacterSkinType.h"
#include "game/rewards/shop/ShopItemPrice.h"
#include "game/shell/utilities/Singleton.h"
#include "platform/core/OrderedMap.h"

#include <vector>

namespace game::shell {

/// The tuning of the game's progression and economy. Nothing changes a value while the game runs.
class AbTestData final : public Singleton<AbTestData>, public IAbTestData {
public:
    AbTestData();

    // The order of levels. Positions count from 1 within the cycle of `levelsCountBetweenLocations` levels.
    int levelsCountBetweenLocations = 15;
    int levelsCountBetweenColorSchemes = 5;
    int firstLevelForShowBonusLevel = 10;
    int bonusLevelFrequency = 10;
    int firstLevelForShowShopLevel = 5;
    int shopLevelFrequency = 10;
    std::vector<level::CommonLevelType> commonLevelsSequence;
    std::vector<level::BonusLevelType> bonusLevelsSequence;
    std::vector<level::ShopLevelType> shopLevelsSequence;

    // How many prisoners a level starts with. A level without an entry takes the last one.
    OrderedMap<level::CommonLevelType, int> charactersCountForCommonLevel;
    OrderedMap<level::BonusLevelType, int> charactersCountForBonusLevel;
    OrderedMap<level::ShopLevelType, int> charactersCountForShopLevel;

    // Inside a level
    float characterMaxMovementSpeed = 10;
    float characterMovementForce = 130;
    float characterClimbSpeed = 10;
    bool allowSpawnPolicemans = true;
    bool isAnimatedDiggingEnabled = false;

    // The builder
    /// In stars, by the number of buildings already built in the location.
    OrderedMap<builder::LocationType, std::vector<int>> builderBuildingsCosts;
    /// The progress needed to leave each level; the last entry holds from there on.
    std::vector<int> builderLevelUpProgress;
    std::vector<builder::DecorationType> decorationsSequence;
    OrderedMap<builder::DecorationType, builder::DecorationInfo> decorationInfos;

    // When offers are queued
    int levelNumberShowRateUs = 2;
    int resultDecoratorFirstShowBuildingsCount = 4;
    int resultDecoratorShowingFrequency = 4;
    int levelNumberForShowSingleChest = 4;
    int singleChestShowingFrequency = 10;

    // Chests
    bool shouldShowInterAfterSingleChestScreen = true;
    bool shouldShowInterAfterMultipleChestsScreen = true;
    bool shouldShowInterOnChestTap = true;
    bool isFirstSingleChestFree = false;
    /// Which chest, in order of opening, holds the player's very first best prize.
    int firstBestPrizeChestNumber = 4;
    /// After that: the chance in percent that the n-th chest opened holds it.
    OrderedMap<int, int> chestBestPrizePercentage;

    // Shops. The shops know exactly the priced items; banned ones are never offered or given.
    OrderedMap<rewards::CarSkinType, rewards::ShopItemPrice> carPrices;
    std::vector<rewards::CarSkinType> bannedCars;
    OrderedMap<rewards::CharacterSkinType, rewards::ShopItemPrice> characterSkinPrices;
    std::vector<rewards::CharacterSkinType> bannedCharacterSkins;
    int ShopGiftCoinsAmount = 500;

    // The gallery
    /// Seconds.
    int collectionRvButtonCooldown = 4 * 60 * 60;
    int collectionFreeCoinsReward = 300;

    // The roulette
    float freeRouletteSpinSeconds = 12 * 60 * 60;
    int firstLevelForShowRoulette = 5;
    /// The most prisoner skins and cars on one wheel.
    int charactersSkinsCount = 2;
    int carsSkinsCount = 2;

private:
    void FillLevels();
    void FillBuilder();
    void FillCars();
    void FillCharacterSkins();
};

} // namespace game::shell
