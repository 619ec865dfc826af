#include "content/ui/kit/Theme.h"
#include "game/level/camera/CameraManager.h"
#include "game/level/finish/LevelEndObject.h"
#include "game/level/objects/car/InGameCar.h"
#include "game/shell/managers/IGameManager.h"
#include "platform/core/Time.h"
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

/// In the rooms: the prisoner drops into the room and walks to its wall, and then the floor over the shaft is opened.
void OpenTheShaft(Breakout& game)
{
    game.session.Do("dig 0.3 5 -1 5 -5");
    game.Until("in the room", [&] { return game.Member().Position().y < -5.9f && game.Member().IsGrounded(); });
    game.session.RunSeconds(3);
    game.session.Do("dig 0.2 11 -5.5 11 -8");
}

TEST(LevelCamera, AFallingPrisonerStaysInViewAndTheViewRestsWhereItCaughtHim)
{
    Breakout game(kRooms);
    OpenTheShaft(game);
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

/// A finger on the glass that comes down on world points as the view shows them then and keeps to those screen
/// points, as a player's does, and records how far the ground moved under it.
class Finger {
public:
    explicit Finger(Breakout& game) : game_(game) {}

    /// A stroke through `points` over `seconds`, one move a frame; the finger then rests at the end for `rest` seconds
    /// before it lifts. `watch` runs after every frame.
    void Draw(const std::vector<Vec2>& points, float seconds, float rest = 0, const std::function<void()>& watch = {})
    {
        std::vector<std::pair<Vec2, Vec2>> path;
        const int frames = RoundToInt(seconds / Time::kFixedStep);
        for (int frame = 0; frame <= frames; ++frame) {
            const float along = frames > 0 ? static_cast<float>(frame * (points.size() - 1)) / frames : 0;
            const size_t leg = std::min(static_cast<size_t>(along), std::max<size_t>(points.size(), 2) - 2);
            const Vec2 aim =
                points.size() == 1 ? points[0] : Lerp(points[leg], points[leg + 1], along - static_cast<float>(leg));
            path.emplace_back(aim, Game().Camera()->MainCamera()->WorldToScreenPoint({aim, 0}));
        }
        for (int frame = 0; frame < RoundToInt(rest / Time::kFixedStep); ++frame)
            path.push_back(path.back());
        for (size_t frame = 0; frame < path.size(); ++frame) {
            const auto [aim, screenPoint] = path[frame];
            game_.session.Do(fmt::format("touch {} {} {}", frame == 0 ? "down" : "move", screenPoint.x, screenPoint.y));
            drift_ = std::max(drift_, glm::distance(GroundUnderPixel(screenPoint), aim));
            if (watch)
                watch();
        }
        game_.session.Do(fmt::format("touch up {} {}", path.back().second.x, path.back().second.y));
    }

    /// The farthest that the ground has moved under the finger while it was down.
    float Drift() const { return drift_; }

    static Vec2 GroundUnderPixel(Vec2 screenPoint)
    {
        const Ray ray = Game().Camera()->MainCamera()->ScreenPointToRay(screenPoint);
        return ray.PointAt(-ray.origin.z / ray.direction.z);
    }

private:
    Breakout& game_;
    float drift_ = 0;
};

TEST(LevelCamera, AStrokeDrawnAheadOfTheFallingPrisonersLandsWhereItWasDrawn)
{
    // From the cell straight down and across, as a player leads the way: the prisoner breaks out of the cell, which
    // opens the view, and falls down the new shaft behind the finger, far below where the view holds him at rest.
    Breakout game(R"("depth": 60)");
    const float start = game.Member().Position().y;
    float lowest = start;
    Finger finger(game);
    finger.Draw({{5, -1}, {5, -14}, {13, -16}}, 1.8f, 1.5f,
                [&] { lowest = std::min(lowest, game.Member().Position().y); });
    EXPECT_LT(lowest, start - 15) << "he fell behind the finger";
    EXPECT_LT(finger.Drift(), 0.1f) << "the ground moved under the finger";
    for (const Vec2 dug : {Vec2(5, -8), Vec2(5, -13.5f), Vec2(9, -15), Vec2(13, -16)})
        EXPECT_TRUE(Physics2D::OverlapCircle(dug, 0.01f, {Layers::Mask(Layers::kGround)}).empty()) << dug.x << dug.y;
}

TEST(LevelCamera, AFingerPassingASleepingPrisonerAsHeWakesLeavesTheViewWhereItIs)
{
    // The stroke leads to a friend who sleeps far below the view's rest, and creeps on beside him while the prisoner
    // comes down to him and wakes him; the view's prisoner then becomes the friend, the nearer to the finger.
    Breakout game(R"("depth": 60, "objects": [{"kind": "prisoner", "at": [11, -14]}])");
    const Camera& camera = *Game().Camera()->MainCamera();
    Vec3 view{0};
    float farthest = 0;
    std::set<const BaseCharacter*> followed;
    Finger finger(game);
    finger.Draw({{5, -1}, {5, -13}, {9, -13}, {10.5f, -13}}, 6, 1, [&] {
        followed.insert(game.Group().MainCharacter());
        if (followed.size() == 1)
            view = camera.GetTransform().Position();
        else
            farthest = std::max(farthest, glm::distance(camera.GetTransform().Position(), view));
    });
    ASSERT_EQ(game.MemberCount(), 2u) << "the friend woke";
    EXPECT_EQ(followed.size(), 2u) << "the view passed to the friend";
    EXPECT_LT(farthest, 0.01f) << "the view moved under the finger as it passed to the friend";
    EXPECT_LT(finger.Drift(), 0.1f);
}

TEST(LevelCamera, AFollowedPrisonerWhoDiesUnderAHeldFingerLeavesTheViewWhereItIs)
{
    // The finger opens the cell and rests in the shaft under it, while the four prisoners drop past it onto spikes;
    // the one nearest to the finger, whom the view follows, goes with them.
    Breakout game(R"("depth": 40, "holes": [{"box": [3, -13, 7, -2.5]}],
                     "objects": [{"kind": "spikes", "at": [5, -13], "width": 4}])",
                  Breakout::Party::Four);
    // The opening lens widens meanwhile, so the view is told by the ground at its top and bottom.
    const auto shown = [] { return std::pair(GroundUnder({0.5f, 0.1f}), GroundUnder({0.5f, 0.9f})); };
    std::optional<std::pair<Vec2, Vec2>> view;
    float farthest = 0;
    Finger finger(game);
    finger.Draw({{5, -1}, {5, -3}, {5, -6}}, 0.3f, 4, [&] {
        view = view.value_or(shown());
        farthest = std::max(
            {farthest, glm::distance(shown().first, view->first), glm::distance(shown().second, view->second)});
    });
    ASSERT_LT(game.MemberCount(), 4u) << "nobody died under the finger";
    EXPECT_LT(farthest, 0.01f) << "the view moved under the finger as the followed prisoner died";
    EXPECT_LT(finger.Drift(), 0.1f);
}

