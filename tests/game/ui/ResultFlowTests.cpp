/*
 * Wins a level with given proposals queued and checks which screens follow the win, in what order,
 * and which proposals are still queued once Start is back. Each Road is one case: the test sets up
 * the statistics, solves the level, then notes every change of active screen, frame by frame,
 * while the results are clicked through.
 */
#include "game/rewards/ResultFlowManager.h"
#include "tests/game/ui/MenusFixture.h"

namespace tests {
namespace {

using rewards::ProposalType;
using enum rewards::ProposalType;

struct Road {
    const char* name;
    int level;
    bool canBuild;
    std::vector<ProposalType> offers;
    // Screen names in order, separated by spaces and without the closing Start, which the test
    // adds for every case.
    const char* screens;
    std::vector<ProposalType> offersLeft;
};

class ResultFlow : public MenusFixture, public testing::WithParamInterface<Road> {};

TEST_P(ResultFlow, VisitsWhatIsDueInOrder)
{
    const Road& road = GetParam();
    StartAtLevel(road.level);
    // A balance of three stars makes a building affordable; owing stars keeps the Builder screen
    // out of the case.
    if (road.canBuild)
        GameStats().SetBuilderCurrencyCount(3);
    else
        OweStars();
    GameStats().SetRequiredProposals(road.offers);
    int finishes = 0;
    Game().ResultFlow()->OnProcessFinished.Subscribe(this, [&] { ++finishes; });
    Play("solve");

    std::string screens;
    UiScreenType last = UiScreenType::Game;
    session.OnFrame.Subscribe(this, [&] {
        const UiScreenType active = Ui().ScreenManager().TypeOf(Ui().ScreenManager().ActiveItem());
        // The exchange stores the current type on each frame, so a screen that stays for many
        // frames is noted once. None, between two screens, is remembered but not written.
        if (std::exchange(last, active) != active && active != UiScreenType::None)
            screens += EnumName(active) + " ";
    });
    Play("next");
    session.OnFrame.UnsubscribeAll(this);

    // Each noted name ends in a space, so "ResultCommon Decorator" is compared as "ResultCommon
    // Decorator Start ".
    EXPECT_EQ(screens, std::string(road.screens) + " Start ");
    EXPECT_EQ(GameStats().RequiredProposals(), road.offersLeft);
    EXPECT_EQ(finishes, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Wins, ResultFlow,
    testing::Values(Road{"Decorator", 2, false, {ResultDecorator}, "ResultCommon Decorator", {}},
                    Road{"TheFirstBuildingEarnsAGift", 2, true, {}, "ResultCommon Builder SingleChest", {}},
                    Road{"GiftPutsOffTheDecorator",
                         2,
                         false,
                         {ResultDecorator, BuilderGiftSingleChest},
                         "ResultCommon SingleChest",
                         {ResultDecorator}},
                    Road{"NineChestsFollowAGift",
                         2,
                         false,
                         {MultipleChests, BuilderGiftSingleChest},
                         "ResultCommon SingleChest MultipleChests",
                         {}},
                    Road{"VideoChestWaitsBehindNineChests",
                         2,
                         false,
                         {RvSingleChest, MultipleChests},
                         "ResultCommon MultipleChests",
                         {RvSingleChest}},
                    Road{"BonusSkipsTheBuilder", 10, true, {RvSingleChest}, "ResultBonus SingleChest", {}}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tests
