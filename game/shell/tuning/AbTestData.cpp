/*
 * Fills the tuning tables when the object is constructed: level order, starting counts, builder
 * costs, decorations, and the prices and bans of cars and skins. The constructor sets the chest
 * chances first and then runs four fill steps. Each step writes members that no other step
 * touches, so their order does not matter. Prices and bans are separate tables, and an item may
 * stand in both.
 */
#include "game/shell/tuning/AbTestData.h"

namespace game::shell {
namespace {

using rewards::ShopItemPrice;
using rewards::ShopItemPriceType;

constexpr ShopItemPrice Coins(int count)
{
    return {ShopItemPriceType::Coins, count};
}

constexpr ShopItemPrice kVideo{ShopItemPriceType::RewardedVideo, 1};
// The type is still Coins, so a check of the type alone cannot tell this from a real price; only
// the count of -1 does. An item marked this way keeps its entry in the price table.
constexpr ShopItemPrice kNotForSale = Coins(-1);

/// The levels from the first one to `last`.
template <class LevelType>
std::vector<LevelType> LevelsUpTo(LevelType last)
{
    // Casts each integer from 0 to `last`, both included, so the enum has to number its levels
    // from 0 without gaps. A last value of 9 gives ten levels, and a last value of 0 gives one.
    std::vector<LevelType> levels;
    for (int number = 0; number <= static_cast<int>(last); ++number)
        levels.push_back(static_cast<LevelType>(number));
    return levels;
}

template <class LevelType>
OrderedMap<LevelType, int> SameCountUpTo(LevelType last, int count)
{
    // One entry per level, each with the same count. To give a single level another count, change
    // its entry after this call, since emplace leaves an existing key as it is.
    OrderedMap<LevelType, int> counts;
    for (const LevelType level : LevelsUpTo(last))
        counts.emplace(level, count);
    return counts;
}

} // namespace

// Keys are chest numbers in order of opening, from 1 to 9. The chance rises in steps of 2, 15 and
// 70 percent and ends at 100, so the table leaves no doubt about the ninth chest.
AbTestData::AbTestData()
    : chestBestPrizePercentage{{1, 2}, {2, 2}, {3, 2}, {4, 15}, {5, 15}, {6, 15}, {7, 70}, {8, 70}, {9, 100}}
{
    FillLevels();
    FillBuilder();
    FillCars();
    FillCharacterSkins();
}

void AbTestData::FillLevels()
{
    // These vectors set the order of play, which here is simply the order of the enum. A different
    // order can be written out by hand without touching the counts below, because those are looked
    // up by level and not by position.
    commonLevelsSequence = LevelsUpTo(level::CommonLevelType::Level_122);
    bonusLevelsSequence = LevelsUpTo(level::BonusLevelType::Level_9);
    shopLevelsSequence = LevelsUpTo(level::ShopLevelType::Level_0);

    // Reaches beyond the end of the common sequence, so lengthening that sequence up to Level_133
    // needs no change here.
    charactersCountForCommonLevel = SameCountUpTo(level::CommonLevelType::Level_133, 1);
    charactersCountForBonusLevel = SameCountUpTo(level::BonusLevelType::Level_9, 4);
    charactersCountForShopLevel = SameCountUpTo(level::ShopLevelType::Level_0, 1);
}

void AbTestData::FillBuilder()
{
    // The index is the number of buildings already standing. The first building of CharactersHouse
    // costs 3 stars and the six after it 5 each, 33 in all; the ten of Beach cost 9 each, 90 in
    // all. Adding a building to a location means adding a cost to its list.
    builderBuildingsCosts = {
        {builder::LocationType::CharactersHouse, {3, 5, 5, 5, 5, 5, 5}},
        {builder::LocationType::Beach, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9}},
    };
    // The first level asks for 10 and the seventh for 660, which also serves every later level.
    builderLevelUpProgress = {10, 60, 105, 360, 450, 570, 660};

    using enum builder::DecorationType;
    // Each decoration listed here has an entry in `decorationInfos`, and a new one needs both.
    // Along this order neither the unlock level nor the reward ever falls: Crow starts at level 1
    // with 1, Swing is at level 3 with 10, and Boombox ends at level 7 with 25.
    decorationsSequence = {Crow,   Bicycle,   Cat,       Postbox,      DogHouse,       Flowers,         Grill,
                           Swing,  Tortoise,  Flamingo,  Buoys,        ChangingCabins, DeadlySituation, Island,
                           Parrot, Cocktails, Submarine, IceCreamCart, Boombox};
    decorationInfos = {
        {DogHouse, {.stagesCount = 2, .unlockLevel = 2, .upgradeReward = 5}},
        {Bicycle, {.stagesCount = 1, .unlockLevel = 1, .upgradeReward = 2}},
        {Cat, {.stagesCount = 1, .unlockLevel = 1, .upgradeReward = 2}},
        {Crow, {.stagesCount = 1, .unlockLevel = 1, .upgradeReward = 1}},
        {Flowers, {.stagesCount = 2, .unlockLevel = 2, .upgradeReward = 5}},
        {Grill, {.stagesCount = 1, .unlockLevel = 3, .upgradeReward = 7}},
        {Postbox, {.stagesCount = 1, .unlockLevel = 2, .upgradeReward = 3}},
        {Swing, {.stagesCount = 2, .unlockLevel = 3, .upgradeReward = 10}},
        {Boombox, {.stagesCount = 1, .unlockLevel = 7, .upgradeReward = 25}},
        {Buoys, {.stagesCount = 1, .unlockLevel = 4, .upgradeReward = 12}},
        {ChangingCabins, {.stagesCount = 2, .unlockLevel = 4, .upgradeReward = 15}},
        {Cocktails, {.stagesCount = 1, .unlockLevel = 5, .upgradeReward = 17}},
        {DeadlySituation, {.stagesCount = 2, .unlockLevel = 4, .upgradeReward = 15}},
        {IceCreamCart, {.stagesCount = 1, .unlockLevel = 6, .upgradeReward = 20}},
        {Island, {.stagesCount = 2, .unlockLevel = 4, .upgradeReward = 15}},
        {Submarine, {.stagesCount = 1, .unlockLevel = 6, .upgradeReward = 20}},
        {Flamingo, {.stagesCount = 1, .unlockLevel = 4, .upgradeReward = 12}},
        {Parrot, {.stagesCount = 1, .unlockLevel = 5, .upgradeReward = 17}},
        {Tortoise, {.stagesCount = 1, .unlockLevel = 4, .upgradeReward = 12}},
    };
}

