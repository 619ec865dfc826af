#include "game/level/characters/CharacterAnimationController.h"
#include "game/level/objects/explosives/Bomb.h"
#include "game/shell/state/GameStatistics.h"
#include "tests/game/level/characters/Breakout.h"

namespace tests {
namespace {

/// A hall right under the cell's floor, whose floor is at y = -8.
constexpr auto kHall = R"("depth": 20, "holes": [{"box": [2, -8, 17, -3]}])";

std::vector<float> SortedXs(const Breakout& game)
{
    std::vector<float> xs;
    for (const BaseCharacter* member : game.Group().Characters())
        xs.push_back(member->Position().x);
    std::ranges::sort(xs);
    return xs;
}

void ExpectAnOrderlyQueue(Breakout& game)
{
    const std::vector<float> xs = SortedXs(game);
    for (size_t i = 1; i < xs.size(); ++i) {
        EXPECT_GT(xs[i] - xs[i - 1], 0.75f) << i;
        EXPECT_LT(xs[i] - xs[i - 1], 1.85f) << i;
    }
    for (const BaseCharacter* member : game.Group().Characters()) {
        EXPECT_NEAR(member->Position().y, -8, 0.25f);
        EXPECT_TRUE(member->IsGrounded() && !member->IsRunning());
    }
    game.session.RunSeconds(1);
    for (size_t i = 0; i < xs.size(); ++i)
        EXPECT_NEAR(SortedXs(game)[i], xs[i], 0.01f) << i;
}

TEST(Walking, APrisonerFallsLandsAndRunsAtItsPaceToTheWall)
{
    Breakout game(kHall);
    const BaseCharacter& prisoner = game.Member();
    EXPECT_TRUE(prisoner.IsMainCharacter() && prisoner.IsGrounded() && !prisoner.IsRunning());

    game.Open();
    game.Until("the fall", [&] { return prisoner.IsFalling(); });
    game.Until("the middle of the hall", [&] { return prisoner.Position().x > 14; });
    EXPECT_TRUE(prisoner.IsRunning());
    EXPECT_NEAR(prisoner.Speed(), 6.5f, 0.2f);

    game.session.RunSeconds(2);
    EXPECT_NEAR(prisoner.Position().x, 16.35f, 0.25f);
    ExpectAnOrderlyQueue(game);
}

/// The horizontal speed that one physics step leaves of `velocity` on a level floor, by drag alone.
float DraggedSpeed(const BaseCharacter& prisoner, Vec2 velocity)
{
    return velocity.x * (1 - prisoner.MainBody()->LinearDamping().x * Time::kFixedStep);
}

TEST(Walking, NoPushReachesAPrisonerAtOrAboveTopSpeedYetHeWalksWithoutFriction)
{
    struct Case {
        Vec2 velocity;
        bool isPushed;
    };
    Breakout game(kHall);
    const float top = game::shell::GameStats().CharacterMaxMovementSpeed();
    // Speed counts both axes, so one who falls fast is not pushed either.
    const Case cases[] = {{{top - 0.05f, 0}, true}, {{top, 0}, false}, {{top + 1, 0}, false}, {{3, -top}, false}};
    DirectableCharacter& prisoner = game.Member();
    game.Open();
    game.Until("the walk along the hall", [&] { return prisoner.Position().x > 8 && prisoner.IsRunning(); });
    for (const Case& c : cases) {
        // From a stand, in the gripping material.
        prisoner.SetIsMoveAllowed(false);
        game.session.RunFrame();
        ASSERT_EQ(prisoner.MainCollider()->Material(), prisoner.WalkingSetup().staticPhysicsMaterial);
        prisoner.SetIsMoveAllowed(true);
        prisoner.MainBody()->SetVelocity(c.velocity);
        game.session.RunFrame();
        const float speed = prisoner.MainBody()->Velocity().x;
        if (c.isPushed)
            EXPECT_GT(speed, DraggedSpeed(prisoner, c.velocity) + 0.3f) << c.velocity.x << ", " << c.velocity.y;
        else
            EXPECT_NEAR(speed, DraggedSpeed(prisoner, c.velocity), 1e-3f) << c.velocity.x << ", " << c.velocity.y;
        EXPECT_EQ(prisoner.MainCollider()->Material(), prisoner.WalkingSetup().dynamicPhysicsMaterial);
    }
}

TEST(Walking, ThePushEasesToEachEndInTheShareOfItsRangeStillToGo)
{
    Breakout game(kHall);
    DirectableCharacter& prisoner = game.Member();
    const DirectableCharacter::Walking& walking = prisoner.WalkingSetup();
    const float min = walking.forceFactorRange.MinValue();
    const float max = walking.forceFactorRange.MaxValue();
    const auto secondsTo = [&](float end) {
        const float start = Time::GameTime();
        game.Until(
            "the end of the ramp", [&] { return std::abs(prisoner.ForceFactor() - end) < 1e-5f; }, 2);
        return Time::GameTime() - start;
    };
    game.Open();
    game.Until("the walk along the hall", [&] { return prisoner.Position().x > 8 && prisoner.IsRunning(); });
    ASSERT_EQ(prisoner.ForceFactor(), max);

    prisoner.SetIsMoveAllowed(false);
    EXPECT_NEAR(secondsTo(min), (max - min) * walking.forceApplyingDuration * (max - min), 1.5f * Time::kFixedStep);

    // Held again part of the way up, it comes down from where it got to.
    prisoner.SetIsMoveAllowed(true);
    game.session.RunSeconds(0.15f);
    const float reached = prisoner.ForceFactor();
    EXPECT_GT(reached, min + 0.1f);
    EXPECT_LT(reached, max - 0.1f);
    prisoner.SetIsMoveAllowed(false);
    EXPECT_NEAR(secondsTo(min), (reached - min) * walking.forceApplyingDuration * (max - min), 1.5f * Time::kFixedStep);
    EXPECT_EQ(prisoner.MainCollider()->Material(), walking.staticPhysicsMaterial);
}

// No way counts as a turn for one who faces left, so he stands stock still; one who faces right just coasts.
TEST(Walking, APrisonerWithNoWayToGoIsNeverPushedAndStopsDeadIfHeFacedLeft)
{
    Breakout game(fmt::format(R"({}, "objects": [{{"kind": "changer", "at": [15, -8]}}])", kHall),
                  Breakout::Party::Four);
    game.Open();
    const auto walker = [&](DirectionType direction) -> DirectableCharacter* {
        for (size_t i = 0; i < game.MemberCount(); ++i)
            if (DirectableCharacter& member = game.Member(i);
                member.Direction() == direction && member.IsRunning() && member.Position().x < 13)
                return &member;
        return nullptr;
    };
    game.Until("one turned and one still coming",
               [&] { return walker(DirectionType::Left) && walker(DirectionType::Right); });
    DirectableCharacter& leftward = *walker(DirectionType::Left);
    DirectableCharacter& rightward = *walker(DirectionType::Right);
    ASSERT_LT(leftward.MainBody()->Velocity().x, -4);
    ASSERT_GT(rightward.MainBody()->Velocity().x, 4);

    leftward.ChangeDirection(DirectionType::None);
    rightward.ChangeDirection(DirectionType::None);
    for (int frame = 0; frame < 30; ++frame) {
        const Vec2 coasting = rightward.MainBody()->Velocity();
        game.session.RunFrame();
        EXPECT_EQ(leftward.MainBody()->Velocity().x, 0) << frame;
        EXPECT_LE(rightward.MainBody()->Velocity().x, DraggedSpeed(rightward, coasting) + 1e-3f) << frame;
    }
    EXPECT_NEAR(leftward.GetTransform().Forward().x, -1, 1e-4f);
    EXPECT_NEAR(rightward.GetTransform().Forward().x, 1, 1e-4f);
}

TEST(Walking, AFreshlyDugSlopeAcrossTwoSeamsNeverSlowsAPrisoner)
{
    Breakout game(R"("depth": 22, "ground": [[-1, -23, 8, 0], [8, -23, 12, 0], [12, -23, 19, 0]])");
    const BaseCharacter& prisoner = game.Member();
    game.Open();
    game.session.RunSeconds(1.5f);
    game.session.Do("dig 1.2 17 -10 12 -7 8 -6 5 -4");

    game.Until("the slope", [&] { return prisoner.Position().x > 7.5f; });
    game.Until("its end", [&] {
        EXPECT_GT(prisoner.MainBody()->Velocity().x, 4) << "at " << prisoner.Position().x;
        return prisoner.Position().x > 15 || HasFailure();
    });
}

struct Ramp {
    float degrees;
    bool isClimbed;
};

class Climbing : public testing::TestWithParam<Ramp> {};

TEST_P(Climbing, OnlyGentleRampsAreClimbedAndNobodyFidgetsBeforeASteepOne)
{
    const float topX = 9 + 2.5f / std::tan(GetParam().degrees * kDegToRad);
    Breakout game(fmt::format(R"({}, "rock": [{{"poly": [[9, -8], [{}, -5.5], [18, -5.5], [18, -9], [9, -9]]}}])",
                              R"("depth": 20, "holes": [{"box": [2, -8, 17, -2.5]}])", topX));
    const BaseCharacter& prisoner = game.Member();
    game.Open();
    game.session.RunSeconds(6);

    const Vec3 rest = prisoner.Position();
    EXPECT_EQ(rest.x > 15.5f, GetParam().isClimbed) << rest.x;
    for (int frame = 0; frame < 60; ++frame) {
        game.session.RunFrame();
        ASSERT_LT(glm::distance(prisoner.Position(), rest), 0.02f);
    }
}

INSTANTIATE_TEST_SUITE_P(Walking, Climbing,
                         testing::Values(Ramp{20, true}, Ramp{35, true}, Ramp{40, false}, Ramp{60, false}));

TEST(Walking, APrisonerSlidesDownAShaftThatLeansBackTooSteeplyToClimb)
{
    Breakout game(R"("depth": 26, "holes": [{"tunnel": [[5, -3], [13, -5], [13, -9], [7, -16]]}])");
    const BaseCharacter& prisoner = game.Member();
    game.Open();
    game.Until("the shaft", [&] { return prisoner.Position().y < -10; });
    game.Until(
        "its foot", [&] { return prisoner.Position().y < -16.5f; }, 5);
}

TEST(Walking, AGroupQueuesAtAWall)
{
    Breakout game(kHall, Breakout::Party::Four);
    game.Open();
    game.session.RunSeconds(6);
    ASSERT_EQ(game.MemberCount(), 4u);
    ExpectAnOrderlyQueue(game);
}

// Turned prisoners meet those still coming head-on. If each waited for what it saw ahead, both would wait for good.
TEST(Walking, ASignTurnsAWholeGroupBackPastOneAnother)
{
    Breakout game(fmt::format(R"({}, "objects": [{{"kind": "changer", "at": [14, -8]}}])", kHall),
                  Breakout::Party::Four);
    game.Open();
    game.session.RunSeconds(8);

    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(game.Member(i).Direction(), DirectionType::Left);
        EXPECT_NEAR(game.Member(i).GetTransform().Forward().x, -1, 1e-4f);
    }
    EXPECT_LT(SortedXs(game).front(), 3);
    ExpectAnOrderlyQueue(game);
}

TEST(Walking, AStopperHoldsAPrisonerUntilItIsSwitchedOff)
{
    Breakout game(fmt::format(R"({}, "objects": [{{"kind": "stopper", "at": [12, -8]}}])", kHall));
    game.Open();
    game.session.RunSeconds(4);
    // He stops as his front, 0.75 ahead of him, meets the edge of the stopper's zone, 3 wide.
    EXPECT_NEAR(game.Member().Position().x, 12 - 1.5f - 0.75f, 0.2f);

    SceneObject::Find("Stopper")->SetActive(false);
    game.session.RunSeconds(2);
    EXPECT_GT(game.Member().Position().x, 15);
}

TEST(Walking, EachOfAGroupClimbsALadderAndWalksOn)
{
    Breakout game(
        R"("depth": 24, "holes": [{"box": [3, -12, 6.5, -3]}, {"box": [3, -12, 11, -8.5]}, {"box": [10, -6, 17, -2.5]}],
                     "objects": [{"kind": "ladder", "at": [10, -12], "height": 6}])",
        Breakout::Party::Four);
    const BaseCharacter& first = game.Member();
    game.Open();
    game.Until("the climb", [&] { return first.IsClimbing() && first.Position().y > -10; });
    EXPECT_TRUE(first.IsDisabled() && !first.IsFalling());
    EXPECT_NEAR(first.Position().x, 10, 0.1f);
    EXPECT_NEAR(first.GetTransform().Forward().z, 1, 1e-3f);

