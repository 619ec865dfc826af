/*
 * Places camera rigs and targets in a scene and checks where the real camera ends up. Each rig
 * works out a shot, and the director on the camera's object blends to the rig with the highest
 * priority in its channel. Tests move targets or change priorities, run frames and then read Eye.
 * At a field of view of 90 degrees the view is twice as high as its distance, and limits given as
 * fractions are parts of that height.
 */
#include "platform/camera/CameraDirector.h"
#include "platform/device/Screen.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using tests::RunFrames;
using tests::RunSeconds;

class CameraRigTest : public ::testing::Test {
protected:
    // The camera member is made before this body runs, so the director can be added to its object.
    // The tests time themselves by the blend of 1 second.
    CameraRigTest() { camera.GetObject().Add<CameraDirector>({.blendSeconds = 1}); }

    static CameraRig& RigAt(float x, CameraRig::Setup setup)
    {
        SceneObject& object = SceneObject::Create("Rig");
        object.GetTransform().SetPosition({x, 0, -10});
        return object.Add<CameraRig>(std::move(setup));
    }
    Vec3 Eye() const { return camera.GetTransform().Position(); }

    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    Transform& target = SceneObject::Create("Target").GetTransform();
};

TEST_F(CameraRigTest, BlendsToTheHighestPriorityOfItsChannel)
{
    RigAt(0, {.priority = -1, .fieldOfView = 40});
    RigAt(99, {.priority = 5, .channel = 1});
    // The smallest and the largest int would overflow if priorities were compared by subtraction.
    CameraRig& other = RigAt(10, {.priority = std::numeric_limits<int>::min(), .fieldOfView = 20});
    RunFrames(3);
    EXPECT_EQ(Eye().x, 0);

    other.SetPriority(std::numeric_limits<int>::max());
    RunSeconds(0.5f);
    // Halfway through the blend: x between 0 and 10, field of view between 40 and 20.
    EXPECT_NEAR(Eye().x, 5, 0.01);
    EXPECT_NEAR(camera.FieldOfView(), 30, 0.01);

    other.GetObject().DestroyImmediate();
    RunFrames();
    EXPECT_NEAR(Eye().x, 5, 0.01) << "an interrupted blend goes on from where it is";
    RunSeconds(1);
    EXPECT_EQ(Eye().x, 0);
}

TEST_F(CameraRigTest, TrailsItsTargetAndHoldsWhenItIsGone)
{
    target.SetPosition({3, 0, 0});
    CameraRig& rig =
        RigAt(0, {.target = &target, .framing = {.distance = 20, .offset = {0, -2, 0}, .lag = Vec3(0.3f)}});
    RunFrames();
    // The first frame goes straight to the target in spite of the lag.
    EXPECT_EQ(Eye(), Vec3(3, -2, -20));

    target.SetPosition({13, 0, 0});
    RunSeconds(0.25f);
    const float x = Eye().x;
    EXPECT_NEAR(x, 8, 1);
    target.GetObject().DestroyImmediate();
    rig.SetFramingDistance(5);
    RunSeconds(1);
    // Without a target, x stays where it had got to, short of 13, while the new distance still
    // takes effect.
    EXPECT_EQ(Eye(), Vec3(x, -2, -5));
}

TEST_F(CameraRigTest, AConfinerKeepsTheViewInsideAndNoiseShakesItAllTheSame)
{
    auto& border = SceneObject::Create("Border").Add<PolygonCollider2D>(
        {.paths = {{{0, -100}, {4, -100}, {4, 0}, {0, 0}}}, .isTrigger = true});
    CameraRig& rig = RigAt(0, {.target = &target, .fieldOfView = 90, .lensShift = {0, -0.25f}});
    rig.GetObject().Add<CameraConfiner>().SetBoundingShape(&border);
    // The target lies far outside the border. The view's top, 5 above the eye, meets the border's
    // edge at 0, so the eye stops at -5; as the width does not fit, x goes to the middle of 0 to
    // 4.
    target.SetPosition({50, 50, 0});
    RunFrames();
    // The view is 20 high, a quarter of it above the axis, and too wide for the border.
    EXPECT_NEAR(glm::distance(Eye(), Vec3(2, -5, -10)), 0, 1e-3);

    // The noise comes on top of the confined position, so it may move the eye off it.
    rig.Noise() = {.amplitudeGain = 1, .frequencyGain = 10};
    RunFrames(2);
    EXPECT_GT(glm::distance(Eye(), Vec3(2, -5, -10)), 0.1);
}

