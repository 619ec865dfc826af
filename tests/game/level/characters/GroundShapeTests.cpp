#include "tests/game/level/characters/Breakout.h"

namespace tests {
namespace {

/// The shapes a prisoner meets on its way, each laid into a hall under the cell whose floor is at y = -8 and whose
/// far wall is at x = 17. Every one of them sits between x = 8 and x = 13.
struct GroundShape {
    std::string name;
    /// Level fields after the hall's depth.
    std::string fields;
    bool isPassed;
    /// It has passed once it stands beyond this x and below this y.
    Vec2 beyond{14, 0};
};

/// Nothing that a prisoner passes holds it up for long: at its pace it crosses every shape that it passes, from where
/// the shapes begin at x = 8, in 1 to 2 s.
constexpr float kCrossingAtMost = 2.5f;

std::string Hall(std::string_view rock, std::string_view holes = "")
{
    return fmt::format(R"("holes": [{{"box": [2, -8, 17, -2.5]}}{}], "rock": [{}])", holes, rock);
}

/// A step up of the given height, in rock or in ground.
GroundShape Lip(float height, bool isPassed)
{
    return {fmt::format("lip_{:.0f}cm", height * 100), Hall(fmt::format(R"({{"box": [10, -9, 18, {}]}})", -8 + height)),
            isPassed};
}

/// A pit with upright sides, 2.5 wide.
GroundShape Dip(float depth, bool isPassed)
{
    return {fmt::format("dip_{:.0f}cm", depth * 100),
            Hall("", fmt::format(R"(, {{"box": [8, {}, 10.5, -7.9]}})", -8 - depth)), isPassed};
}

/// A ramp up by 2.5 at the given angle, then a level ledge.
GroundShape Ramp(float degrees, bool isPassed)
{
    const float topX = 9 + 2.5f / std::tan(degrees * kDegToRad);
    return {fmt::format("ramp_{:.0f}deg", degrees),
            Hall(fmt::format(R"({{"poly": [[9, -8], [{}, -5.5], [18, -5.5], [18, -9], [9, -9]]}})", topX)), isPassed};
}

/// A roof that slopes down over 2 to the given height above the floor and stays there for 3.
GroundShape Ceiling(float height, bool isPassed)
{
    return {fmt::format("ceiling_{:.0f}cm", height * 100),
            Hall(fmt::format(R"({{"poly": [[8, -2], [8, -4.5], [10, {0}], [13, {0}], [13, -2]]}})", -8 + height)),
            isPassed};
}

/// What a finger leaves, drawn as a tunnel 3.2 wide from the cell, with no hall.
GroundShape Stroke(std::string name, std::string_view points, bool isPassed, std::string_view rock = "",
                   std::string_view holes = "", Vec2 beyond = {14, 0})
{
    return {std::move(name), fmt::format(R"("holes": [{{"tunnel": [{}]}}{}], "rock": [{}])", points, holes, rock),
            isPassed, beyond};
}

/// The floor ends at x = 10 in a pit 3 deep and `width` wide, whose far side rises to the roof.
GroundShape PitAtALedgesEnd(float width, bool isPassed)
{
    return {fmt::format("pit_{:.0f}cm_at_a_ledges_end", width * 100),
            fmt::format(R"("holes": [{{"box": [2, -8, 10.5, -2.5]}}, {{"box": [10, -11, {}, -2.5]}}], "rock": [])",
                        10 + width),
            isPassed,
            {10, -10.5}};
}

/// A shaft down the face of a rock wall whose foot is at the given height, then a slope down under it.
GroundShape RockFoot(float foot, bool isPassed)
{
    return {fmt::format("under_a_rock_foot_at_{:.0f}cm", -foot * 100),
            fmt::format(R"("holes": [{{"tunnel": [[5, -1], [5, -6.4], [8.5, -7], [8.5, -10], [14, -15], [17, -15]]}}],
                           "rock": [{{"box": [9.3, {}, 18, -5]}}])",
                        foot),
            isPassed,
            {14, -15}};
}

/// A tunnel turned down past the right-hand corner of a stone, close to it, and on into a shaft whose far wall leans
/// over it: the stone's right side runs down from the corner to its foot at the given x.
GroundShape OffAStoneCorner(std::string name, float foot)
{
    return {std::move(name),
            fmt::format(R"("holes": [{{"tunnel": [[5, -1], [5, -6.4], [8.8, -7.8], [10.6, -7.5], [12, -7.9],
                                                  [13, -10.4], [13.3, -13.8]]}}],
                           "rock": [{{"poly": [[9.5, -9], [12.5, -9], [{}, -13], [9.5, -11]]}}])",
                        foot),
            true,
            {12.5f, -12}};
}

