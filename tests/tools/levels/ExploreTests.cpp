#include "platform/storage/TemporaryFolder.h"
#include "tools/levels/Explore.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>

namespace {

using platform::Vec2;
using testing::HasSubstr;

/// A common level of the given fields in `folder`.
std::filesystem::path Level(const platform::TemporaryFolder& folder, std::string_view fields)
{
    const auto path = folder.Path() / "common" / "level.json";
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << R"({"name": "Test", "idea": "Test", "depth": 24, "cell": 5, )" << fields << "}";
    return path;
}

/// A bonus level, whose party is four, of the given fields in `folder`.
std::filesystem::path Bonus(const platform::TemporaryFolder& folder, std::string_view fields)
{
    const auto path = folder.Path() / "bonus" / "level.json";
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << R"({"name": "Test", "idea": "Test", )" << fields << "}";
    return path;
}

/// Each in a process of its own, as the game runs once to a process.
std::vector<tools::Route> Play(const std::vector<std::function<tools::Route()>>& plays)
{
    std::vector<tools::Job> jobs;
    for (const auto& play : plays)
        jobs.push_back([play] { return tools::JobResult{true, play().ToText()}; });
    std::vector<tools::Route> routes;
    for (const tools::JobResult& result : tools::RunJobs(jobs, 3)) {
        EXPECT_TRUE(result.passed) << result.text;
        routes.push_back(result.passed ? tools::Route::FromText(result.text) : tools::Route{});
    }
    return routes;
}

/// The stall detector's own tests dig where they aim, whatever the view does.
constexpr auto kWhereAimed = tools::LevelPlayer::Aim::World;

/// Down from the cell and along a tunnel whose floor is at -10, to x = 16.
const std::vector<content::Stroke> kDownAndRight{{.seconds = 1.5f, .path = {{5, -0.8f}, {5, -8.4f}, {16, -8.4f}}}};

TEST(Explore, ALipTooHighToStepOverIsAStallAndALowOneIsNot)
{
    const platform::TemporaryFolder folder;
    const auto high = Level(folder, R"("rock": [{"box": [9.5, -11, 11, -8.7]}])");
    const platform::TemporaryFolder other;
    const auto low = Level(other, R"("rock": [{"box": [9.5, -11, 11, -9.5]}])");
    const auto routes = Play({[&] { return tools::PlayLegs(high, kDownAndRight, kWhereAimed); },
                              [&] { return tools::PlayLegs(low, kDownAndRight, kWhereAimed); }});

    ASSERT_EQ(routes[0].stalls.size(), 1u) << routes[0].summary;
    const tools::Stall& stall = routes[0].stalls.front();
    EXPECT_EQ(stall.leg, 1);
    EXPECT_THAT(stall.inFront, HasSubstr("lip of Rock 1."));
    ASSERT_EQ(stall.positions.size(), 1u);
    EXPECT_NEAR(stall.positions.front().x, 8.8f, 0.8f);
    EXPECT_NEAR(stall.positions.front().y, -10, 0.3f);
    EXPECT_EQ(routes[0].inAir, 0);
    EXPECT_EQ(routes[0].dug.size(), 1u);

    EXPECT_TRUE(routes[1].stalls.empty()) << tools::StallText(routes[1], routes[1].stalls.front());
}

TEST(Explore, ARoofBelowTheHeadIsToldAsOne)
{
    // A slab of rock across the tunnel, under the finger and 1.1 over the floor.
    const platform::TemporaryFolder folder;
    const auto level = Level(folder, R"("rock": [{"box": [10, -8.9, 12.5, -8.7]}])");
    const auto routes = Play({[&] { return tools::PlayLegs(level, kDownAndRight, kWhereAimed); }});

    ASSERT_EQ(routes[0].stalls.size(), 1u) << routes[0].summary;
    EXPECT_THAT(routes[0].stalls.front().inFront, HasSubstr("a roof of Rock 1."));
}

TEST(Explore, WhatStopsPrisonersOnPurposeIsNoStall)
{
    // A wall of rock across the whole tunnel, a stopper, and a crate and a boulder held by a rock sill 0.3 high under
    // the finger, lower than the tunnel and higher than the keel steps over, which a player sees and digs free: each
    // stops them well short of the end.
    const std::vector<std::string_view> levels{
        R"("rock": [{"box": [10, -12, 11.5, -4]}])",
        R"("objects": [{"kind": "stopper", "at": [9, -10], "room": false}])",
        R"("objects": [{"kind": "box", "at": [10, -10], "size": "S"}])",
        R"("objects": [{"kind": "boulder", "at": [10, -10], "radius": 0.75}], "rock": [{"box": [10.8, -11, 12, -9.7]}])"};
    std::vector<platform::TemporaryFolder> folders(levels.size());
    std::vector<std::function<tools::Route()>> plays;
    for (size_t i = 0; i < levels.size(); ++i)
        plays.push_back([&, i] { return tools::PlayLegs(Level(folders[i], levels[i]), kDownAndRight, kWhereAimed); });

    const auto routes = Play(plays);
    for (size_t i = 0; i < levels.size(); ++i) {
        EXPECT_FALSE(routes[i].isWonByAll) << levels[i] << ": they did not stop";
        EXPECT_TRUE(routes[i].stalls.empty())
            << levels[i] << ": " << tools::StallText(routes[i], routes[i].stalls.front());
    }
}

TEST(Explore, AStillPrisonerIsExcusedOnlyByWhatAPlayerSeesThereNowAndWouldDigHimFreeOf)
{
    // Each shape stops them well short of the end of the way along a tunnel whose floor is at -10. Only what a player
    // sees in front of them and would dig them free of, and only while it is there, excuses the stop: earth and rock
    // never do, wherever the finger's way went past them.
    constexpr std::string_view kWall = R"({"box": [10.5, -11, 11.5, -7.3]})";
    // Over the wall and down again beyond it, so that the way goes on past it.
    const std::vector<content::Stroke> kOverTheWall{
        {.seconds = 1.5f,
         .path = {{5, -0.8f}, {5, -8.4f}, {10, -8.4f}, {10.3f, -5.6f}, {11.7f, -5.6f}, {12, -8.4f}, {16, -8.4f}}}};
    const std::vector<content::Stroke> kStepUp{
        {.seconds = 1.5f, .path = {{5, -0.8f}, {5, -8.4f}, {10, -8.4f}, {10, -5.2f}, {16, -5.2f}}}};
    const std::vector<content::Stroke> kOnFromAbove{{.seconds = 1, .path = {{5, -0.8f}, {5, -8.4f}, {9, -8.4f}}},
                                                    {.seconds = 1, .path = {{9.5f, -6}, {16, -6}}}};
    struct Shape {
        const char* name;
        std::string fields;
        std::vector<content::Stroke> legs;
        /// What the stall is told as; none for no stall.
        const char* stall;
    };
    const std::vector<Shape> shapes{
        {"bricks across the tunnel", R"("objects": [{"kind": "wall", "at": [10.5, -10]}])", kDownAndRight, nullptr},
        {"a saw over a lip of rock, in reach", R"("rock": [{"box": [10.5, -11, 11.5, -9]}],
                                                  "objects": [{"kind": "saw", "at": [11.5, -7.3], "radius": 0.8}])",
         kDownAndRight, nullptr},
        {"a saw behind a wall of rock",
         fmt::format(R"("rock": [{}], "objects": [{{"kind": "saw", "at": [12.5, -8.5],
                                                    "radius": 1}}])",
                     kWall),
         kOverTheWall, "a wall of Rock higher than the tunnel"},
        {"a policeman beyond a wall of rock, facing away",
         fmt::format(R"("rock": [{}], "objects": [{{"kind":
                                                "policeman", "at": [13, -10], "faces": "right", "room": false}}])",
                     kWall),
         kOverTheWall, nullptr},
        {"a wall of rock where an officer was beaten",
         fmt::format(R"("rock": [{}], "objects": [{{"kind":
                                                "policeman", "at": [8.5, -10], "room": false}}])",
                     kWall),
         kOverTheWall, "a wall of Rock higher than the tunnel"},
        {"earth that the finger's way climbed past", "", kStepUp, "a wall of earth higher than the tunnel"},
        {"the round end of an earlier leg", "", kOnFromAbove, "left for good"},
    };
    std::vector<platform::TemporaryFolder> folders(shapes.size());
    std::vector<std::function<tools::Route()>> plays;
    for (size_t i = 0; i < shapes.size(); ++i)
        plays.push_back([&, i] {
            return tools::PlayLegs(Level(folders[i], shapes[i].fields.empty() ? R"("objects": [])" : shapes[i].fields),
                                   shapes[i].legs, kWhereAimed);
        });

    const auto routes = Play(plays);
    for (size_t i = 0; i < shapes.size(); ++i) {
        const tools::Route& route = routes[i];
        EXPECT_FALSE(route.isWonByAll) << shapes[i].name << ": they did not stop";
        EXPECT_THAT(route.summary, testing::Not(HasSubstr("died"))) << shapes[i].name;
        if (!shapes[i].stall) {
            EXPECT_TRUE(route.stalls.empty())
                << shapes[i].name << ": " << tools::StallText(route, route.stalls.front());
            continue;
        }
        EXPECT_EQ(route.stalls.size(), 1u) << shapes[i].name << ": " << route.summary;
        if (!route.stalls.empty()) {
            EXPECT_THAT(tools::StallText(route, route.stalls.front()), HasSubstr(shapes[i].stall)) << shapes[i].name;
        }
    }
}