    game.session.RunSeconds(6);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(game.Member(i).Position().y, -6, 0.25f) << i;
        EXPECT_FALSE(game.Member(i).IsDisabled());
    }
    EXPECT_EQ(game.TimesHeard("Character_ladder_oneshot"), 4);
}

TEST(Swimming, APrisonerSwimsAtHalfPaceAndDropsOutWhenTheBottomIsDugAway)
{
    Breakout game(R"("depth": 24, "holes": [{"box": [3, -6, 9, -3]}],
                     "objects": [{"kind": "water", "at": [12, -6], "width": 8, "depth": 4}])");
    const DirectableCharacter& prisoner = game.Member();
    game.Open();
    game.Until("the splash", [&] { return prisoner.IsSwimming(); });
    EXPECT_EQ(prisoner.ForceAffect(), 0.5f);
    game.session.RunSeconds(1.5f);
    EXPECT_FALSE(prisoner.IsFalling() || prisoner.IsGrounded());
    EXPECT_NEAR(prisoner.MainBody()->Velocity().x, 3.25f, 0.3f);
    EXPECT_EQ(game.TimesHeard("Character_water_swiming_loop"), 1);

    game.session.Do("dig 0.5 15 -10 15 -16");
    game.Until("the drop", [&] { return prisoner.IsFalling(); });
    EXPECT_FALSE(prisoner.IsSwimming());
    EXPECT_EQ(prisoner.ForceAffect(), 1);
}