TEST_F(CameraRigTest, HoldsStillWhileTheTargetIsInItsDeadZoneAndNeverLetsItOutOfItsLimits)
{
    // 90 degrees from 10 away: the view is 20 high, so the target may go 5 down and 2 up unfollowed, and never more
    // than 8 down.
    CameraRig& rig = RigAt(0, {.target = &target,
                               .framing = {.distance = 10,
                                           .lag = {0, 0.5f, 0},
                                           .deadZone = Rect::FromMinMax({0, -0.25f}, {0, 0.1f}),
                                           .hardLimits = Rect::FromMinMax({-1, -0.4f}, {1, 0.2f})},
                               .fieldOfView = 90});
    RunFrames();
    for (const float y : {-4.9f, 1.9f, -2.0f}) {
        target.SetPosition({0, y, 0});
        RunSeconds(0.5f);
        EXPECT_EQ(Eye().y, 0) << "with the target at " << y;
    }

    target.SetPosition({0, -6, 0});
    RunSeconds(0.1f);
    EXPECT_LT(Eye().y, 0);
    EXPECT_GT(Eye().y, -0.5f) << "it follows softly";
    RunSeconds(3);
    // The dead zone ends 5 below the eye: -6 + 5 is -1.
    EXPECT_NEAR(Eye().y, -1, 1e-3) << "and rests with the target at the edge";

    target.SetPosition({0, -40, 0});
    RunFrames();
    // The hard limit does not wait for the lag: -40 + 8 is -32 in a single frame.
    EXPECT_NEAR(Eye().y, -32, 1e-3) << "a target that falls fast is kept in view";
    EXPECT_EQ(rig.CurrentShot().position.y, Eye().y);
}

TEST_F(CameraRigTest, ARigThatTakesOverStartsFromTheViewAsItStandsAndThenFollowsItsOwnTarget)
{
    // As above: the view is 20 high, a target may go 5 down and 2 up unfollowed, and never 8 down nor 4 up.
    const auto followerOf = [](Transform& followed, int priority) {
        return CameraRig::Setup{.priority = priority,
                                .target = &followed,
                                .framing = {.distance = 10,
                                            .lag = {0, 0.5f, 0},
                                            .deadZone = Rect::FromMinMax({0, -0.25f}, {0, 0.1f}),
                                            .hardLimits = Rect::FromMinMax({-1, -0.4f}, {1, 0.2f})},
                                .fieldOfView = 90,
                                .takesOverView = true};
    };
    Transform& other = SceneObject::Create("Other").GetTransform();
    other.SetPosition({0, -3, 0});
    CameraRig& first = RigAt(0, followerOf(target, 2));
    CameraRig& second = RigAt(0, followerOf(other, 1));
    RunFrames(3);

    second.SetPriority(3);
    RunSeconds(1);
    EXPECT_EQ(Eye().y, 0) << "the other target shows within the dead zone, where its own rig would not put it";

    other.SetPosition({0, -7, 0});
    RunFrames();
    EXPECT_LT(Eye().y, 0);
    EXPECT_GT(Eye().y, -0.1f) << "out of the dead zone it follows softly";
    RunSeconds(3);
    EXPECT_NEAR(Eye().y, -2, 1e-3);

    // Taken over with its target far out of its hard limits, the view is not thrown at them.
    target.SetPosition({0, 20, 0});
    first.SetPriority(4);
    RunFrames();
    EXPECT_LT(Eye().y, -1.5f);
    RunSeconds(4);
    // The dead zone reaches 2 above the eye, so with the target at 20 the eye rests at 18. A
    // target at 10 is then 8 below it, just on the hard limit.
    EXPECT_NEAR(Eye().y, 18, 1e-2);
    target.SetPosition({0, 10, 0});
    RunFrames();
    EXPECT_NEAR(Eye().y, 18, 1e-2) << "and once the target is within them they hold again";

    // A view that is on the move stops where it stands, for the next target is within the dead zone.
    target.SetPosition({0, -30, 0});
    RunSeconds(0.4f);
    const float moving = Eye().y;
    other.SetPosition({0, moving - 2, 0});
    second.SetPriority(5);
    RunFrames();
    // The frame of the change may still carry the view a little; from then on it must not move at
    // all.
    const float stopped = Eye().y;
    EXPECT_LT(stopped, moving);
    RunSeconds(2);
    EXPECT_EQ(Eye().y, stopped);
}

