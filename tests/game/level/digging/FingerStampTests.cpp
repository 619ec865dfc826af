#include "platform/physics2d/Physics2D.h"
#include "tests/game/level/characters/Breakout.h"

namespace tests {
namespace {

/// A room under the cell whose floor, at y = -8, is the top of what the finger cannot dig, which runs on to the
/// level's right side under earth.
struct Floor {
    const char* name;
    const char* rock;
};

class FingerStampTest : public ::testing::TestWithParam<Floor> {};

bool IsGroundAt(Vec2 point)
{
    return !Physics2D::OverlapCircle(point, 0.05f, {Layers::Mask(Layers::kGround)}).empty();
}

/// As a player draws the next leg: from their feet, along the floor they stand on.
TEST_P(FingerStampTest, AStrokeThroughTheFeetAlongAFloorThatCannotBeDugLeavesRoomToWalkOn)
{
    Breakout game(fmt::format(R"("depth": 20, "holes": [{{"box": [2, -8, 7, -3]}}], "rock": [{}])", GetParam().rock));
    game.Open();
    game.Until("the prisoner to stand in the room", [&] {
        return game.Member().Position().x > 5.5f && game.Member().IsGrounded() && !game.Member().IsRunning();
    });
    game.session.Do("dig 0.8 5.5 -8 15 -8");
    game.Until(
        "the prisoner to walk under it", [&] { return game.Member().Position().x > 14; }, 6);
    EXPECT_NEAR(game.Member().Position().y, -8, 0.2f);
    EXPECT_FALSE(IsGroundAt({11, -8 + 2.3f}));
}

INSTANTIATE_TEST_SUITE_P(Floors, FingerStampTest,
                         ::testing::Values(Floor{"rock", R"({"box": [2, -12, 18, -8]})"},
                                           Floor{"ledge", R"({"ledge": [[2, -8], [16, -8]], "thickness": 1})"}),
                         [](const auto& info) { return std::string(info.param.name); });

/// Drawn at the height of their chests, as the recorded solutions draw, the stroke digs no higher than before.
TEST(FingerStamp, AStrokeHighOverAFloorDigsWhereTheFingerIs)
{
    Breakout game(R"("depth": 20, "holes": [{"box": [2, -8, 7, -3]}], "rock": [{"box": [2, -12, 18, -8]}])");
    game.session.Do("dig 0.8 9 -6.4 15 -6.4");
    game.session.RunSeconds(0.5f);
    EXPECT_FALSE(IsGroundAt({12, -6.4f + 1.4f}));
    EXPECT_TRUE(IsGroundAt({12, -6.4f + 1.8f}));
}

} // namespace
} // namespace tests