// Half the push cannot lift a swimmer's keel over the smallest lip from a stand, as when he has waited behind one who
// was lifted away, so the top of a sunk fan has a ramp up to it.
TEST(Swimming, ASwimmerWhoWaitedAtTheEdgeOfASunkFanGoesOnToIt)
{
    Breakout game(R"("depth": 24, "holes": [{"box": [3, -6, 9, -3]}],
                     "rock": [{"box": [7, -11, 13, -10]}, {"box": [13, -12, 17, -11]}],
                     "objects": [{"kind": "water", "at": [12, -6], "width": 8, "depth": 4},
                                 {"kind": "fan", "at": [14.5, -10], "height": 7},
                                 {"kind": "stopper", "at": [15.1, -10]}])");
    const DirectableCharacter& prisoner = game.Member();
    game.Open();
    game.Until("the wait at the fan",
               [&] { return prisoner.IsSwimming() && prisoner.Position().y < -9.5f && prisoner.Speed() < 0.01f; });
    EXPECT_NEAR(prisoner.Position().x, 12.8f, 0.2f);

    SceneObject::Find("Stopper")->SetActive(false);
    game.Until(
        "the ride", [&] { return prisoner.Position().y > -7; }, 6);
}

TEST(Swimming, ABriefDipNeverStartsTheSwimmingLoop)
{
    Breakout game(R"("depth": 24, "holes": [{"box": [3, -6, 9, -3]}], "objects": [{"kind": "water", "at": [11, -6]}])");
    game.Open();
    game.Until("the splash", [&] { return game.Member().IsSwimming(); });
    SceneObject::Find("water")->SetActive(false);
    game.session.RunSeconds(1);

    EXPECT_EQ(game.TimesHeard("Character_water_splash"), 1);
    EXPECT_EQ(game.TimesHeard("Character_water_swiming_loop"), 0);
}