std::vector<GroundShape> Shapes()
{
    return {
        Lip(0.3f, true),
        Lip(0.5f, true),
        Lip(0.7f, true),
        Lip(0.75f, true),
        Lip(1, false),
        Lip(1.3f, false),
        Lip(2, false),
        Dip(0.5f, true),
        Dip(0.7f, true),
        Dip(1.5f, false),
        Ramp(20, true),
        Ramp(30, true),
        Ramp(35, true),
        Ramp(36, true),
        Ramp(40, false),
        Ramp(55, false),
        Ramp(70, false),
        Ceiling(2.4f, true),
        Ceiling(2.1f, true),
        Ceiling(1.6f, false),
        // A stroke that bends down and then level leaves a bump on its floor.
        Stroke("bend", "[5, -1], [5, -6.4], [9, -8.4], [16, -8.4]", true),
        // One that bends up again to the right.
        Stroke("bend_up", "[5, -1], [5, -7], [10, -8.6], [16, -6.6]", true),
        // A floor that rises to a mouth 1.3 higher.
        Stroke("rise", "[5, -1], [5, -7], [10, -7], [12, -5.7], [16, -5.7]", true),
        // A tunnel drawn a little high into a room meets its rock floor at a lip.
        Stroke("rock_lip", "[5, -1], [5, -6.2], [16, -6.2]", true, R"({"box": [11, -9, 18, -7.2]})"),
        // A dab beside the way, as where a prisoner is dug free from beside a cot. Its far side stops the prisoner
        // dead, and he climbs out over its rim, 0.77 up, from a stand.
        Stroke("dab", "[5, -1], [5, -6.4], [16, -6.4]", true, "", R"(, {"circle": [10, -8, 1]})"),
        PitAtALedgesEnd(1.2f, false),
        PitAtALedgesEnd(1.7f, true),
        PitAtALedgesEnd(2.2f, true),
        PitAtALedgesEnd(3.2f, true),
        // A tunnel drawn on a little higher than the one before leaves a rounded step of earth.
        Stroke("earth_step", "[5, -1], [5, -6.4], [10.5, -6.4]", true, "",
               R"(, {"tunnel": [[10.5, -5.63], [16, -5.63]]})"),
        // A tunnel drawn along a stone shelf that slopes down, its roof as low over the shelf as a finger leaves it.
        Stroke("along_a_stone_shelf", "[5, -1], [5, -7], [9, -8.2], [13, -9.1], [16, -9.6]", true,
               R"({"ledge": [[3, -7.6], [13, -9.6]], "thickness": 1.5})"),
        // A shaft dug down the side of a rock wall, and on down under its foot, which leaves 2.5, 1.8 and 1.4 across.
        RockFoot(-9.5f, true),
        RockFoot(-10.5f, false),
        RockFoot(-11, false),
        // A shaft dug on down from the foot of the cell's, between an earth wall and the corner of a rock shelf, and
        // narrower than the knees.
        Stroke("shaft_beside_a_rock_corner", "[5, -1], [5, -6]", false, R"({"box": [5.6, -20, 18, -7.6]})",
               R"(, {"tunnel": [[4.95, -7.5], [4.95, -14], [10, -16], [16, -16]], "width": 1.3})"),
        // Shafts on down from the foot of the cell's, as wide as the knees and their skin: the knees hang on the
        // sides, where the shaft is upright and where one side leans in, as beside the level's border.
        Stroke("shaft_the_knees_width", "[5, -1], [5, -6]", false, "",
               R"(, {"tunnel": [[5, -6.5], [5, -14]], "width": 1.55})"),
        Stroke("leaning_shaft_the_knees_width", "[5, -1], [5, -6]", false, "",
               R"(, {"tunnel": [[5, -6.5], [5.6, -14]], "width": 1.53})"),
        // A tunnel turned down beside the corner of a stone, whose side is undercut or upright: the prisoner drops past
        // the corner, though the shaft's far wall leans over him.
        OffAStoneCorner("off_an_undercut_stone_corner", 11),
        OffAStoneCorner("off_an_upright_stone_corner", 12.5f),
        // A tunnel drawn along a stone ledge and ended just beyond it, at head height over a room below whose roof
        // is 1.5 over the ledge: the tunnel's round end is a wall across his head, and he stands at the ledge's end.
        // Under a room's roof 2.5 over the ledge he steps off and drops in.
        Stroke("ledge_end_under_the_tunnels_end", "[5, -1], [5, -6.4], [8.1, -6.6], [10.8, -7], [11.3, -7.1]", false,
               R"({"ledge": [[3, -8], [12, -8]], "thickness": 1})", R"(, {"box": [12, -11, 15, -6.5]})", {12, -9.5}),
        Stroke("ledge_end_under_a_tall_rooms_roof", "[5, -1], [5, -6.4], [8.1, -6.6], [10.8, -7], [11.3, -7.1]", true,
               R"({"ledge": [[3, -8], [12, -8]], "thickness": 1})", R"(, {"box": [12, -11, 15, -5.5]})", {12, -9.5}),
        // A shaft from the hall's floor down to the road: a long fall, unhurt, and on into the car.
        {"shaft_to_the_road", Hall("", R"(, {"tunnel": [[12, -8], [12, -24]]})"), true},
    };
}