TEST(Explore, OneWhoGetsNowhereOverFourSecondsIsStillWhateverHisSpeed)
{
    // One point a frame: rocking to and fro on a slope, creeping, and walking on.
    const auto trail = [](auto at) {
        std::vector<Vec2> points;
        for (int frame = 0; frame < 600; ++frame)
            points.push_back(at(static_cast<float>(frame) / 60));
        return points;
    };
    const auto rocking =
        trail([](float t) { return Vec2(15.1f, -12.5f) + Vec2(0.4f, 0.2f) * std::abs(std::sin(t * 4)); });
    const auto creeping = trail([](float t) { return Vec2(3 + 0.1f * t, -10); });
    const auto walking = trail([](float t) { return Vec2(3 + 6.5f * t, -10); });

    EXPECT_LT(tools::NetProgress(rocking), 0.5f);
    EXPECT_LT(tools::NetProgress(creeping), 0.5f);
    EXPECT_GT(tools::NetProgress(walking), 20);
}

TEST(Explore, PrisonersWhoWaitBehindAFriendShareHisVerdict)
{
    // Two friends sit on the way and join; the three queue at its end, the hindmost well short of it. Before a lip
    // too high to step over they queue too, and that is one stall of three.
    constexpr std::string_view kFriends = R"("objects": [{"kind": "prisoner", "at": [8, -10]},
                                                        {"kind": "prisoner", "at": [10.5, -10]}])";
    const platform::TemporaryFolder folder;
    const auto open = Level(folder, kFriends);
    const platform::TemporaryFolder other;
    const auto lip = Level(other, std::string(kFriends) + R"(, "rock": [{"box": [13.5, -11, 15, -8.7]}])");
    const auto routes = Play({[&] { return tools::PlayLegs(open, kDownAndRight, kWhereAimed); },
                              [&] { return tools::PlayLegs(lip, kDownAndRight, kWhereAimed); }});

    EXPECT_TRUE(routes[0].stalls.empty()) << tools::StallText(routes[0], routes[0].stalls.front());
    ASSERT_EQ(routes[1].stalls.size(), 1u) << routes[1].summary;
    EXPECT_EQ(routes[1].stalls.front().positions.size(), 3u);
    EXPECT_THAT(routes[1].stalls.front().inFront, HasSubstr("lip of Rock"));
}

