/*
 * These tests build small levels from JSON objects, send prisoners through them, and check what
 * pickups, hazards, explosives, devices and the car do. Load lets a test inspect or change the
 * level before the prisoners set off, while Play is used where the walk itself matters. Game time
 * is moved on by session.RunSeconds, session.RunFrame and Until, so the seconds in a test have to
 * fit the fuses, pauses and debris lifetimes it sets up. Where a test ends in an Until, that wait
 * is the check. A Ref turns false once its object is destroyed, which is how several tests see
 * that something has gone.
 */
#include "game/level/LevelManager.h"
#include "game/level/camera/CameraManager.h"
#include "game/level/objects/PerfectsController.h"
#include "game/level/objects/car/InGameCar.h"
#include "game/level/objects/devices/PipeBase.h"
#include "game/level/objects/devices/TiledLadder.h"
#include "game/level/objects/explosives/Bomb.h"
#include "game/level/objects/explosives/Drill.h"
#include "game/level/objects/hazards/CameraObstacle.h"
#include "game/level/objects/obstacles/DynamicObstacle.h"
#include "game/level/objects/obstacles/GroundDestroyedBase.h"
#include "game/level/objects/obstacles/StaticObstacle.h"
#include "game/level/objects/obstacles/WoodenObstacle.h"
#include "game/level/objects/pickups/TreasureBase.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/state/GameStatistics.h"
#include "game/shell/tuning/GameConfig.h"
#include "game/ui/widgets/hud/GuiAnnouncer.h"
#include "game/ui/widgets/hud/GuiPerfect.h"
#include "platform/engine/Engine.h"
#include "platform/physics3d/Body3D.h"
#include "tests/game/objects/Hall.h"

