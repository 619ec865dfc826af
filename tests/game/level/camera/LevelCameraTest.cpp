#include "content/ui/kit/Theme.h"
#include "game/level/camera/CameraManager.h"
#include "game/level/finish/LevelEndObject.h"
#include "game/level/objects/car/InGameCar.h"
#include "game/shell/managers/IGameManager.h"
#include "platform/device/Screen.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Interface.h"
#include "tests/game/level/characters/Breakout.h"

#include <gtest/gtest.h>
#include <set>

using namespace game;
using namespace tests;

namespace {

/// The point of the ground's face under a point of the screen, given in shares of its width and height.
Vec2 GroundUnder(Vec2 share)
{
    const Ray ray = Game().Camera()->MainCamera()->ScreenPointToRay(share * Screen::Size());
    return ray.PointAt(-ray.origin.z / ray.direction.z);
}

float ShareOfHeight(Vec2 worldPoint)
{
    return Game().Camera()->MainCamera()->WorldToScreenPoint({worldPoint, 0}).y / Screen::Size().y;
}

/// A shaft under the cell, and a room under it.
constexpr std::string_view kRooms = R"("depth": 60, "holes": [{"box": [3, -6, 12, -2.5]}, {"box": [10, -46, 12, -7]}])";

TEST(LevelCamera, AFallingPrisonerStaysInViewAndTheViewRestsWhereItCaughtHim)
{
    Breakout game(kRooms);
    game.session.Do("dig 0.3 5 -1 5 -5");
    game.Until("in the room", [&] { return game.Member().Position().y < -5.9f && game.Member().IsGrounded(); });
    game.session.RunSeconds(3);

    game.session.Do("dig 0.2 11 -5.5 11 -8");
    std::vector<float> heights;
    game.Until("at the foot of the shaft", [&] {
        heights.push_back(ShareOfHeight(game.Member().Position()));
        return game.Member().Position().y < -45 && game.Member().IsGrounded();
    });
    // The framing puts the feet 72 % of the way up; they may go 12 % lower unfollowed, and never 30 % lower.
    EXPECT_GT(std::ranges::min(heights), 0.41f);
    EXPECT_LT(std::ranges::max(heights), 0.74f);
    game.session.RunSeconds(2);
    EXPECT_NEAR(ShareOfHeight(game.Member().Position()), 0.6f, 0.02f) << "the view rests with him at its lower edge";
}

TEST(LevelCamera, AFingerPassingFromOneStandingPrisonerToAnotherLeavesTheViewWhereItIs)
{
    // The first prisoner drops from the cell into a tall room and wakes a friend, whose rig has framed him where he
    // sat from the start; both then queue at the room's right wall, one above the other's view history.
    Breakout game(R"("depth": 60, "holes": [{"box": [3, -24, 16, -2.5]}],
                     "objects": [{"kind": "prisoner", "at": [12, -24], "room": false}])");
    game.Open();
    game.Until("two in the group, standing at the wall", [&] {
        return game.MemberCount() == 2 && game.Member(0).IsGrounded() && game.Member(1).IsGrounded() &&
               !game.Member(0).IsRunning() && !game.Member(1).IsRunning();
    });
    game.session.RunSeconds(2);

    const Camera& camera = *Game().Camera()->MainCamera();
    const Vec3 view = camera.GetTransform().Position();
    // Across the room over the prisoners' heads, well clear of its floor and ceiling, so the finger digs nothing. The
    // finger keeps to the glass, wherever the view goes.
    const Vec2 left = camera.WorldToScreenPoint({8, -20.0f, 0});
    const Vec2 right = camera.WorldToScreenPoint({16, -20.0f, 0});
    const auto touch = [&](std::string_view phase, float x) {
        const Vec2 point = Lerp(left, right, (x - 8) / 8);
        game.session.Do(fmt::format("touch {} {} {}", phase, point.x, point.y));
    };
    std::set<const BaseCharacter*> followed;
    float farthest = 0;
    const auto watch = [&] {
        followed.insert(game.Group().MainCharacter());
        farthest = std::max(farthest, glm::distance(camera.GetTransform().Position(), view));
    };
    touch("down", 8);
    for (int step = 0; step <= 40; ++step) {
        touch("move", 8 + step * 0.2f);
        watch();
    }
    for (int step = 40; step >= 0; --step) {
        touch("move", 8 + step * 0.2f);
        watch();
    }
    touch("up", 8);
    for (int frame = 0; frame < 90; ++frame) {
        game.session.RunFrame();
        watch();
    }
    EXPECT_EQ(followed.size(), 2u) << "the finger passed from one to the other";
    EXPECT_LT(farthest, 0.01f) << "the view moved though nobody did";
}

/// The height of a floor over the road, and the window.
using RestingView = std::tuple<float, std::pair<int, int>>;

class LevelCameraAtRest : public ::testing::TestWithParam<RestingView> {};

TEST_P(LevelCameraAtRest, ShowsTheCarAboveTheBannerOrNotAtAll)
{
    const auto [height, window] = GetParam();
    Breakout game(fmt::format(R"("depth": 40, "holes": [{{"box": [3, {}, 16, -2.5]}}])", height - 40));
    game.session.Do(fmt::format("resize {} {}", window.first, window.second));
    game.Open();
    game.Until("at the wall", [&] { return game.Member().IsGrounded() && !game.Member().IsRunning(); });
    game.session.RunSeconds(3);

    const Camera& camera = *Game().Camera()->MainCamera();
    Vec2 lowest(std::numeric_limits<float>::infinity());
    Vec2 highest = -lowest;
    for (const Renderer* part :
         game.Level().GetLevelEndObject()->CarObject()->GetObject().GetAllInChildren<Renderer>()) {
        Bounds box = part->WorldBounds();
        box.min.y -= 0.5f;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec2 point =
                camera.WorldToScreenPoint({(corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                                           (corner & 4) ? box.max.z : box.min.z});
            lowest = glm::min(lowest, point);
            highest = glm::max(highest, point);
        }
    }
    const float bannerTop = content::kit::kBannerClearance / Interface::kDesignSize.x * Screen::Width();
    EXPECT_TRUE(highest.y <= 0 || lowest.y >= bannerTop)
        << "the car and the road show from " << lowest.y << " to " << highest.y << " pixels up, and the banner reaches "
        << bannerTop;
}

// Floors from which the resting view's lower edge comes near the road, or near the car's roof as it is seen from
// above at the depth of its far side.
INSTANTIATE_TEST_SUITE_P(Floors, LevelCameraAtRest,
                         ::testing::Combine(::testing::Values(12.0f, 18.0f, 24.0f, 24.5f, 25.0f, 25.5f, 26.0f, 27.0f),
                                            ::testing::Values(std::pair(540, 960), std::pair(420, 980))));

TEST(LevelCamera, AfterTheWindowChangesTheViewKeepsTheWidthOfTheLevel)
{
    Breakout game(kRooms);
    game.session.RunSeconds(2);
    const auto widthSeen = [] { return GroundUnder({1, 0.5f}).x - GroundUnder({0, 0.5f}).x; };
    const float width = widthSeen();
    for (const auto [screenWidth, height] : {std::pair(420, 980), std::pair(540, 960), std::pair(360, 900)}) {
        game.session.Do(fmt::format("resize {} {}", screenWidth, height));
        game.session.RunSeconds(1);
        EXPECT_NEAR(widthSeen(), width, 0.05f) << screenWidth << " x " << height;
    }
}

TEST(LevelCamera, ASwipeDigsWhereItsScreenPointsAre)
{
    Breakout game(R"("depth": 30)");
    const Vec2 from = Game().Camera()->MainCamera()->WorldToScreenPoint({9, -6, 0});
    const Vec2 to = Game().Camera()->MainCamera()->WorldToScreenPoint({14, -6, 0});
    game.session.Do(fmt::format("swipe 0.4 {} {} {} {}", from.x, from.y, to.x, to.y));
    for (const float x : {9.0f, 11.5f, 14.0f})
        EXPECT_TRUE(Physics2D::OverlapCircle({x, -6}, 0.01f, {Layers::Mask(Layers::kGround)}).empty()) << x;
    EXPECT_FALSE(Physics2D::OverlapCircle({11.5f, -9}, 0.01f, {Layers::Mask(Layers::kGround)}).empty());
}

} // namespace