TEST(Explore, AFriendLeftForGoodBesideTheWayIsAStallAndOneWhoFollowsIsNot)
{
    // A friend sits in a room over the tunnel, 2.8 above its floor, and wakes as they pass under him. The walls of a
    // rock cup 1.2 high hold him there for good, off the way, while the other walks on to its end; without them he
    // drops into the tunnel after him.
    constexpr std::string_view kRoom = R"("objects": [{"kind": "prisoner", "at": [11, -7.2]}],
                                          "holes": [{"box": [8, -7.2, 14, -3.5]}])";
    const platform::TemporaryFolder folder;
    const auto cup = Level(folder, std::string(kRoom) + R"(, "rock": [{"box": [9, -7.8, 13, -7.2]},
                                                          {"box": [9, -7.2, 9.5, -6]}, {"box": [12.5, -7.2, 13, -6]}])");
    const platform::TemporaryFolder other;
    const auto open = Level(other, kRoom);
    const auto routes = Play({[&] { return tools::PlayLegs(cup, kDownAndRight, kWhereAimed); },
                              [&] { return tools::PlayLegs(open, kDownAndRight, kWhereAimed); }});

    ASSERT_EQ(routes[0].stalls.size(), 1u) << routes[0].summary;
    const tools::Stall& stall = routes[0].stalls.front();
    EXPECT_TRUE(stall.isLeftBehind);
    EXPECT_EQ(stall.leg, 1);
    ASSERT_EQ(stall.positions.size(), 1u);
    EXPECT_NEAR(stall.positions.front().x, 11, 1.5f);
    EXPECT_NEAR(stall.positions.front().y, -7.2f, 0.3f);
    EXPECT_THAT(stall.inFront, HasSubstr("lip of Rock 1."));
    EXPECT_THAT(tools::StallText(routes[0], stall), HasSubstr("left for good at"));

    EXPECT_TRUE(routes[1].stalls.empty()) << tools::StallText(routes[1], routes[1].stalls.front());
}