namespace game::level {
namespace {

// Pickups

TEST_F(HallTest, EveryPickupIsCountedOnceAndKeysStopAtThree)
{
    Load(R"({"kind": "key", "at": [9, -11]}, {"kind": "key", "at": [11, -11]},
            {"kind": "coin", "at": [13, -11], "count": 2}, {"kind": "goldBar", "at": [18, -11], "count": 3},
            {"kind": "treasure", "at": [26, -11.5]})");
    // Two keys held beforehand and two on the way would make four, so the expected 3 shows the cap
    // and not a plain sum.
    GameStats().AddGameplayKeys(2);
    Release();
    Until([] { return Leader().x > 29; });

    EXPECT_EQ(GameStats().GameplayKeys(), 3);
    EXPECT_EQ(GameStats().CollectedGoldBarsOnCurrentLevel(), 3);
    EXPECT_EQ(GameStats().CollectedTreasuresOnCurrentLevel(), 3);
    // Both keys are recorded as taken, although the cap let the count rise by just one.
    EXPECT_EQ(session.Do("prefs")["prefs"]["collected_keys"], "[0,1]");
}

TEST_F(HallTest, ATreasureFallsOnceItIsDugFreeAndCanStillBeTaken)
{
    Load(R"({"kind": "treasure", "at": [11, -6]})");
    // This reference is read only while the treasure still exists; the last wait looks at the list
    // of treasures instead.
    const Transform& treasure = All<TreasureBase>().at(0)->GetTransform();
    session.RunSeconds(1);
    EXPECT_EQ(treasure.Position().y, -6);

    // The stroke starts at the treasure itself and runs three units down, clearing the ground that
    // held it up.
    session.Do("dig 0.4 11 -6 11 -9");
    session.RunSeconds(2);
    EXPECT_LT(treasure.Position().y, kFloor + 1);
    Release();
    Until([] { return All<TreasureBase>().empty(); });
    EXPECT_EQ(GameStats().CollectedTreasuresOnCurrentLevel(), 1);
}

// Hazards

struct Passage {
    const char* name;
    // A fragment of the level's JSON object list, passed on as it stands.
    const char* object;
    bool isDeadly;
};

class PassageTest : public HallTest, public ::testing::WithParamInterface<Passage> {};

TEST_P(PassageTest, KillsOrLetsPass)
{
    Play(GetParam().object);
    // A harmless passage has to end in a win, so a prisoner who survives but gets stuck in front
    // of the object fails the case too.
    EXPECT_TRUE(GetParam().isDeadly ? IsLost() : IsWon());
}

// Angle 270 points down. The short laser starts at -8 and ends at -9.5, above a walker's head, and
// the one at -4 has ground between it and the hall. The harmless blades reach from -9 down to
// -11.5, low enough to meet a walker, so it is the flag that spares him.
const Passage kPassages[] = {
    {"Spikes", R"({"kind": "spikes", "at": [14, -12]})", true},
    {"Laser", R"({"kind": "laser", "at": [14, -8], "angle": 270})", true},
    {"LaserBehindGround", R"({"kind": "laser", "at": [14, -4], "angle": 270})", false},
    {"ShortLaser", R"({"kind": "laser", "at": [14, -8], "angle": 270, "length": 1.5})", false},
    {"Camera", R"({"kind": "camera", "at": [14, -8]})", true},
    {"Saw", R"({"kind": "saw", "at": [14, -11]})", true},
    {"Blades", R"({"kind": "blades", "at": [14, -9], "arms": 4, "speed": 200})", true},
    {"HarmlessBlades", R"({"kind": "blades", "at": [14, -9], "radius": 2.5, "deadly": false})", false},
    {"Acid", R"({"kind": "acid", "at": [14, -12]})", true},
};
INSTANTIATE_TEST_SUITE_P(Hazards, PassageTest, ::testing::ValuesIn(kPassages),
                         [](const auto& info) { return info.param.name; });

TEST_F(HallTest, ACameraSweepsToBothSidesAndRepeats)
{
    // From -30 to 30 degrees at 60 a second takes one second, and with a pause of one second at
    // both ends the whole cycle lasts four.
    Load(R"({"kind": "camera", "at": [14, -8], "sweep": 30, "speed": 60, "pause": 1})");
    const Transform& beam = All<Radar>().at(0)->GetTransform();
    // Measured from straight down, so zero is the middle of the sweep and the sign tells the side.
    const auto angle = [&] { return SignedAngle({0, -1}, beam.Forward()); };
    Until([&] { return angle() > 29; });
    Until([&] { return angle() < 0; });
    // The beam has just crossed the middle. It needs half a second to reach -30 and rests there
    // until 1.5, so one cycle plus one second lands in the middle of that pause. Two seconds more
    // is half a cycle, the middle of the pause at the other side.
    session.RunSeconds(4 + 1);
    EXPECT_NEAR(angle(), -30, 0.1);
    session.RunSeconds(2);
    EXPECT_NEAR(angle(), 30, 0.1);
}

TEST_F(HallTest, WaterSlowsASwimmerUntilItIsLeft)
{
    Play(R"({"kind": "water", "at": [20, -8.5], "width": 10, "depth": 3.5})");
    // Gives the game time the leader takes from one x to the other. It waits for the first mark,
    // so the stretches must be asked for in the order in which he reaches them.
    const auto secondsBetween = [this](float from, float to) {
        Until([from] { return Leader().x > from; });
        const float start = Time::GameTime();
        Until([to] { return Leader().x > to; });
        return Time::GameTime() - start;
    };
    const float swimming = secondsBetween(20, 22);
    // Both stretches are two units long, so the ratio of the times is the ratio of the speeds. The
    // marks are noticed on whole frames, which the tolerance allows for.
    EXPECT_NEAR(swimming / secondsBetween(29, 31), 2, 0.3);
}

// Explosives and obstacles

bool ShowsDebris(const BaseObstacle& obstacle)
{
    // Broken pieces are physics bodies below the obstacle's own object, so finding one means that
    // the debris is still there.
    return obstacle.GetObject().GetInChildren<Body3D>() != nullptr;
}

TEST_F(HallTest, ACarriedBombBreaksWhatBlocksTheWayAndHurtsNobody)
{
    Play(R"({"kind": "bomb", "at": [12, -12], "fuse": 2.5}, {"kind": "wall", "at": [20, -12]},
            {"kind": "box", "at": [22.5, -12]}, {"kind": "boulder", "at": [19, -8], "radius": 1})");
    // The level's rock is a static obstacle too, but it has no pieces.
    const auto walls = All<StaticObstacle>();
    const auto wallIt = std::ranges::find_if(walls, &StaticObstacle::FractureAnchor);
    ASSERT_NE(wallIt, walls.end());
    // Held as a Ref because the wall is expected to be destroyed before the test ends, and a plain
    // reference could not tell.
    const Ref<StaticObstacle> wall = *wallIt;
    // The bomb lay at 12, so reaching 18 shows that it was carried along and brings it close to
    // the wall and the boulder.
    Until([] { return All<Bomb>().at(0)->GetTransform().Position().x > 18; });
    Until([] { return All<Bomb>().empty(); });

    EXPECT_TRUE(All<WoodenObstacle>().empty());
    EXPECT_EQ(TimesPlayed("Wall_destroy"), 3) << "the cell's floor, the wall and the boulder";
    EXPECT_FALSE(IsGroundAt({Leader().x, kFloor - 0.5f}));
    session.RunSeconds(1);
    // The boulder broke after the wall, and its debris took the place of the wall's.
    EXPECT_FALSE(wall);
    EXPECT_TRUE(ShowsDebris(*All<DynamicObstacle>().at(0)));
    EXPECT_FALSE(All<BaseCharacter>().at(0)->IsDead());
    // This makes two and a half seconds since the blast, past the two that debris lasts, so the
    // boulder's object must be gone as well.
    session.RunSeconds(1.5f);
    EXPECT_TRUE(All<DynamicObstacle>().empty());
}

TEST_F(HallTest, ALaterKillClearsOlderDebrisAndItsOwnLastsTwoSeconds)
{
    Load(R"({"kind": "wall", "at": [14, -12]}, {"kind": "wall", "at": [20, -12]})");
    const Ref<StaticObstacle> first = All<StaticObstacle>().at(0);
    const Ref<StaticObstacle> second = All<StaticObstacle>().at(1);
    // The first wall's debris would last until two seconds. The second wall is broken after half a
    // second, so when the first is gone one frame later, it was cleared early and did not run out.
    first->Kill({13, -11, 0}, 2);
    session.RunSeconds(0.5f);
    second->Kill({19, -11, 0}, 2);
    session.RunFrame();
    EXPECT_FALSE(first);

    // With the frame before, about 1.8 seconds have passed since the second kill, just short of
    // two; the next 0.3 go past it.
    session.RunSeconds(1.8f);
    EXPECT_TRUE(ShowsDebris(*second));
    session.RunSeconds(0.3f);
    EXPECT_FALSE(second);
}

TEST_F(HallTest, ABouldersSquashEndsAtItsOwnHeightEvenWhenRestarted)
{
    Load(R"({"kind": "boulder", "at": [14, -12]})");
    DynamicObstacle& boulder = *All<DynamicObstacle>().at(0);
    const auto height = [&] { return boulder.GetTransform().LocalScale().y; };
    boulder.Squash();
    Until([&] { return height() < 0.85f; });
    // The second squash begins while the boulder is still flattened. If it took the current height
    // for the boulder's own, the animation would end below 1.
    boulder.Squash();
    // Waiting for the stretch above normal height makes sure that the restarted animation really
    // ran before its end is awaited.
    Until([&] { return height() > 1.15f; });
    Until([&] { return !boulder.IsAnimating(); });
    EXPECT_FLOAT_EQ(height(), 1);
}

// A rock chute ends in a corner over a pit: whatever rolls down it goes over the edge.
struct Chute {
    const char* name;
    float degrees;
    float radius;
};

class ChuteTest : public HallTest, public ::testing::WithParamInterface<Chute> {};

TEST_P(ChuteTest, ABoulderNeverRestsOnARockCornerOverOpenSpace)
{
    // Height gained per unit of length. The chute runs from x 8 down to the hall's floor at x 14,
    // so its top is 6 slopes above the floor and its surface under the boulder, at 9.5, is 4.5
    // slopes above. At 45 degrees that is 6 and 4.5 units. The tunnel's line is raised by the
    // radius and is one unit wider than the boulder, so that the boulder has room to roll.
    const float slope = std::tan(GetParam().degrees * kDegToRad);
    Load(fmt::format(R"({{"kind": "boulder", "at": [9.5, {}], "radius": {}}})", kFloor + 4.5f * slope,
                     GetParam().radius),
         14, fmt::format(R"(, {{"poly": [[8, {}], [14, {}], [14, -13], [8, -13]]}})", kFloor + 6 * slope, kFloor),
         fmt::format(R"(, {{"tunnel": [[8, {}], [14, {}]], "width": {}}}, {{"box": [14, -20, 18, -6]}})",
                     kFloor + 6 * slope + GetParam().radius, kFloor + GetParam().radius, 2 * GetParam().radius + 1));
    session.RunSeconds(5);
    const Vec3 rest = All<DynamicObstacle>().at(0)->GetTransform().Position();
    // Five units below the floor can be reached only in the pit, so a boulder balanced on the
    // corner at x 14 fails.
    EXPECT_LT(rest.y, kFloor - 5) << "at " << rest.x << ", " << rest.y;
}

// The pit is 4 units wide and the largest boulder 3 across, so none of them can jam between its
// sides.
const Chute kChutes[] = {{"Gentle", 15, 1.3f}, {"Steep", 30, 1.5f}, {"Small", 30, 0.8f}, {"Steeper", 45, 1}};
INSTANTIATE_TEST_SUITE_P(Boulders, ChuteTest, ::testing::ValuesIn(kChutes),
                         [](const auto& info) { return info.param.name; });

TEST_F(HallTest, ALaserArmsABombWhoseNeighbourFollowsAfterItsOwnFuse)
{
    Load(R"({"kind": "bomb", "at": [12, -12], "fuse": 1}, {"kind": "bomb", "at": [15, -12], "fuse": 2},
            {"kind": "laser", "at": [12, -4], "angle": 270})");
    // Twice the first bomb's fuse, so a laser that reached it through the ground would have set it
    // off by now.
    session.RunSeconds(2);
    EXPECT_FALSE(All<Bomb>().at(0)->IsActivated());

    session.Do("dig 0.3 12 -5.5 12 -8");
    Until([] { return All<Bomb>().size() == 1; });
    // The neighbour's fuse of 2 starts with the first blast. It must still be there after 1.8
    // seconds and gone after 2.2, so it neither goes off at once nor keeps burning.
    session.RunSeconds(1.8f);
    // Has to stop the test, since the next line reads the bomb at index 0.
    ASSERT_EQ(All<Bomb>().size(), 1u);
    EXPECT_LT(All<Bomb>()[0]->GetTransform().Position().y, kFloor - 1) << "it falls into the first one's crater";
    session.RunSeconds(0.4f);
    EXPECT_TRUE(All<Bomb>().empty());
}

TEST_F(HallTest, ARestartPutsOutABurningFuse)
{
    Play(R"({"kind": "bomb", "at": [12, -12]})");
    Until([] { return All<Bomb>().at(0)->IsActivated(); });
    Game().Level()->Restart();
    // Long enough for a fuse that outlived the restart to show itself by its sound.
    session.RunSeconds(5);
    EXPECT_EQ(TimesPlayed("Bomb_explosion"), 0);
}

TEST_F(HallTest, ADrillBoresAWayThroughGroundAndWalls)
{
    Play(R"({"kind": "drill", "at": [14, -10], "distance": 20}, {"kind": "wall", "at": [22, -12]})", 13);
    EXPECT_TRUE(IsWon());
}

TEST_F(HallTest, ADrillGoesItsDistanceAtALowFrameRateToo)
{
    Load(R"({"kind": "drill", "at": [10, -4], "distance": 12})");
    Drill& drill = *All<Drill>().at(0);
    std::optional<float> end;
    // The place is noted at the moment of detonation, so the check does not depend on the drill
    // still existing afterwards. If the event never comes, value() throws and the test fails.
    drill.OnDetonatingStarted.Subscribe(&session, [&](auto&) { end = drill.GetTransform().Position().x; });
    drill.BombActivate();
    // Calls the engine directly to choose the step: 60 frames of a thirtieth make two seconds.
    // Setting out from 10 with a distance of 12, the drill must end near 22 even though it moves
    // further in each of these longer frames.
    for (int frame = 0; frame < 60; ++frame)
        Engine::RunFrame(1 / 30.0f);
    EXPECT_NEAR(end.value(), 22, 1);
}

TEST_F(HallTest, ACrateStopsAWalkerAndBreaksOnlyWhenItFalls)
{
    // The first box stands in the way on the floor, and the small one is held up in the ground
    // above the hall.
    Play(R"({"kind": "box", "at": [10, -12]}, {"kind": "box", "at": [14, -6], "size": "S"})");
    session.RunSeconds(3);
    EXPECT_LT(Leader().x, 10);
    EXPECT_EQ(All<WoodenObstacle>().size(), 2u);

    // Takes away the ground just under the small box, so it is the fall that breaks it; the box on
    // the floor must remain.
    session.Do("dig 0.2 14 -7");
    session.RunSeconds(2);
    EXPECT_EQ(All<WoodenObstacle>().size(), 1u);
}

TEST_F(HallTest, AFloorCollapsesOnlyWithNoGroundBeneathIt)
{
    // The ground below is still whole here, so standing on the floor for three seconds must not
    // bring it down.
    Play(R"({"kind": "collapsingFloor", "at": [12, -12]})", 13.5f);
    session.RunSeconds(3);
    EXPECT_NEAR(Leader().y, kFloor, 0.2);

    // Hollows out the ground under the floor without touching the floor itself. The leader can get
    // below -15 only if it then collapses.
    session.Do("dig 0.4 12.5 -14 12.5 -17");
    Until([] { return Leader().y < -15; });
}

/// Where the first stroke begins under the cell, and whether its floor then gives way.
struct FirstTouch {
    float depth;
    bool givesWay;
};

class FirstTouchTest : public HallTest, public ::testing::WithParamInterface<FirstTouch> {};

/// A stroke begun a little lower than where the hint begins, as a fingertip misses: the cell's floor gives way only
/// where the prisoner can drop, and then he drops into the tunnel rather than standing wedged in its mouth on what the
/// finger left of the surface.
TEST_P(FirstTouchTest, TheCellsFloorGivesWayOnlyWhereThePrisonerDropsIntoTheTunnel)
{
    Load("");
    const Ref<GroundDestroyedBase> floor = All<GroundDestroyedBase>().at(0);
    // The depth is negated because y points up. The stroke goes on down to the hall's height, so
    // the cases differ only in where it starts.
    session.Do(fmt::format("dig 0.6 5 {} 5.5 -4 8 -9", -GetParam().depth));
    session.RunSeconds(3);
    // A floor that has been destroyed leaves the Ref empty, which counts as giving way and has to
    // be tested before IsKilled is called.
    EXPECT_EQ(!floor || floor->IsKilled(), GetParam().givesWay);
    if (GetParam().givesWay)
        EXPECT_LT(Leader().y, -1.6f);
    else
        EXPECT_NEAR(Leader().y, 1.2f, 0.1f);
}

// The limit lies between 1.65 and 1.9; the cases crowd towards it from above because that is where
// a prisoner could get wedged.
INSTANTIATE_TEST_SUITE_P(Depths, FirstTouchTest,
                         ::testing::Values(FirstTouch{0.8f, true}, FirstTouch{1.4f, true}, FirstTouch{1.5f, true},
                                           FirstTouch{1.6f, true}, FirstTouch{1.65f, true}, FirstTouch{1.9f, false},
                                           FirstTouch{2.2f, false}));

TEST_F(HallTest, AFloorForgetsAPrisonerWhoHasDied)
{
    Play(R"({"kind": "collapsingFloor", "at": [12, -12]})", 13.5f);
    Until([] { return Leader().x > 12; });
    All<BaseCharacter>().at(0)->Kill();
    // Time for a floor that still counted the dead prisoner as standing on it to give way.
    session.RunSeconds(3);
    EXPECT_FALSE(All<GroundDestroyedBase>().at(0)->IsKilled());
}

// Devices

struct Lift {
    const char* name;
    // Fragments of the JSON object list. The text may be empty, as in the restart test, which uses
    // this struct for its trips too.
    const char* objects;
};

class LiftTest : public HallTest, public ::testing::WithParamInterface<Lift> {};

TEST_P(LiftTest, TakesAPrisonerFromTheHallUpToALedge)
{
    Play(fmt::format(R"({}, {{"kind": "stopper", "at": [19, -7]}})", GetParam().objects), 14);
    session.Do("dig 0.3 15 -5.3 17 -5.3");
    // The ledge is dug well above the hall's floor, so being that far right and that high at once
    // takes a working lift.
    Until([] { return Leader().x > 16.5f && Leader().y > -7.5f; });
}

// The buried treasure lies below the hall's floor beside the fan and must not keep it from lifting
// anyone.
const Lift kLifts[] = {
    {"Fan", R"({"kind": "fan", "at": [14, -12], "height": 5})"},
    {"FanOverSomethingBuried", R"({"kind": "fan", "at": [14, -12], "height": 5},
                                  {"kind": "treasure", "at": [15, -13.4]})"},
    {"Trampoline", R"({"kind": "trampoline", "at": [14, -12], "height": 6})"},
    {"Ladder", R"({"kind": "ladder", "at": [14, -12], "height": 5})"},
};
INSTANTIATE_TEST_SUITE_P(Devices, LiftTest, ::testing::ValuesIn(kLifts),
                         [](const auto& info) { return info.param.name; });

// A throw starts from the mat, however fast the prisoner came down on it or however short the last one was cut.
TEST_F(HallTest, ATrampolineUnderARoofThrowsFullHeightOnceTheRoofIsDug)
{
    // The hall ends at the trampoline, so the prisoners land back on it, and its roof is the hall's.
    Play(R"({"kind": "trampoline", "at": [14, -12], "height": 6, "direction": "None", "room": false})", 15.5f);
    Until([] { return Leader().x > 12.5f; });
    // The highest that the leader's feet get in each of the next flights off the mat.
    const auto apexesOfFlights = [this](int count) {
        std::vector<float> apexes;
        float peak = 0;
        bool isUp = false;
        // Gives up after 720 frames and returns the flights seen so far, so callers must check the
        // count before they trust the list.
        for (int frame = 0; frame < 60 * 12 && static_cast<int>(apexes.size()) < count; ++frame) {
            session.RunFrame();
            const float feet = Leader().y;
            // A flight starts above 0.6 and ends below 0.3. Heights in between change nothing, so
            // small bounces on the mat are not counted: feet at 0.2, 0.7, 6.1, 0.2 over the floor
            // give one flight with its apex at 6.1.
            if (!isUp && feet > kFloor + 0.6f) {
                isUp = true;
                peak = feet;
            } else if (isUp && feet < kFloor + 0.3f) {
                isUp = false;
                apexes.push_back(peak);
            }
            peak = std::max(peak, feet);
        }
        return apexes;
    };
    const std::vector<float> cutShort = apexesOfFlights(3);
    ASSERT_EQ(cutShort.size(), 3u);
    for (const float apex : cutShort)
        EXPECT_LT(apex, -10.5f) << "under the roof";

    session.Do("dig 0.5 14.5 -9.5 14.5 -1");
    // Waits for a landing first, so that the flight under way during the digging, part roofed and
    // part free, is less likely to be measured.
    Until([] { return Leader().y < kFloor + 0.3f; });
    const std::vector<float> apexes = apexesOfFlights(4);
    ASSERT_EQ(apexes.size(), 4u);
    // The first of these follows a landing from a flight that the roof had cut short, the others one from the full
    // height; all reach the height asked for, and the upward share of the sideways push, which a throw straight up
    // gets too.
    for (const float apex : apexes) {
        EXPECT_GT(apex, kFloor + 6) << "after the roof was dug";
        EXPECT_NEAR(apex, apexes.back(), 0.1f) << "after the roof was dug";
    }
}

TEST_F(HallTest, GroundOverAFanKeepsItsWindOff)
{
    // The fan lies below the hall's floor and its height of 12 would carry the wind right through
    // the hall, so it is the ground on top that keeps the leader down.
    Play(R"({"kind": "fan", "at": [14, -14], "height": 12, "room": false})", 15);
    session.RunSeconds(4);
    EXPECT_NEAR(Leader().y, kFloor, 0.2);
}

TEST_F(HallTest, ALadderHandsOutItsExitsInTurn)
{
    Load(R"({"kind": "ladder", "at": [14, -12]})");
    TiledLadder& ladder = *All<TiledLadder>().at(0);
    // Asking for the exit also moves the ladder on to the next one, so the number of calls
    // matters: the fourth gives the first exit again.
    const Vec3 first = ladder.ExitPositionWorld();
    EXPECT_NE(ladder.ExitPositionWorld(), first);
    EXPECT_NE(ladder.ExitPositionWorld(), first);
    EXPECT_EQ(ladder.ExitPositionWorld(), first);
}

TEST_F(HallTest, APipeCarriesTheWholeGroupAndMovesTheCameraForTheFirstOnly)
{
    std::string cameraEvents;
    // The event is static and shared by all pipes, so it can be subscribed to before the level
    // with its pipe is loaded.
    PipeBase::OnFirstCharacterTeleporting.Subscribe(
        &session, [&](PipeBase&, bool isTeleporting) { cameraEvents += isTeleporting ? "in " : "out "; });
    Play(R"({"kind": "prisoner", "at": [9, -12]}, {"kind": "pipe", "at": [15, -12], "to": [28.5, -12]})", 15);
    EXPECT_TRUE(IsWon());
    EXPECT_EQ(tools::CurrentLevel().FinishedCharactersCount(), tools::CurrentLevel().TotalCharactersCount());
    // Two prisoners went through, so one pair of events means that the second did not move the
    // camera again.
    EXPECT_EQ(cameraEvents, "in out ");
}

class RestartTest : public HallTest, public ::testing::WithParamInterface<Lift> {};

TEST_P(RestartTest, InTheMiddleOfATripLeavesNothingRunning)
{
    Play(GetParam().objects);
    // A character's main collider is off during a trip through a pipe, up a ladder or into the
    // car, which marks the middle of it.
    Until([] { return !All<BaseCharacter>().at(0)->MainCollider()->IsEnabled(); });
    Game().Level()->Restart();
    session.RunSeconds(3);
    // Back up in the cell, with the camera on the prisoner and no announcement left. A trip that
    // went on after the restart would upset one of these.
    EXPECT_GT(Leader().y, -1);
    EXPECT_EQ(Game().Camera()->CurrentVirtualCamera(), All<BaseCharacter>().at(0)->GetVirtualCamera());
    EXPECT_EQ(SceneObject::FindFirst<ui::GuiAnnouncer>(), nullptr);
}

// The last trip needs no object, since the car waits at the end of a bare hall.
const Lift kTrips[] = {
    {"Pipe", R"({"kind": "pipe", "at": [15, -12], "to": [28.5, -12]})"},
    {"Ladder", R"({"kind": "ladder", "at": [14, -12], "height": 5})"},
    {"IntoTheCar", ""},
};
INSTANTIATE_TEST_SUITE_P(Devices, RestartTest, ::testing::ValuesIn(kTrips),
                         [](const auto& info) { return info.param.name; });

// The car and the praise

TEST_F(HallTest, TheCarFollowsThePlayersSkinAndLeavesTheLevel)
{
    Play("");
    const InGameCar& car = *All<InGameCar>().at(0);
    const Ref<CarModel> oldModel = car.Model();
    // The skin changes while the level runs; one frame later the old model must be gone and
    // exactly one left in its place.
    GameStats().SetCurrentCarSkinType(rewards::CarSkinType::Camper);
    session.RunFrame();
    EXPECT_FALSE(oldModel);
    EXPECT_EQ(All<CarModel>().size(), 1u);

    // Taken after the change of skin, because the width is the new model's. The car has to be a
    // whole width past the level's edge.
    const float beyondEdge = tools::CurrentLevel().LevelRect().Max().x + car.Model()->Width();
    Until([] { return SceneObject::FindFirst<ui::GuiAnnouncer>() != nullptr; });
    Until([&] { return car.Model()->AnimationController().IsRiding(); });
    Until([&] { return car.GetTransform().Position().x > beyondEdge; });
}

TEST_F(HallTest, PraiseIsDroppedWhileOneShowsOrJustHasUnlessItIsForced)
{
    Load("");
    Until([] { return SceneObject::FindFirst<ui::GuiPerfect>() != nullptr; });
    PerfectsController& perfects = *SceneObject::FindFirst<PerfectsController>();
    // Joins the names of the praises on screen, so one comparison checks both which one shows and
    // that it is alone.
    const auto shown = [] {
        std::string names;
        for (const ui::GuiPerfect* perfect : SceneObject::FindAll<ui::GuiPerfect>())
            names += perfect->Name();
        return names;
    };
    perfects.TryShowPerfect(PerfectType::Death);
    EXPECT_EQ(shown(), "Movement");
    // The forced praise replaces the one on show and does not stand beside it.
    perfects.TryShowPerfect(PerfectType::Treasure, true);
    EXPECT_EQ(shown(), "Treasure");

    Until([&] { return shown().empty(); });
    // Nothing is on screen any more, yet the praise is still dropped, because the delay since the
    // last one has not passed.
    perfects.TryShowPerfect(PerfectType::Death);
    EXPECT_EQ(shown(), "");
    session.RunSeconds(GameConfig::Instance().DelayBetweenPerfects() + 0.1f);
    perfects.TryShowPerfect(PerfectType::Death);
    EXPECT_EQ(shown(), "Death");
}

} // namespace
} // namespace game::level