TEST(Group, ASitterJoinsOnceWhenAMemberComesNearAndNotForAnotherSitter)
{
    Breakout game(fmt::format(R"({}, "objects": [{{"kind": "prisoner", "at": [12, -8]}},
                                                 {{"kind": "prisoner", "at": [13, -8]}}])",
                              kHall));
    game.session.RunSeconds(1);
    EXPECT_EQ(game.MemberCount(), 1u);
    EXPECT_EQ(game.Level().TotalCharactersCount(), 3);

    game.Open();
    game.session.RunSeconds(6);
    ASSERT_EQ(game.MemberCount(), 3u);
    EXPECT_EQ(game.TimesHeard("Character_voice_find_new"), 2);
    ExpectAnOrderlyQueue(game);
}

struct Bunk {
    float x;
    bool isWoken;
};

class Waking : public testing::TestWithParam<Bunk> {};

// The prisoner stops before a step that he cannot take, with a friend asleep on top of it. From 2.6 he stands well
// inside the friend's room, as where a tunnel breaks into it and ends low beside him, and the friend gets up.
TEST_P(Waking, ASitterWakesForAMemberWhoStopsBesideHimButNotFromAcrossTheRoom)
{
    Breakout game(fmt::format(R"({}, "rock": [{{"box": [11, -9, 18, -7]}}],
                                 "objects": [{{"kind": "prisoner", "at": [{}, -7]}}])",
                              kHall, GetParam().x));
    game.Open();
    game.session.RunSeconds(6);
    EXPECT_LT(game.Member().Position().x, 10.5f);
    EXPECT_EQ(game.MemberCount() == 2, GetParam().isWoken) << GetParam().x - game.Member().Position().x << " apart";
}