TEST(Explore, PrisonersInTheRoundEndOfALegThatTurnsBackHaveReachedItsEnd)
{
    // A way down the middle, and a leg on down from its foot that bends back to the left, as explore drew them. Three
    // come to the bottom of the leg's round end, and the fourth stands on its far side, facing its wall: all of them
    // where the finger's last point dug, though the way that turned back ends 1.6 beyond the fourth.
    const std::vector<content::Stroke> kDownAndBack{
        {.seconds = 1.5f, .path = {{5, -0.8f}, {8.5f, -4.2f}, {9.3f, -5}, {8.7f, -7.5f}, {8.2f, -10}, {8.2f, -11.2f}}},
        {.seconds = 0.4f,
         .path = {{8.25f, -10.65f},
                  {8.26f, -11.05f},
                  {8.18f, -11.48f},
                  {8.01f, -11.87f},
                  {7.66f, -12.21f},
                  {7.27f, -12.43f},
                  {6.87f, -12.65f},
                  {6.5f, -12.89f}}}};
    const platform::TemporaryFolder folder;
    const auto level = Bonus(folder, R"("depth": 36, "width": 24, "cell": 5)");
    const auto routes = Play({[&] { return tools::PlayLegs(level, kDownAndBack, kWhereAimed); }});

    EXPECT_EQ(routes[0].legs.size(), 2u);
    EXPECT_TRUE(routes[0].stalls.empty()) << tools::StallText(routes[0], routes[0].stalls.front());
}

