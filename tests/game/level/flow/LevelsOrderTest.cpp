/*
 * Checks which level comes next: the cycle of categories, the saved sequences of common and bonus
 * levels, forced jumps and the stars for a result. Saved lists are written to the preferences
 * before Start(), so that the game finds them when it comes up. In those lists the categories are
 * numbers: 1 is common, 2 bonus and 3 shop.
 */
#include "game/level/LevelsOrderManager.h"

#include "game/level/LevelInfo.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/state/GameStatistics.h"
#include "game/shell/tuning/AbTestData.h"
#include "platform/storage/Preferences.h"
#include "tests/support/StartedGame.h"

using namespace game;
using namespace game::level;

namespace {

class LevelsOrder : public tests::StartedGame {
protected:
    // Usable once Start() has run, as the manager belongs to the running game.
    static LevelsOrderManager& Order() { return *Game().LevelsOrder(); }

    /// The initials of a freshly made cycle.
    static std::string NewCycle(bool wereFirstsSpawned)
    {
        // With the saved list gone, asking for the categories below makes a new one. The flags
        // decide whether the first bonus and shop levels are still due, so they are set before
        // that.
        Preferences::DeleteKey("level_categories");
        GameStats().SetIsFirstBonusLevelSpawned(wereFirstsSpawned);
        GameStats().SetIsFirstShopLevelSpawned(wereFirstsSpawned);
        std::string initials;
        for (const LevelCategoryType category : Order().LevelCategories())
            initials += EnumName(category).front();
        return initials;
    }
};

TEST_F(LevelsOrder, TheCycleFollowsTheTuningAndIsSaved)
{
    Start();
    // Fifteen entries, with shops at 5 and 15 and a bonus level at 10.
    EXPECT_EQ(Preferences::GetString("level_categories"), "[1,1,1,1,3,1,1,1,1,2,1,1,1,1,3]");
    EXPECT_TRUE(GameStats().IsFirstBonusLevelSpawned());
    EXPECT_EQ(NewCycle(true), "CCCCCCCCCCCCCCS");

    // When both are due the bonus level comes first, and a shop that no longer fits is dropped.
    AbTestData& tuning = AbTestData::Instance();
    tuning.firstLevelForShowBonusLevel = tuning.firstLevelForShowShopLevel = 2;
    tuning.bonusLevelFrequency = tuning.shopLevelFrequency = 3;
    tuning.levelsCountBetweenLocations = 6;
    // Both are due at 2, so the bonus level takes it and the shop moves to 3. Three levels lie
    // between the bonus levels at 2 and 6; a second shop spaced the same way would fall on 7, past
    // the end of the six.
    EXPECT_EQ(NewCycle(false), "CBSCCB");
}

TEST_F(LevelsOrder, EachSequenceIsPlayedOnceInOrderAndThenAtRandom)
{
    Preferences::SetString("level_categories", "[1,1,2]");
    Preferences::SetString("common_levels", "[5,3,8]");
    Start();

    std::vector<int> played;
    for (int number = 1; number <= 60; ++number) {
        // Read before the level is completed, because completing it moves the order on.
        const LevelCategoryType category = Order().OrderedLevelCategory();
        EXPECT_EQ(category, number % 3 == 0 ? LevelCategoryType::Bonus : LevelCategoryType::Common);
        if (category == LevelCategoryType::Common)
            played.push_back(static_cast<int>(Order().OrderedCommonLevelType()));
        Order().CompleteCurrentLevel();
        EXPECT_EQ(Order().PrevLevelCategory(), category);
    }
    EXPECT_EQ(std::vector(played.begin(), played.begin() + 3), (std::vector{5, 3, 8}));
    // Sixty levels in cycles of three give 40 common ones, so 37 follow the fixed sequence. With
    // that many even draws it is very unlikely that one of the three numbers is missing.
    EXPECT_EQ(std::set(played.begin() + 3, played.end()), (std::set{3, 5, 8}));
    EXPECT_EQ(GameStats().CompletedCommonLevelsCount(), 40);
    EXPECT_EQ(GameStats().CompletedBonusLevelsCount(), 20);
}

TEST_F(LevelsOrder, EmptySavedListsAreMadeAnewAndAJumpSkipsTheBonusLevelsOnTheWay)
{
    Preferences::SetString("level_categories", "[]");
    Preferences::SetString("common_levels", "[]");
    Start();
    EXPECT_EQ(Order().OrderedCommonLevelType(), CommonLevelType::Level_0);

    Order().SetCurrentLevelForced(12);
    // Eleven levels come before number 12, and the tenth is a bonus level. That leaves ten, so
    // Level_10 is next when counting from Level_0.
    EXPECT_EQ(Order().OrderedCommonLevelType(), CommonLevelType::Level_10);
    Order().SetCurrentLevelForced(10);
    // Jumping past this bonus level did not use it up; it is still the first of its sequence.
    EXPECT_EQ(Order().OrderedLevelPrefab()->Name(), "BonusLevel_0");
    EXPECT_TRUE(session.Errors().empty());
}

TEST_F(LevelsOrder, ASavedListWithAnEntryThatNamesNoLevelIsMadeAnew)
{
    Preferences::SetString("level_categories", "[0,1]");
    Preferences::SetString("common_levels", "[999,3]");
    Preferences::SetString("bonus_levels", "[-1]");
    Start();
    // Had the bad entry merely been dropped, the 3 after it would come first. Level_0 shows that
    // the whole list was replaced.
    EXPECT_EQ(Order().OrderedLevelPrefab()->Name(), "Level_0");
    EXPECT_EQ(Order().OrderedBonusLevelType(), BonusLevelType::Level_0);
    EXPECT_TRUE(session.Errors().empty());
}

TEST(Stars, OneForTheFirstOutOneForTheSecondAndOneForAll)
{
    // Each row holds finished, total and stars. A lone prisoner who gets out earns all three, and
    // the last row fixes the result for a level with nobody in it.
    for (const auto& [finished, total, stars] :
         {std::array{0, 3, 0}, {1, 3, 1}, {2, 3, 2}, {3, 4, 2}, {3, 3, 3}, {1, 2, 1}, {1, 1, 3}, {0, 0, 2}})
        EXPECT_EQ(LevelInfo::StarsFor(finished, total), stars) << finished << " of " << total;
}

} // namespace