INSTANTIATE_TEST_SUITE_P(Group, Waking,
                         testing::Values(Bunk{12.2f, true}, Bunk{12.7f, true}, Bunk{12.85f, true}, Bunk{14.5f, false}));

// A tunnel drawn forward from the end of a ledge, down and back to the left, to a friend asleep at its foot: it
// steepens from the foot up, so a prisoner who walks back up it meets the probe on a floor that his grip cannot hold.
TEST(Group, APrisonerWhoDropsIntoAChuteDrawnBackToTheLeftSlidesToTheFriendAtItsFoot)
{
    Breakout game(R"("depth": 24, "holes": [{"tunnel": [[5, -1], [5, -6.4], [15, -6.4], [13, -9], [11, -11], [9, -12.3],
                                                        [7.5, -12.8]]}],
                     "objects": [{"kind": "prisoner", "at": [8, -14]}])");
    game.Open();
    game.Until("the friend at the foot waking", [&] { return game.MemberCount() == 2; });
}

// A rock ramp a little steeper than the grip holds, dug up to a wall of earth: the prisoner gives up there and creeps
// back down it, and walks on up as soon as the way ahead is dug, not only once he is back at its foot.
TEST(Walking, APrisonerWhoGaveUpOnAGentleSlopeWalksOnWhenTheWayAheadIsDug)
{
    Breakout game(R"("depth": 30, "rock": [{"poly": [[5, -15.5], [17, -9.5], [17, -12], [5, -17]]}])");
    game.session.Do("dig 1 5 -1 5 -12.4 8 -12.4 10.5 -11.3");
    game.session.RunSeconds(6);
    const float before = game.Member().Position().x;
    EXPECT_GT(before, 9.5f) << "he slid back down the ramp";
    game.session.Do("dig 0.5 10.3 -11.2 13.5 -9.6");
    game.Until(
        "him on up the ramp", [&] { return game.Member().Position().x > 12.5f; }, 4);
}