TEST(Explore, PrisonersWhoWaitOnALedgeBehindFriendsInTheBowlBelowAreAQueue)
{
    // Four legs as explore drew them, down and to the right, each from where the last left them. The last drops 1.3
    // into a bowl: two get there, and the other two wait on the ledge above, where their queue rays meet the two
    // below. They have stopped for what stopped those, who are at the end of the way.
    std::vector<content::Stroke> legs{
        {.path = {{10.00f, -0.80f}, {10.24f, -1.15f}, {10.47f, -1.49f}, {10.64f, -1.88f}, {10.80f, -2.28f},
                  {10.87f, -2.71f}, {10.92f, -3.13f}, {10.93f, -3.55f}, {10.91f, -3.97f}, {10.84f, -4.40f},
                  {10.77f, -4.82f}, {10.70f, -5.24f}, {10.67f, -5.66f}, {10.69f, -6.09f}, {10.75f, -6.51f},
                  {10.84f, -6.93f}, {10.93f, -7.36f}, {11.00f, -7.78f}, {11.02f, -8.20f}, {11.01f, -8.62f},
                  {10.98f, -9.05f}, {10.95f, -9.47f}, {10.94f, -9.89f}, {10.96f, -10.31f}}},
        {.path = {{11.03f, -10.29f}, {11.60f, -10.20f}, {12.15f, -9.90f}}},
        {.path = {{12.31f, -10.03f},
                  {12.50f, -10.38f},
                  {12.74f, -10.69f},
                  {12.99f, -11.00f},
                  {13.20f, -11.34f},
                  {13.34f, -11.71f},
                  {13.44f, -12.11f},
                  {13.57f, -12.50f},
                  {13.76f, -12.84f},
                  {13.99f, -13.16f}}},
        {.path = {{14.30f, -13.04f},
                  {14.61f, -13.31f},
                  {14.92f, -13.58f},
                  {15.16f, -13.92f},
                  {15.38f, -14.27f},
                  {15.65f, -14.58f}}},
    };
    for (content::Stroke& leg : legs)
        leg.seconds = std::max(leg.Length() / 7, 0.2f);
    const platform::TemporaryFolder folder;
    const auto level = Bonus(folder, R"("depth": 46, "cell": 10)");
    const auto routes = Play({[&] { return tools::PlayLegs(level, legs, kWhereAimed); }});

    EXPECT_EQ(routes[0].legs.size(), 4u);
    EXPECT_TRUE(routes[0].stalls.empty()) << tools::StallText(routes[0], routes[0].stalls.front());
}

TEST(Explore, ALegThatEndsWithAFriendWhoHasJoinedHasReachedItsEnd)
{
    // The finger runs on past where they can walk and climbs the far wall steeply: they stop at its foot, well short
    // of the way's end. Alone, that is a stall; beside the friend whom the leg was drawn to fetch, who has joined,
    // it is where the player draws on from.
    const std::vector<content::Stroke> kUpTheFarWall{
        {.seconds = 1.5f, .path = {{5, -0.8f}, {5, -8.4f}, {12, -8.4f}, {12.8f, -6.2f}}}};
    const platform::TemporaryFolder folder;
    const auto alone = Level(folder, R"("objects": [])");
    const platform::TemporaryFolder other;
    const auto friendly = Level(other, R"("objects": [{"kind": "prisoner", "at": [11.5, -10], "room": false}])");
    const auto routes = Play({[&] { return tools::PlayLegs(alone, kUpTheFarWall, kWhereAimed); },
                              [&] { return tools::PlayLegs(friendly, kUpTheFarWall, kWhereAimed); }});

    ASSERT_EQ(routes[0].stalls.size(), 1u) << routes[0].summary;
    EXPECT_GT(routes[0].stalls.front().shortBy, 1.5f);
    EXPECT_THAT(routes[1].summary, testing::Not(HasSubstr("never reached")));
    EXPECT_TRUE(routes[1].stalls.empty()) << tools::StallText(routes[1], routes[1].stalls.front());
}

