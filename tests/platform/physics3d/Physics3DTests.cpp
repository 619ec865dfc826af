/*
 * Exercises 3D queries, rigid bodies on a mesh floor, and a ragdoll that drives a small skeleton.
 * Query checks often follow a change with no frame between, so they need the scene's present
 * state. The body test carries the same two pieces from a blast through two replacements of the
 * floor mesh. The ragdoll tests read the bones' transforms, which show the simulated pose when the
 * mapping weight is 1 and the animated one when it is 0.
 */
#include "platform/physics3d/Body3D.h"
#include "platform/physics3d/Physics3D.h"
#include "platform/physics3d/Ragdoll.h"
#include "platform/render/Mesh.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/Frames.h"

namespace tests {
namespace {

using namespace platform;

SceneObject& ObjectAt(Vec3 position)
{
    SceneObject& object = SceneObject::Create("Thing");
    object.GetTransform().SetPosition(position);
    return object;
}

// Builds a flat floor from -99 to 99 out of strips with four vertices of their own. The default
// width gives one quad, and a width of 2 gives 99 strips with 198 triangles. The width should
// divide 198, or the last strip overshoots.
MeshPtr Sheet(float height, float stripWidth = 198)
{
    auto mesh = std::make_shared<Mesh>();
    for (float x = -99; x < 99; x += stripWidth) {
        const int s = static_cast<int>(mesh->vertices.size());
        mesh->vertices.insert(
            mesh->vertices.end(),
            {{x, height, -99}, {x, height, 99}, {x + stripWidth, height, 99}, {x + stripWidth, height, -99}});
        mesh->triangles.insert(mesh->triangles.end(), {s, s + 1, s + 2, s, s + 2, s + 3});
    }
    return mesh;
}

TEST(Physics3D, RaysAndOverlapsSeeTheSceneAsItIsNow)
{
    SceneObject& lawn = ObjectAt({0, -1, 0});
    lawn.SetLayer(Layers::kBuilderGround);
    Collider3D& box = lawn.Add<BoxCollider3D>({.size = {400, 1, 400}, .center = {0, 0.5f, 0}});
    Collider3D& ball = ObjectAt({3, 6, 0}).Add<SphereCollider3D>({.radius = 1});
    // The direction has length 5 and leads through the ball's centre. It reaches the lawn's top at
    // y 0 after 2.5 such lengths, at (7.5, 0, 0) and a distance of 12.5, so a range of 12 falls
    // short.
    const Ray ray{{0, 10, 0}, {3, -4, 0}};
    const LayerMask lawnOnly = Layers::Mask(Layers::kBuilderGround);

    EXPECT_EQ(Physics3D::Raycast(ray, 100).value().collider, &ball);
    EXPECT_LT(glm::distance(Physics3D::Raycast(ray, 100, lawnOnly).value().point, Vec3(7.5f, 0, 0)), 1e-4f);
    EXPECT_FALSE(Physics3D::Raycast(ray, 12, lawnOnly));
    EXPECT_FALSE(Physics3D::Raycast({ray.origin, -ray.direction}, 100));
    // The sphere's top is at 5.2 and the ball's underside at 5, so they overlap by 0.2.
    EXPECT_EQ(Physics3D::OverlapSphere({3, 4.2f, 0}, 1), std::vector<Collider3D*>{&ball});

    // The box starts at the object's origin, y -1, so tripling its height of 1 moves its top to 2.
    lawn.GetTransform().SetLocalScale({1, 3, 1});
    ball.SetEnabled(false);
    EXPECT_NEAR(Physics3D::Raycast(ray, 100).value().point.y, 2, 1e-4f);
    EXPECT_EQ(box.WorldBounds().ClosestPoint({999, 999, 0}), Vec3(200, 2, 0));
}

TEST(Physics3D, DebrisFliesFromABlastAtItsDepthAndSettlesOnTheRewrittenMesh)
{
    auto& floor = ObjectAt({0, 0, 0}).Add<MeshCollider3D>();
    floor.SetMesh(Sheet(0));
    const auto piece = [](Vec3 position) -> Body3D& {
        SceneObject& object = ObjectAt(position);
        object.Add<BoxCollider3D>({.size = Vec3(0.4f)});
        return object.Add<Body3D>({.gravityScale = 3, .isDepthFrozen = true});
    };
    Body3D& near = piece({-1, 1, 1});
    Body3D& far = piece({20, 1, 1});
    for (Body3D* body : {&near, &far})
        body->AddExplosionForce(900, {0, 0, 0}, 10);
    RunSeconds(3);

    EXPECT_LT(near.Position().x, -3);
    EXPECT_NEAR(near.Position().y, 0.2f, 0.1f);
    EXPECT_NEAR(near.Position().z, 1, 1e-3f);
    EXPECT_NEAR(far.Position().x, 20, 0.3f);

    // The bodies have come to rest on the old mesh. They must notice its replacement, fall 30
    // units and land with their centres half a box, 0.2, above the new one.
    floor.SetMesh(Sheet(-30, 2));
    EXPECT_NEAR(Physics3D::Raycast({{60.5f, 0, 0}, {1, -1, 0}}, 100).value().point.x, 90.5f, 1e-3f);
    RunSeconds(5);
    EXPECT_NEAR(near.Position().y, -29.8f, 0.1f);

    // Neither a box scaled to nothing nor a mesh without triangles may stop the body from falling
    // on.
    near.GetTransform().SetLocalScale(Vec3(0));
    floor.SetMesh(std::make_shared<Mesh>());
    RunSeconds(1);
    EXPECT_LT(near.Position().y, -35);
}

struct Doll {
    Doll()
    {
        ObjectAt({0, -1, 0}).Add<BoxCollider3D>({.size = {40, 2, 40}});
        ragdoll = &root.Add<Ragdoll>({.limbs = {{.bone = &hips, .tip = {0, 0.8f, 0}, .radius = 0.3f, .mass = 3},
                                                {.bone = &head, .tip = {0, 0.6f, 0}, .radius = 0.3f},
                                                {.bone = &leg, .tip = {0, -1, 0}, .radius = 0.15f}},
                                      .gravityScale = 3,
                                      .deathKick = {-4, 1, 0}});
    }