TEST(Group, TheMainCharacterFollowsTheFingerAndPassesOnAtADeath)
{
    Breakout game(kHall, Breakout::Party::Four);
    game.Open();
    game.session.RunSeconds(5);
    game.session.Do("dig 0.1 8 -5");
    const Ref<BaseCharacter> last = game.Group().MainCharacter();
    EXPECT_EQ(last->Position().x, SortedXs(game).front());

    int deaths = 0;
    BaseCharactersGroup::OnCharacterKilled.Subscribe(&game, [&](BaseCharactersGroup&) { ++deaths; });
    last->Kill();
    last->Kill(0, true);
    EXPECT_EQ(game.Group().MainCharacter()->Position().x, SortedXs(game).front());
    game.session.RunSeconds(0.2f);
    EXPECT_FALSE(last);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(game.TimesHeard("Character_death"), 1);
    EXPECT_EQ(game.MemberCount(), 3u);
}

// A shaft dug under the back of a queue at a wall takes the whole queue: each who waits turns after the one behind
// him as he drops away, walks back to where he dropped and drops in after him, and then faces his own way again.
TEST(Group, AShaftDugUnderTheBackOfAQueueTakesTheWholeQueue)
{
    Breakout game(kHall, Breakout::Party::Four);
    game.Open();
    game.session.RunSeconds(6);
    const std::vector<float> queue = SortedXs(game);
    ASSERT_EQ(queue.size(), 4u);
    const auto standing = [&] {
        return std::ranges::count_if(game.Group().Characters(),
                                     [](const BaseCharacter* member) { return member->Position().y > -9; });
    };

    game.session.Do(fmt::format("dig 0.4 {0} -7 {0} -10", queue.front() - 0.9f));
    game.Until(
        "the whole queue down the shaft", [&] { return standing() == 0; }, 6);
    game.session.RunSeconds(2);
    ASSERT_EQ(game.MemberCount(), 4u);
    for (const Ref<BaseCharacter>& member : game.Group().Characters()) {
        EXPECT_FALSE(dynamic_cast<const DirectableCharacter&>(*member).IsFollowing());
        EXPECT_NEAR(member->GetTransform().Forward().x, 1, 1e-4f);
    }
}

// Two who wait in the bowl that a tunnel broke into a friend's room with, the friend at its far wall: a way drawn on
// from the feet of the one nearer the tunnel and back down to the left takes the friend too, as it does a player's
// group, though he faces the wall.
TEST(Group, AWayDrawnOnFromTheBowlTheGroupWaitedInTakesEveryoneInIt)
{
    Breakout game(R"("depth": 36, "objects": [{"kind": "prisoner", "at": [12, -10]}])");
    game.session.Do("dig 0.9 5 -0.8 7 -2.3 9 -4.3 11 -6.4 12 -8.1");
    game.Until("the friend fetched", [&] { return game.MemberCount() == 2; });
    game.session.RunSeconds(4);
    const std::vector<float> xs = SortedXs(game);
    ASSERT_GT(xs.back() - xs.front(), 1) << "the friend at the wall, the other beside him";
    game.session.Do(
        fmt::format("dig 1.2 {0} -8.4 {1} -11 {2} -14 {2} -20", xs.front(), xs.front() - 1.5f, xs.front() - 2.5f));
    game.session.RunSeconds(5);
    for (const BaseCharacter* member : game.Group().Characters())
        EXPECT_LT(member->Position().y, -15) << "left at " << member->Position().x << ", " << member->Position().y;
}

TEST(Group, EveryMemberGetsIntoTheCar)
{
    Breakout game(R"("depth": 14)", Breakout::Party::Four);
    const Ref<BaseCharacter> first = &game.Member();
    game.session.Do("dig 0.8 5 -1 5 -10");
    game.Until("the getaway", [&] { return game.Level().IsCompleted(); });
    EXPECT_EQ(game.Level().FinishedCharactersCount(), 4);
    EXPECT_EQ(game.Group().MainCharacter(), nullptr);
    game.Until(
        "the first to be inside", [&] { return !first; }, 2);
}