TEST(Explore, RoutesArePlannedWithoutTheSolution)
{
    // The same level with a solution that wins and with one that goes nowhere near: the routes are the same.
    constexpr std::string_view kLevel = R"("objects": [{"kind": "prisoner", "at": [10, -12]}], )";
    const platform::TemporaryFolder folder;
    const auto winning = Level(folder, std::string(kLevel) + R"("solution": [{"path": [[5, -0.8], [5, -10.5],
                                                             [11, -10.4], [12, -22]]}])");
    const platform::TemporaryFolder other;
    const auto astray = Level(other, std::string(kLevel) + R"("solution": [{"path": [[16, -20]]}])");
    const auto routes =
        Play({[&] { return tools::ExploreRoute(winning, 3); }, [&] { return tools::ExploreRoute(astray, 3); }});

    ASSERT_TRUE(routes[0].foundWay);
    EXPECT_TRUE(routes[0].isWonByAll) << routes[0].summary;
    EXPECT_EQ(routes[0].legs, routes[1].legs);
    EXPECT_GE(routes[0].legs.size(), 2u) << "a leg for the friend, and one for the car";
    EXPECT_EQ(routes[0].drifts.size(), routes[0].legs.size());
}

TEST(Explore, APlayerWhoSeesNoOtherWayDigsACrateFree)
{
    // The only way down from the cell to the car is a chimney in the rock that a crate fills: a cautious reading finds
    // no way, and a player digs under the crate and follows it down.
    const platform::TemporaryFolder folder;
    const auto level = Level(folder, R"("rock": [{"box": [0, -13, 7.2, -11]}, {"box": [9.8, -13, 18, -11]}],
                                        "objects": [{"kind": "box", "at": [8.5, -13], "size": "M"}])");
    const auto routes = Play({[&] { return tools::ExploreRoute(level, 0); }});

    EXPECT_TRUE(routes[0].foundWay) << routes[0].summary;
    EXPECT_TRUE(routes[0].isWonByAll) << routes[0].summary;
}

TEST(Explore, AWayOutOfTheGroundBesideTheCellDoesNotRunIntoThePrisonsWall)
{
    // A rock wall that stands a little proud of the ground between the cell and a friend: the shortest way climbs out
    // of the top of the ground and over it, but not under the prison's wall, which stands on the ground there.
    const platform::TemporaryFolder folder;
    const auto level = Level(folder, R"("rock": [{"box": [11, -21, 13, 0.3]}],
                                        "objects": [{"kind": "prisoner", "at": [16, -4]}])");
    const auto routes =
        Play({[&] { return tools::ExploreRoute(level, 0); }, [&] { return tools::ExploreRoute(level, 1); }});
    for (const tools::Route& route : routes) {
        ASSERT_TRUE(route.foundWay);
        for (const tools::Stall& stall : route.stalls)
            ADD_FAILURE() << "route " << route.seed << " leg " << stall.leg << " stalls before " << stall.inFront
                          << " at " << stall.positions.front().x << ", " << stall.positions.front().y;
    }
}

TEST(Explore, AStallTellsHowFarTheViewMovedUnderTheFinger)
{
    const tools::Route route{.seed = 3, .drifts = {0.1f, 3.24f}};
    const auto text = [&](int leg) { return tools::StallText(route, {.leg = leg, .inFront = "a lip"}); };

    EXPECT_THAT(text(2), HasSubstr("before a lip; the ground moved 3.2 under the finger"));
    EXPECT_THAT(text(1), testing::Not(HasSubstr("moved")));
}