    // Members are built in the order they are declared, before the constructor's body: hips needs
    // root, head and leg need hips, and the limbs take the addresses of all three.
    SceneObject& root = ObjectAt({0, 0, 0});
    Transform& hips = root.AddChild("Hips", {0, 1, 0}).GetTransform();
    Transform& head = hips.GetObject().AddChild("Head", {0, 0.8f, 0}).GetTransform();
    Transform& leg = hips.GetObject().AddChild("Leg").GetTransform();
    Ragdoll* ragdoll = nullptr;
};

TEST(Ragdoll, AliveItFollowsTheAnimationALittleBehind)
{
    Doll doll;
    doll.ragdoll->SetMappingWeight(1);
    RunFrames(2);
    const Quat nod = FromEuler({0, 0, 60});
    doll.head.SetLocalRotation(nod);
    RunFrames(2);
    // The bone reads back the simulated pose, not the rotation just set. After two frames it still
    // lags by over 10 degrees.
    EXPECT_GT(Angle(doll.head.LocalRotation(), nod), 10);
    RunSeconds(0.5f);
    EXPECT_LT(Angle(doll.head.LocalRotation(), nod), 1);
    EXPECT_EQ(doll.hips.Position(), Vec3(0, 1, 0));
}

TEST(Ragdoll, DeadItCollapsesInOnePieceUntilTheMappingIsSwitchedOff)
{
    Doll doll;
    doll.ragdoll->SetState(Ragdoll::State::Dead);
    RunSeconds(0.5f);
    // The mapping weight has not been raised yet, so the collapse does not show on the bones.
    EXPECT_EQ(doll.hips.Position(), Vec3(0, 1, 0));

    doll.ragdoll->SetMappingWeight(1);
    RunSeconds(2);
    EXPECT_NEAR(doll.head.Position().y, 0.3f, 0.2f);
    EXPECT_LT(doll.head.Position().x, -1);
    // The head's joint holds: it stays 0.8 from the hips, as in the skeleton.
    EXPECT_NEAR(glm::distance(doll.head.Position(), doll.hips.Position()), 0.8f, 1e-3f);

    doll.ragdoll->SetMappingWeight(0);
    // No frame runs in between, so the animated pose, 1 + 0.8 = 1.8 up, has to return at once.
    EXPECT_EQ(doll.head.Position(), Vec3(0, 1.8f, 0));
    doll.ragdoll->SetMappingWeight(1);
    RunFrames(5);
    // Destroying the doll while it is dead and mapped must leave the simulation able to run on.
    doll.root.DestroyImmediate();
    RunFrames(5);
}

} // namespace
} // namespace tests