TEST(Carrying, APrisonerCarriesTheBombItTouchesUntilItBlowsAndIsUnhurt)
{
    Breakout game(fmt::format(R"({}, "objects": [{{"kind": "bomb", "at": [10, -8], "fuse": 2.5}}])", kHall));
    const BaseCharacter& prisoner = game.Member();
    game.Open();
    game.Until("the pick-up", [&] { return prisoner.AnimationController()->IsCarrying(); });
    game.Until("the blast", [&] { return !prisoner.AnimationController()->IsCarrying(); });

    EXPECT_GT(prisoner.Position().x, 15);
    game.Until(
        "the drop into the crater", [&] { return prisoner.Position().y < -9; }, 2);
    EXPECT_FALSE(prisoner.IsDead());
}

// His bomb is held out at his chest, beyond his knees, and rested on the floor's edge when a shaft was dug under him
// but not under it, which hung him over the shaft until it blew.
TEST(Carrying, ACarrierFallsDownAShaftDugUnderHimThoughHisBombIsOverItsEdge)
{
    Breakout game(fmt::format(R"({}, "objects": [{{"kind": "bomb", "at": [9, -8], "fuse": 6}}])", kHall));
    const DirectableCharacter& prisoner = game.Member();
    game.Open();
    game.Until("the pick-up", [&] { return prisoner.AnimationController()->IsCarrying(); });
    game.Until("the stop at the wall", [&] { return prisoner.Position().x > 13 && !prisoner.IsRunning(); });
    // The shaft's far side runs past his knees and under the middle of the bomb.
    const float x = prisoner.Position().x - 0.6f;
    game.session.Do(fmt::format("dig 0.1 {} -8.5 {} -11.5", x, x));

    game.Until(
        "the fall to the shaft's foot", [&] { return prisoner.Position().y < -12.5f && prisoner.IsGrounded(); }, 0.8f);
    EXPECT_TRUE(prisoner.AnimationController()->IsCarrying());
}

// What the bomb meets from the side still stops its carrier, after a fall as before it.
TEST(Carrying, ACarrierWhoDroppedAStepStopsWithHisBombAgainstTheWall)
{
    Breakout game(fmt::format(R"({}, "objects": [{{"kind": "bomb", "at": [7.5, -8], "fuse": 6}}])", kHall));
    const DirectableCharacter& prisoner = game.Member();
    game.Open();
    game.Until("the pick-up", [&] { return prisoner.AnimationController()->IsCarrying(); });
    // A trench 3 deep, whose round end is at x = 17.6 at the height of the bomb.
    game.session.Do("dig 0.5 10 -9.5 16 -9.5");
    game.Until("the drop into the trench", [&] { return prisoner.IsFalling(); });
    game.Until("the stop at its end", [&] { return prisoner.IsGrounded() && !prisoner.IsRunning(); });

    EXPECT_NEAR(prisoner.Position().x, 17.6f - 1.7f, 0.2f) << "the bomb reaches 1.7 ahead of him";
}

// Followers walk through their carrier, and so into the bomb in his hands.
TEST(Carrying, ABombHasOneCarrierThoughTheWholeGroupRunsIntoIt)
{
    Breakout game(fmt::format(R"({}, "objects": [{{"kind": "bomb", "at": [9, -8], "fuse": 4}},
                                                 {{"kind": "changer", "at": [15, -8]}}])",
                              kHall),
                  Breakout::Party::Four);
    game.Open();
    const auto carriers = [&] {
        std::vector<const BaseCharacter*> carrying;
        for (const BaseCharacter* member : game.Group().Characters())
            if (member->AnimationController()->IsCarrying())
                carrying.push_back(member);
        return carrying;
    };
    game.Until("the pick-up", [&] { return !carriers().empty(); });
    const Transform& bomb = SceneObject::FindFirst<Bomb>()->GetTransform();
    for (int frame = 0; frame < 150; ++frame) {
        ASSERT_EQ(carriers().size(), 1u) << frame;
        ASSERT_EQ(bomb.GetObject().GetInParent<BaseCharacter>(), carriers().front()) << frame;
        game.session.RunFrame();
    }
}

} // namespace
} // namespace tests