TEST(LevelCamera, AFingerThatLiftsAtTheBannerAndGoesOnOnceTheViewHasComeDownDigsWhereItAims)
{
    // One leg straight down from the cell, far past the bottom of the screen, drawn on the glass: the prisoner drops
    // behind the finger, which lifts at the banner and comes down again, further on, once the view has followed him.
    Breakout game(R"("depth": 70)");
    tools::LevelPlayer finger(game.session, tools::LevelPlayer::Aim::Glass);
    finger.Start(0);
    finger.Play({{.seconds = 6, .path = {{5, -1}, {5, -50}, {12, -52}}}});
    ASSERT_FALSE(finger.Drifts().empty());
    // It moves only while he falls at the banner before the finger lifts.
    EXPECT_LT(finger.Drifts().front(), 0.5f) << "the ground moved under the finger";
    for (const Vec2 dug : {Vec2(5, -20), Vec2(5, -40), Vec2(9, -51)})
        EXPECT_TRUE(Physics2D::OverlapCircle(dug, 0.01f, {Layers::Mask(Layers::kGround)}).empty()) << dug.x << dug.y;
}

TEST(LevelCamera, APrisonerFallingPastTheHeldViewStaysOnScreenAndTheViewComesBackToHimSoftly)
{
    // The finger rests in the open room under the cell, where it digs nothing, while the prisoner drops down a long
    // shaft that was there before; then it lifts.
    Breakout game(kRooms);
    OpenTheShaft(game);

    const Camera& camera = *Game().Camera()->MainCamera();
    const auto share = [&] { return ShareOfHeight(game.Member().Position()); };
    std::vector<float> heights;
    float fastest = 0;
    Vec3 last = camera.GetTransform().Position();
    const auto watch = [&] {
        heights.push_back(share());
        fastest = std::max(fastest, glm::distance(camera.GetTransform().Position(), last) / Time::kFixedStep);
        last = camera.GetTransform().Position();
    };
    Finger(game).Draw({{7, -4}}, 0, 3, watch);
    EXPECT_LT(game.Member().Position().y, -30) << "he fell far below the held view";
    // His feet stay above the banner, and his head below the buttons along the top.
    const float banner = content::kit::kBannerClearance / Interface::kDesignSize.x * Screen::Width() / Screen::Height();
    EXPECT_GT(std::ranges::min(heights), banner);
    EXPECT_LT(std::ranges::max(heights), 0.8f);

    heights.clear();
    for (int frame = 0; frame < 180; ++frame) {
        game.session.RunFrame();
        watch();
    }
    EXPECT_GT(std::ranges::min(heights), banner);
    EXPECT_NEAR(heights.back(), 0.6f, 0.02f) << "the view rests with him at its lower edge";
    EXPECT_LT(fastest, 60) << "the view was thrown at him";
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
