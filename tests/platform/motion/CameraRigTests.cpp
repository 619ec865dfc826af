#include "platform/camera/CameraDirector.h"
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
    CameraRig& other = RigAt(10, {.priority = std::numeric_limits<int>::min(), .fieldOfView = 20});
    RunFrames(3);
    EXPECT_EQ(Eye().x, 0);

    other.SetPriority(std::numeric_limits<int>::max());
    RunSeconds(0.5f);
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
    EXPECT_EQ(Eye(), Vec3(3, -2, -20));

    target.SetPosition({13, 0, 0});
    RunSeconds(0.25f);
    const float x = Eye().x;
    EXPECT_NEAR(x, 8, 1);
    target.GetObject().DestroyImmediate();
    rig.SetFramingDistance(5);
    RunSeconds(1);
    EXPECT_EQ(Eye(), Vec3(x, -2, -5));
}

TEST_F(CameraRigTest, AConfinerKeepsTheViewInsideAndNoiseShakesItAllTheSame)
{
    auto& border = SceneObject::Create("Border").Add<PolygonCollider2D>(
        {.paths = {{{0, -100}, {4, -100}, {4, 0}, {0, 0}}}, .isTrigger = true});
    CameraRig& rig = RigAt(0, {.target = &target, .fieldOfView = 90, .lensShift = {0, -0.25f}});
    rig.GetObject().Add<CameraConfiner>().SetBoundingShape(&border);
    target.SetPosition({50, 50, 0});
    RunFrames();
    // The view is 20 high, a quarter of it above the axis, and too wide for the border.
    EXPECT_NEAR(glm::distance(Eye(), Vec3(2, -5, -10)), 0, 1e-3);

    rig.Noise() = {.amplitudeGain = 1, .frequencyGain = 10};
    RunFrames(2);
    EXPECT_GT(glm::distance(Eye(), Vec3(2, -5, -10)), 0.1);
}

} // namespace
} // namespace platform