void AbTestData::FillCars()
{
    using enum rewards::CarSkinType;
    carPrices = {
        {SmallTruck, kNotForSale},  {GarbageTruck, kVideo},      {Ambulance, Coins(2500)}, {HippieCar, Coins(500)},
        {IceCreamVan, Coins(2500)}, {YellowBus, kVideo},         {FireTruck, kVideo},      {HyperTruck, Coins(5000)},
        {JailBusters, Coins(2500)}, {MonsterTruck, Coins(1250)}, {Taxi, Coins(300)},       {MuscleCar, kVideo},
        {GlamorousCar, Coins(500)},
    };
    // Camper has no price either, so lifting the ban alone would not bring it into the shop.
    bannedCars = {Camper};
}

void AbTestData::FillCharacterSkins()
{
    using enum rewards::CharacterSkinType;
    characterSkinPrices = {
        {BlondieGirl, kVideo},
        {BrunetteGirl, Coins(250)},
        {RedheadGirl, Coins(500)},
        {OrangeQueen, kVideo},
        {ColoredQueen, Coins(1000)},
        {StrippedQueen, kVideo},
        {BlueHooligan, Coins(1250)},
        {BlackHooligan, Coins(2500)},
        {RedHooligan, Coins(1250)},
        {RedThief, Coins(250)},
        {OrangeThief, kVideo},
        {PinkThief, Coins(250)},
        {GreenBandit, Coins(250)},
        {GreyBandit, Coins(500)},
        {BlackBandit, Coins(2500)},
        {BlueCop, Coins(1250)},
        {DarkCop, kVideo},
        {LightCop, Coins(250)},
        {OrangeHazmatGuy, Coins(1750)},
        {StrippedHazmatGuy, Coins(1250)},
        {WhiteHazmatGuy, Coins(250)},
        {StarHunter, kVideo},
        {WhiteTrooper, kVideo},
        {RedTrooper, kVideo},
        {NakedZombie, kVideo},
        {DressedZombie, Coins(1250)},
        {OrangeZombie, Coins(2500)},
        {YellowPrisoner, Coins(250)},
        {WhitePrisoner, Coins(250)},
        {OrangePrisoner, Coins(100)},
        {StrippedPrisoner, Coins(250)},
        {MaskedPrisoner, kNotForSale},
        {Alien, kVideo},
        {BlackKiller, Coins(250)},
        {BlueKiller, Coins(1250)},
        {YellowKiller, kVideo},
        {BlackMafia, Coins(250)},
        {GreyMafia, Coins(500)},
        {OcherMafia, Coins(1250)},
        {BlueBiker, Coins(250)},
        {StrippedBiker, kVideo},
        {YellowBiker, Coins(1250)},
        {GreenJoker, kVideo},
        {RedJoker, kVideo},
        {VioletJoker, Coins(500)},
        {PurpleScammer, kVideo},
        {RedScammer, Coins(500)},
        {YellowScammer, Coins(500)},
        {Chemist, kNotForSale},
    };
    // Each skin listed here also has a price above, and the ban overrides it. Of the 49 priced
    // skins 30 are banned, and MaskedPrisoner is not for sale, which leaves 18 to be had for coins
    // or a video. Taking a skin off this list brings its price back into force.
    bannedCharacterSkins = {BlondieGirl,   RedheadGirl,  ColoredQueen,    StrippedQueen,     BlackHooligan,
                            RedHooligan,   RedThief,     OrangeThief,     GreyBandit,        BlackBandit,
                            DarkCop,       LightCop,     OrangeHazmatGuy, StrippedHazmatGuy, RedTrooper,
                            DressedZombie, OrangeZombie, WhitePrisoner,   StrippedPrisoner,  BlackKiller,
                            YellowKiller,  BlackMafia,   GreyMafia,       BlueBiker,         StrippedBiker,
                            GreenJoker,    VioletJoker,  PurpleScammer,   YellowScammer,     Chemist};
}

} // namespace game::shell