namespace planner {

using tools::Terrain;

/// Earth 18 wide and 30 deep, with rock where given.
Terrain Ground(const std::vector<platform::Rect>& rocks)
{
    Terrain terrain(platform::Rect::FromMinMax({-1, -31.5f}, {19, 3}));
    terrain.Fill(platform::Rect::FromMinMax({0, -30}, {18, 0}), Terrain::Cell::Earth);
    for (const platform::Rect& rock : rocks)
        terrain.Fill(rock, Terrain::Cell::Rock);
    return terrain;
}

tools::LevelView View()
{
    return {.width = 18, .depth = 30, .cellX = 5, .roadX = 0, .carX = 14.5f};
}

TEST(RoutePlanner, AWayKeepsToWhatAPrisonerCanWalkAndClearOfHazards)
{
    tools::LevelView view = View();
    view.zones.push_back({tools::Zone::Kind::Hazard, "the saw", {9, -14}, {}, 0, 1.5f});
    const Terrain terrain = Ground({platform::Rect::FromMinMax({2, -10}, {12, -9})});
    const tools::RoutePlanner planner(view, 1);
    const auto way = planner.FindWay(terrain, {5, -2.4f}, {tools::Target::Kind::Friend, "the friend", {14, -20}});

    ASSERT_FALSE(way.empty());
    EXPECT_NEAR(way.back().y, -20, 0.6f);
    EXPECT_NEAR(way.back().x, 14, 1.5f);
    for (size_t i = 1; i < way.size(); ++i) {
        const Vec2 step = way[i] - way[i - 1];
        EXPECT_LE(step.y, std::abs(step.x) * std::tan(glm::radians(38.0f)) + 0.01f) << "too steep a climb";
        EXPECT_TRUE(step.x >= 0 || step.y <= step.x) << "back to the left only down a steep shaft";
        EXPECT_NE(terrain.At(way[i] + Vec2(0, 1)), Terrain::Cell::Rock);
        EXPECT_GT(view.zones.front().Distance(way[i] + Vec2(0, 1)), 1.0f);
    }
}

TEST(RoutePlanner, AWayLeavesHeadroomUnderRockWhereTheFingerMakesTheFloor)
{
    // A roof of rock at -10 over the way to a friend at -12.25. Through earth the finger makes the floor, and one that
    // comes out 0.4 high leaves less than the 2 a prisoner needs, so the way keeps lower; the floor of a room that is
    // open already stays where it is, and its way runs along it.
    const platform::Rect roof = platform::Rect::FromMinMax({0, -10}, {18, -8});
    const tools::Target friendAhead{tools::Target::Kind::Friend, "the friend", {15, -12.25f}};
    const tools::RoutePlanner planner(View(), 1);

    const auto dug = planner.FindWay(Ground({roof}), {2, -12.25f}, friendAhead);
    ASSERT_GE(dug.size(), 2u);
    for (auto feet = dug.begin() + 1; feet != dug.end(); ++feet)
        EXPECT_LE(feet->y, -12.7f) << "at x " << feet->x;

    Terrain room = Ground({roof});
    room.Fill(platform::Rect::FromMinMax({0, -12.5f}, {18, -10}), Terrain::Cell::Open);
    const auto walked = planner.FindWay(room, {2, -12.25f}, friendAhead);
    ASSERT_GE(walked.size(), 2u);
    for (const Vec2 feet : walked)
        EXPECT_NEAR(feet.y, -12.25f, 0.01f) << "at x " << feet.x;
}

TEST(RoutePlanner, AWayKeepsItsTunnelClearOfADrillAndOutOfItsRoom)
{
    // A drill in its room beside the straight way down from the cell, aimed through bricks at acid. The planner does
    // not foresee where a drill leads, so its tunnel, which reaches 1.6 to either side of the finger, neither comes
    // within the drill's reach of waking nor opens into the room, from which prisoners would walk up to it.
    const content::LevelFile file = content::LevelFile::Read(
        platform::DataNode::Parse(R"({"name": "Test", "idea": "Test", "depth": 30, "cell": 5, "objects": [
                                         {"kind": "drill", "at": [8.5, -12], "sense": 2},
                                         {"kind": "wall", "at": [12, -14]},
                                         {"kind": "acid", "at": [15, -14], "width": 3}]})",
                                  "level.json"),
        game::level::LevelCategoryType::Common);
    const platform::Rect room = platform::Rect::FromCenter({7.5f, -12}, Vec2(4));
    Terrain terrain = Ground({});
    terrain.Fill(room, Terrain::Cell::Open);
    const tools::LevelView view = tools::LevelView::Of(file, terrain);
    const auto way = tools::RoutePlanner(view, 1).FindWay(terrain, {5, -2.4f}, view.targets.back());

    ASSERT_FALSE(way.empty());
    constexpr float kTunnel = 1.6f;
    for (const Vec2 feet : way) {
        const Vec2 finger = feet + Vec2(0, kTunnel);
        EXPECT_GT(glm::distance(finger, Vec2(8.5f, -12)), 2 + kTunnel) << "wakes it from " << feet.x << ", " << feet.y;
        const Vec2 nearest = glm::clamp(finger, room.Min(), room.Max());
        EXPECT_GT(glm::distance(finger, nearest), kTunnel) << "opens into its room at " << feet.x << ", " << feet.y;
    }
}

