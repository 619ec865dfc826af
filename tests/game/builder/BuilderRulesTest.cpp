/*
 * Checks the builder's bookkeeping through its manager, without opening its screens: prices,
 * levels and their progress, saved skins, and how damaged or missing saves are read. Preferences
 * that stand for an earlier save are written before Start. The second fixture covers the locations
 * of the levels, which have an enumeration of their own, and moves them on by raising the event
 * that ends a level's results.
 */
#include "framework/core/Errors.h"
#include "game/builder/BuilderManager.h"
#include "game/builder/LocationsManager.h"
#include "game/rewards/ResultFlowManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/state/GameStatistics.h"
#include "platform/storage/Preferences.h"
#include "tests/support/StartedGame.h"

using namespace game;
using namespace game::builder;

namespace {

using BuilderRules = tests::StartedGame;

TEST_F(BuilderRules, BuildingAnnouncesItsStepsInOrderAndSavesTheSkin)
{
    Start();
    BuilderManager& builder = *Game().Builder();
    builder.SetCurrencyCount(2);
    EXPECT_FALSE(builder.IsNewBuildingAvailable());
    builder.AddCurrency(2);
    EXPECT_TRUE(builder.IsNewBuildingAvailable());
    builder.SetCurrentLevelProgress(5);

    std::string steps;
    Trackable listener;
    const auto note = [&](const char* what, int value) { steps += fmt::format("{} {}, ", what, value); };
    BuilderManager::OnBuildingUnlockingStarted.Subscribe(&listener,
                                                         [&] { note("at", builder.CurrentBuildingIndex()); });
    builder.OnCurrentProgressChanged.Subscribe(&listener,
                                               [&](auto&) { note("progress", builder.CurrentLevelProgress()); });
    builder.OnCurrentLevelChanged.Subscribe(&listener, [&](auto&) { note("level", builder.CurrentLevel()); });
    builder.OnCurrencyCountChanged.Subscribe(&listener, [&](auto&) { note("stars", builder.CurrencyCount()); });
    BuilderManager::OnBuildingUnlocked.Subscribe(&listener, [&] { note("at", builder.CurrentBuildingIndex()); });

    builder.UnlockCurrentBuilding(3, true);
    // The start is announced with the old index, then progress as 5 + 10 = 15, before level 1
    // takes its 10 out of it. The new level, the price of 3 out of 4 stars and the new index
    // follow in that order.
    EXPECT_EQ(steps, "at 0, progress 15, level 2, stars 1, at 1, ");
    EXPECT_EQ(builder.CurrentLevelProgress(), 5);
    EXPECT_EQ(Preferences::GetString("builder_buildings_skins"), R"({"CharactersHouse":[3,0,0,0,0,0,0]})");
    EXPECT_EQ(Preferences::GetString("builder_buildings_premium_skins"), R"({"CharactersHouse":[0]})");
}

TEST_F(BuilderRules, ASavedCountBeyondTheLocationLeavesItsLastBuildingToBuild)
{
    Preferences::SetInt("unlocked_buildings_count", 99);
    Start();
    // The first location has seven buildings, so 99 is cut to the last index.
    EXPECT_EQ(Game().Builder()->CurrentBuildingIndex(), 6);
}

TEST_F(BuilderRules, ASavedListOfSkinsTooShortForTheBuildingGrowsToHoldIt)
{
    Preferences::SetString("builder_buildings_skins", R"({"CharactersHouse":[1]})");
    Preferences::SetInt("unlocked_buildings_count", 3);
    Start();
    Game().Builder()->UnlockCurrentBuilding(2, false);
    // Building 3 lies past the end of the saved list, so 1 and 2 get skin 0, and the list grows to
    // the location's full seven.
    EXPECT_EQ(Preferences::GetString("builder_buildings_skins"), R"({"CharactersHouse":[1,0,0,2,0,0,0]})");
}

TEST_F(BuilderRules, DamagedCountsStillLeadOn)
{
    Preferences::SetInt("builder_currency_count", std::numeric_limits<int>::max());
    Preferences::SetInt("builder_current_level", -40);
    Preferences::SetInt("builder_current_level_progress", -5000);
    Preferences::SetString("builder_decoration_stages", R"({"Crow":-7})");
    Start();
    BuilderManager& builder = *Game().Builder();
    // Three more than the largest int must not wrap round to a negative balance, which could pay
    // for nothing.
    builder.AddCurrency(3);
    EXPECT_TRUE(builder.IsNewBuildingAvailable());
    // Level 1 takes 10 points, so this reaches level 2 when the damaged level and progress count
    // as 1 and 0.
    builder.AddLevelProgress(10);
    EXPECT_EQ(builder.CurrentLevel(), 2);
    // Crow has a single stage, which one upgrade completes if the saved -7 counts as 0.
    builder.UpgradeDecoration(DecorationType::Crow);
    EXPECT_TRUE(builder.IsDecorationFullyUpgraded(DecorationType::Crow));
}

TEST_F(BuilderRules, TheBuildingsAloneUnlockEveryDecoration)
{
    Start();
    BuilderManager& builder = *Game().Builder();
    builder.UnlockAllBuildings(false);
    EXPECT_EQ(builder.TotalUnlockedBuildingsCount(), 17);
    // The first building costs 3, the other six of its location 5 each, and the ten of the second
    // location 9 each. Unlocking does not ask whether the stars are there, so the balance goes
    // below zero.
    EXPECT_EQ(builder.CurrencyCount(), -(3 + 6 * 5 + 10 * 9));
    EXPECT_EQ(builder.CurrentLocation(), LocationType::None);
    EXPECT_EQ(Preferences::GetString("unlocked_locations"), "[1,2]");
    builder.SetCurrencyCount(100);
    EXPECT_FALSE(builder.IsNewBuildingAvailable());

    for (const auto& [type, info] : builder.DecorationInfos())
        EXPECT_GE(builder.CurrentLevel(), info.unlockLevel) << EnumName(type);
    EXPECT_TRUE(builder.IsAvailableFreeDecorations());
    builder.UnlockAllDecorations();
    EXPECT_FALSE(builder.IsAvailableFreeDecorations());
    EXPECT_EQ(builder.GetDecorationStage(DecorationType::Swing), 2);
}

TEST_F(BuilderRules, WithEverythingBuiltNoLocationIsCurrentAndTheLevelIsReckonedFromWhatIsBuilt)
{
    Start();
    BuilderManager& builder = *Game().Builder();
    builder.UnlockAllBuildings(false);
    const std::pair reached{builder.CurrentLevel(), builder.CurrentLevelProgress()};
    EXPECT_THROW(builder.CurrentLocationInfo(), framework::core::KeyNotFoundError);

    builder.RecalculateAllProgress();
    EXPECT_EQ(std::pair(builder.CurrentLevel(), builder.CurrentLevelProgress()), reached);
}

TEST_F(BuilderRules, ASavedListOfBuiltLocationsThatNamesNoneCountsTheRealOnes)
{
    // With both locations built the list reads [1,2], so 0 names neither and adds no buildings to
    // the 7 of location 1.
    Preferences::SetString("unlocked_locations", "[0,1]");
    Start();
    BuilderManager& builder = *Game().Builder();
    EXPECT_EQ(builder.TotalUnlockedBuildingsCount(), 7);
    EXPECT_EQ(builder.CurrentLocation(), LocationType::Beach);
}

TEST_F(BuilderRules, OneCallGainsOneLevelAndLostProgressIsRepairedOnce)
{
    Preferences::SetInt("unlocked_buildings_count", 2);
    Start();
    BuilderManager& builder = *Game().Builder();
    // Two buildings without saved progress are made good at the start: 10 + 15 = 25 points, of
    // which level 1 takes 10.
    EXPECT_EQ(builder.CurrentLevel(), 2);
    EXPECT_EQ(builder.CurrentLevelProgress(), 15);

    // 15 + 1000 less the 60 of level 2 would cover the 105 of level 3 as well, but one call stops
    // after one level.
    builder.AddLevelProgress(1000);
    EXPECT_EQ(builder.CurrentLevel(), 3);
    builder.SetCurrentLevel(40);
    EXPECT_EQ(builder.TotalProgressForNextLevel(), 660);

    builder.SetCurrentLevel(1);
    builder.SetCurrentLevelProgress(0);
    // The state looks like lost progress again, yet a second Initialize leaves it alone, as the
    // repair has been made.
    builder.Initialize();
    EXPECT_EQ(builder.CurrentLevel(), 1);
}

class LevelLocations : public tests::StartedGame {
protected:
    static const level::LocationInfo& ArriveAt(int levelNumber)
    {
        // The number comes first, because the event makes the manager choose the location for the
        // current level.
        GameStats().SetCurrentLevel(levelNumber);
        Game().ResultFlow()->OnProcessFinished.Raise();
        return *Game().Locations()->CurrentLocationInfo();
    }
};

TEST_F(LevelLocations, ThePaletteTurnsEveryFifthLevelAndABonusLevelIsABank)
{
    Start();
    const auto prison = LocationsManager::GetLocationData(level::LocationType::Prison);
    const auto bank = LocationsManager::GetLocationData(level::LocationType::Bank);
    const auto palette = [&](int index) {
        return LocationsManager::GetColorSchemeOfType(prison->colorSchemes.at(index));
    };

    EXPECT_EQ(ArriveAt(5).colorScheme, palette(0));
    EXPECT_EQ(ArriveAt(6).colorScheme, palette(1));
    // Level 10 borrows the bank's model but keeps the prison's icon, and it does not count as a
    // change of palette: the changes are at 6 and 11.
    const level::LocationInfo bonus = ArriveAt(10);
    EXPECT_EQ(bonus.prisonModelPrefab, bank->prisonModelPrefab);
    EXPECT_EQ(bonus.icon, prison->icon);
    EXPECT_EQ(Game().Locations()->LastColorSchemeChangeLevel(), 6);
    EXPECT_EQ(ArriveAt(11).colorScheme, palette(2));
}

TEST_F(LevelLocations, EachNewRunOfLevelsMovesOnAndWrapsAround)
{
    Start();
    using enum level::LocationType;
    int levelNumber = 1;
    for (const level::LocationType expected : {Area51, Bank, Castle, Prison}) {
        const auto data = LocationsManager::GetLocationData(expected);
        // Asked before arriving, while it is still the next one. Steps of 15 arrive at levels 16,
        // 31, 46 and 61, and the last of them leads back to Prison, where the first levels are.
        EXPECT_EQ(Game().Locations()->NextLocationInfo()->icon, data->icon);
        EXPECT_EQ(ArriveAt(levelNumber += 15).icon, data->icon);
        EXPECT_EQ(Game().Locations()->CurrentColorSchemeType(), data->DefaultColorScheme());
    }
}

} // namespace