TEST_F(CameraRigTest, ShowsWhatStandsOnAFloorWholeOrNotAtAll)
{
    auto& border = SceneObject::Create("Border").Add<PolygonCollider2D>(
        {.paths = {{{-50, -100}, {50, -100}, {50, 100}, {-50, 100}}}, .isTrigger = true});
    // The view is 20 high and centred on its target: its lower edge is 10 under it. A lower edge 3 to 10 above the
    // floor goes to the nearer of the two, unless that shows the target more than 2 above the middle, and the confiner
    // has the last word.
    CameraRig& rig = RigAt(0, {.target = &target,
                               .framing = {.distance = 10,
                                           .deadZone = Rect::FromMinMax({0, -0.5f}, {0, 0.1f}),
                                           .wholeOrNoneBand = Vec2(3, 10)},
                               .fieldOfView = 90});
    rig.GetObject().Add<CameraConfiner>().SetBoundingShape(&border);
    // The floor is at -100. At -85.5 the lower edge is 4.5 above it, nearer to 3, and the eye
    // drops to -87. At -84 it is 6 above, also nearer to 3, but an eye at -87 would show the
    // target 3 above the middle, so it rises to -80 instead. At -75 the edge is 15 up and outside
    // the band; at -95 the confiner lifts the eye to -90.
    for (const auto [height, eye] : {std::pair(-75.0f, -75.0f), std::pair(-85.5f, -87.0f), std::pair(-84.0f, -80.0f),
                                     std::pair(-82.0f, -80.0f), std::pair(-95.0f, -90.0f)}) {
        target.SetPosition({0, height, 0});
        // Centres the view on the target again, as the wide dead zone could otherwise keep the
        // last height.
        rig.SnapToTarget();
        RunFrames();
        EXPECT_NEAR(Eye().y, eye, 1e-3) << "with the target at " << height;
    }
}

TEST_F(CameraRigTest, OnANarrowerScreenStandsBackToKeepTheWidthAndTheFraming)
{
    RigAt(0, {.target = &target,
              .framing = {.distance = 10, .offset = {1, 4, 0}, .narrowestAspect = 540.0f / 960},
              .fieldOfView = 90});
    RunFrames();
    EXPECT_EQ(Eye(), Vec3(1, 4, -10));

    Screen::SetSize(420, 980);
    RunFrames();
    // 0.5625 over 0.4286 is 1.3125. From 13.125 away the narrower view is as wide as before,
    // 11.25, so x keeps its offset, while y grows with the view's height.
    const float stretch = 540.0f / 960 / (420.0f / 980);
    EXPECT_NEAR(glm::distance(Eye(), Vec3(1, 4 * stretch, -10 * stretch)), 0, 1e-4);
    Screen::SetSize(540, 960);
    RunFrames();
    EXPECT_NEAR(glm::distance(Eye(), Vec3(1, 4, -10)), 0, 1e-4);
}

} // namespace
} // namespace platform