TEST(RoutePlanner, AFanLiftsTheWayToALedgeThatCannotBeWalkedUpTo)
{
    // A ledge of rock 10 up on the right, sheer below; a fan at its foot.
    tools::LevelView view = View();
    view.devices.push_back({"the fan", platform::Rect::FromMinMax({8.5f, -20.5f}, {11.5f, -19.4f}), {11.5f, -10}});
    const Terrain terrain = Ground({platform::Rect::FromMinMax({12, -20}, {18, -10.5f})});
    const tools::RoutePlanner planner(view, 1);
    const tools::Target key{tools::Target::Kind::Pickup, "the key", {15, -8.5f}};

    const auto way = planner.FindWay(terrain, {5, -20}, key);
    ASSERT_FALSE(way.empty());
    EXPECT_TRUE(std::ranges::any_of(way, [](Vec2 feet) { return feet.y > -12 && feet.x < 12.5f; })) << "up the flue";
    tools::LevelView without = View();
    EXPECT_TRUE(tools::RoutePlanner(without, 1).FindWay(terrain, {5, -20}, key).empty());
}

TEST(RoutePlanner, APlannerThatFollowsSignsTurnsAtOneToWalkLeft)
{
    // A friend far to the left in a corridor of earth 3 high between rock, which a prisoner can go along leftwards only
    // once a sign at its right end has turned him.
    tools::LevelView view = View();
    view.zones.push_back({.kind = tools::Zone::Kind::Device,
                          .what = "the changer",
                          .centre = {15.5f, -19},
                          .halfSize = {0.8f, 1.5f},
                          .margin = 0.2f,
                          .entry = "changer",
                          .at = {15.5f, -20.5f},
                          .turnsTo = -1});
    const Terrain terrain = Ground(
        {platform::Rect::FromMinMax({0, -17.5f}, {14, -14}), platform::Rect::FromMinMax({0, -21.5f}, {18, -20.5f})});
    const tools::Target friendFarLeft{tools::Target::Kind::Friend, "the friend", {2, -20.5f}};

    EXPECT_TRUE(tools::RoutePlanner(view, 1).FindWay(terrain, {5, -2.4f}, friendFarLeft).empty());
    const auto way = tools::RoutePlanner(view, 1, true).FindWay(terrain, {5, -2.4f}, friendFarLeft);
    ASSERT_FALSE(way.empty());
    EXPECT_NEAR(way.back().x, 2, 1.5f);
    EXPECT_TRUE(std::ranges::any_of(way, [](Vec2 feet) { return feet.x > 14.6f && feet.y < -19; })) << "by the sign";
}

TEST(RoutePlanner, AWayUpALadderClimbsItBeforeItStepsOff)
{
    // A player draws up the ladder and off at its top, not straight from its foot to where it sets them down, which
    // would dig a pit beside it for them to step into.
    tools::LevelView view = View();
    view.devices.push_back({"the ladder", platform::Rect::FromMinMax({9.2f, -20.5f}, {10.8f, -19.4f}), {12.3f, -12}});
    const Terrain terrain = Ground({platform::Rect::FromMinMax({12.5f, -20}, {18, -12.5f})});
    const auto way =
        tools::RoutePlanner(view, 1).FindWay(terrain, {5, -20}, {tools::Target::Kind::Friend, "the friend", {16, -12}});

    ASSERT_FALSE(way.empty());
    const auto top = std::ranges::find_if(way, [](Vec2 feet) { return feet.y > -12.6f; });
    ASSERT_NE(top, way.end());
    EXPECT_NEAR(top->x, 10, 0.8f) << "the first point at the top is over the ladder";
    EXPECT_NEAR((top - 1)->x, top->x, 0.01f) << "and straight above its foot";
}

} // namespace planner

} // namespace