class Ground : public testing::TestWithParam<GroundShape> {};

TEST_P(Ground, APrisonerWalksOverWhatAFingerLeavesButNotPastWallsAndTallSteps)
{
    Breakout game(R"("depth": 24, )" + GetParam().fields);
    const Ref<BaseCharacter> prisoner = &game.Member();
    bool isInTheCar = false;
    game.Group().OnCharacterLeft.Subscribe(&game, [&](BaseCharacter&) { isInTheCar = true; });
    game.Open();
    const Vec2 beyond = GetParam().beyond;
    // From where the shapes begin, on the ground below the cell, to beyond the shape.
    std::optional<float> reached;
    std::optional<float> crossed;
    for (long frame = 0; frame < std::lround(9 / Time::kFixedStep); ++frame) {
        game.session.RunFrame();
        const float now = frame * Time::kFixedStep;
        if (prisoner && !reached && prisoner->IsGrounded() && prisoner->Position().x > 8 && prisoner->Position().y < -3)
            reached = now;
        const bool isBeyond = prisoner && prisoner->Position().x > beyond.x && prisoner->Position().y < beyond.y;
        if (!crossed && (isInTheCar || isBeyond))
            crossed = now;
    }
    if (GetParam().isPassed && reached && crossed) {
        EXPECT_LT(*crossed - *reached, kCrossingAtMost) << "took so long to cross";
    }
    // The car stands beyond every shape: one who has got into it has passed.
    if (isInTheCar) {
        EXPECT_TRUE(GetParam().isPassed) << "got into the car";
        return;
    }
    ASSERT_TRUE(prisoner) << "died";
    const Vec3 rest = prisoner->Position();
    EXPECT_EQ(rest.x > beyond.x && rest.y < beyond.y, GetParam().isPassed) << "stood at " << rest.x << ", " << rest.y;

    // Wherever it comes to a stand, it stands on something, and stands still.
    EXPECT_TRUE(prisoner->IsGrounded()) << "hangs at " << rest.x << ", " << rest.y;
    for (int frame = 0; frame < 60; ++frame) {
        game.session.RunFrame();
        ASSERT_LT(glm::distance(prisoner->Position(), rest), 0.02f) << "at " << rest.x << ", " << rest.y;
    }
}

TEST(Walking, AWallThatAPrisonerMeetsInAFallAndSlidesDownIsNoFooting)
{
    // It walks off a ledge, meets the far side of a pit 3 deep and slides down it, touching it with its knee.
    Breakout game(
        R"("depth": 24, "holes": [{"box": [2, -8, 10.5, -2.5]}, {"box": [10, -11, 13.2, -2.5]}], "rock": [])");
    const BaseCharacter& prisoner = game.Member();
    game.Open();
    game.Until("meeting the far wall", [&] { return prisoner.Position().x > 12.3f; });
    game.Until(
        "sliding down it", [&] { return prisoner.Position().y < -10; }, 2);
    EXPECT_TRUE(prisoner.IsFalling());
    EXPECT_GT(prisoner.Position().x, 12.3f);
}

/// A tunnel drawn right and then back down to the left past the apex of a rock corner whose top rises to the right at
/// 20 degrees and whose face falls at 45: the prisoner slides back down it and comes to a stand on the apex, facing
/// the earth of the tunnel's wall.
struct Apex {
    std::string name;
    std::string stroke;
};

class ApexOfARockCorner : public testing::TestWithParam<Apex> {};

TEST_P(ApexOfARockCorner, APrisonerWhoStopsOnItSlidesOffDownTheWayBesideIt)
{
    Breakout game(fmt::format(R"("depth": 30, "holes": [{{"tunnel": [{}]}}],
                                 "rock": [{{"poly": [[10, -12.5], [18, -9.5], [18, -14.5], [8, -14.5]]}}])",
                              GetParam().stroke));
    const BaseCharacter& prisoner = game.Member();
    game.Open();
    game.session.RunSeconds(8);
    EXPECT_LT(prisoner.Position().y, -17) << "stood at " << prisoner.Position().x << ", " << prisoner.Position().y;
}

INSTANTIATE_TEST_SUITE_P(Walking, ApexOfARockCorner,
                         testing::Values(Apex{"close_past_it", "[5, -1], [5, -3], [12, -5], [14, -6], [10.5, -9.8], "
                                                               "[8.8, -12.2], [7, -14], [7, -18]"},
                                         Apex{"further_past_it", "[5, -1], [5, -3], [12, -5], [14, -6], [11, -9.5], "
                                                                 "[9, -12], [8, -14], [7, -18]"}),
                         [](const testing::TestParamInfo<Apex>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Walking, Ground, testing::ValuesIn(Shapes()),
                         [](const testing::TestParamInfo<GroundShape>& info) { return info.param.name; });

} // namespace
} // namespace tests
