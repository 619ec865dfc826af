/*
 * Checks a polygon ground whose outline is rewritten while bodies walk, sleep or fall on it. A
 * path lying inside another cuts a hole, and one inside that hole is solid again, whatever the
 * order and winding of the paths. Tests replace paths through SetPath or SetPathCount between
 * frames, then look at where the walker stands and which contact lines it logged. The last test
 * feeds random outlines and asks just for finite positions.
 */
#include "platform/core/Random.h"
#include "tests/platform/physics2d/Fixtures.h"

namespace tests {
namespace {

PolygonCollider2D& Ground(std::vector<Path> paths)
{
    return ObjectAt("Ground", {0, 0}).Add<PolygonCollider2D>({.paths = std::move(paths)});
}

/// A slab whose top is a faint ripple of short edges, starting at another corner each time.
Path RippledSlab(int frame)
{
    Path path{{40, -10}, {-10, -10}};
    for (int i = -40; i <= 160; ++i)
        path.emplace_back(i * 0.25f, 0.002f * std::sin(i + frame * 0.3f));
    // Together with the reversal on odd frames this gives the same shape from another first point
    // and in the other winding, so nothing may depend on matching points by index between frames.
    std::rotate(path.begin(), path.begin() + frame % path.size(), path.end());
    if (frame % 2 == 1)
        std::ranges::reverse(path);
    return path;
}

TEST(Ground, ABodyWalksAndRestsOnGroundRewrittenEveryFrameWithOneEnter)
{
    // The second path is a hole inside the slab. It stays as it is while path 0 is replaced
    // beneath the walker.
    PolygonCollider2D& ground = Ground({RippledSlab(0), Rectangle({0, -6}, {5, -3})});
    Walker walker({0, 0.5f});
    RunSeconds(0.5f);

    walker.body.SetVelocity({6, 0});
    // 200 frames at speed 6 cover 20 units, well within the slab's end at 40. The other 100 check
    // that the walker also stands still on changing ground.
    for (int frame = 0; frame < 300; ++frame) {
        if (frame == 200)
            walker.body.SetVelocity({0, 0});
        ground.SetPath(0, RippledSlab(frame));
        RunFrames();
        ASSERT_NEAR(walker.body.Position().y, 0, 0.03f) << frame;
        ASSERT_NEAR(walker.body.Velocity().x, frame < 200 ? 6 : 0, 0.3f) << frame;
    }
    EXPECT_EQ(walker.log.lines, Lines{"enter Ground"});
}

TEST(Ground, ASleepingBodyDropsIntoAHoleAndLandsOnItsThinFloorAtAnySpeed)
{
    PolygonCollider2D& ground = Ground({Rectangle({-10, -200}, {10, 0})});
    Walker walker({0, 0});
    RunSeconds(3);

    // The shaft is 2 wide and its floor 0.1 thick. A fall of 199.9 ends at about 108 units a
    // second, or 1.8 a step, many times the floor's thickness.
    const Path shaft{{-10, 0}, {-1, 0}, {-1, -199.9f}, {1, -199.9f}, {1, 0}, {10, 0}, {10, -200}, {-10, -200}};
    for (int frame = 0; frame < 300; ++frame) {
        // The same shaft is set again in each frame. The first time must wake the sleeping walker,
        // and the repeats must add no further enter or exit.
        ground.SetPath(0, shaft);
        RunFrames();
    }
    EXPECT_NEAR(walker.body.Position().y, -199.9f, 0.03f);
    EXPECT_EQ(walker.log.lines, (Lines{"enter Ground", "exit Ground", "enter Ground"}));
    EXPECT_GT(walker.log.relativeVelocity.y, 100);

    ground.SetPathCount(0);
    RunSeconds(0.5f);
    EXPECT_LT(walker.body.Position().y, -202);
}

TEST(Ground, HolesAndIslandsHoldBodiesWhateverTheirOrderAndWinding)
{
    for (int variant = 0; variant < 8; ++variant) {
        std::vector<Path> paths{Rectangle({-2, -8}, {2, -6}), Rectangle({-20, -20}, {20, 0}),
                                Rectangle({-10, -15}, {10, -2})};
        for (int i = 0; i < 3; ++i)
            if (variant >> i & 1)
                std::ranges::reverse(paths[i]);
        PolygonCollider2D& ground = Ground(paths);
        Walker onIsland({0, -5});
        Walker inHole({6, -5});
        RunSeconds(1.5f);

        EXPECT_NEAR(onIsland.body.Position().y, -6, 0.03f) << variant;
        EXPECT_NEAR(inHole.body.Position().y, -15, 0.03f) << variant;
        for (SceneObject* object : {&ground.GetObject(), &onIsland.object, &inHole.object})
            object->DestroyImmediate();
    }
}

TEST(Ground, QueriesFindItsInsideButNotItsHoles)
{
    PolygonCollider2D& ground = Ground({Rectangle({-20, -40}, {20, 0}), Rectangle({-3, -10}, {3, -4})});
    ground.GetTransform().SetPosition({100, 0, 0});

    EXPECT_EQ(Physics2D::OverlapCircle({100, -25}, 1), std::vector<Collider2D*>{&ground});
    // The hole reaches 3 units from its centre to each side, so a radius of 2.9 stays in the open
    // and 3.1 touches the ground.
    EXPECT_TRUE(Physics2D::OverlapCircle({100, -7}, 2.9f).empty());
    EXPECT_EQ(Physics2D::OverlapCircle({100, -7}, 3.1f).size(), 1u);
    EXPECT_EQ(Physics2D::Raycast({100, -25}, {0, -1}, 0.1f).value().distance, 0);

    // The direction has length 5, yet the distance is expected in world units: 3, not 3 / 5.
    const Hit2D floor = Physics2D::Raycast({100, -7}, {0, -5}).value();
    EXPECT_NEAR(floor.distance, 3, 1e-3f);
    EXPECT_NEAR(floor.point.y, -10, 1e-3f);
    EXPECT_NEAR(floor.normal.y, 1, 1e-3f);
}

TEST(Ground, ABuriedBodyComesOutInsteadOfFallingThrough)
{
    Ground({Rectangle({-20, -40}, {20, 0})});
    // The capsule is 2 tall, so its top is at -0.5 and the whole body starts below the surface.
    Walker walker({0, -2.5f});
    RunSeconds(1.5f);
    EXPECT_NEAR(walker.body.Position().y, 0, 0.03f);
}

TEST(Ground, RandomOutlinesWithSliversAndRepeatedPointsNeverAbort)
{
    RandomGenerator random(7);
    PolygonCollider2D& ground = Ground({});
    SceneObject& lump = ObjectAt("Lump", {0, 0});
    lump.Add<Body2D>({});
    auto& lumpOutline = lump.Add<PolygonCollider2D>({.paths = {{}}});
    Walker walker({0, 0});

    const auto randomPath = [&] {
        Path path;
        Vec2 point = random.InsideUnitCircle() * 3.0f;
        for (int count = random.Range(0, 14); count > 0; --count) {
            constexpr std::array kSteps{0.0f, 1e-6f, 0.004f, 0.006f, 0.02f, 1.0f, 4.0f};
            Vec2 step = random.InsideUnitCircle() * kSteps[random.Range(0, std::ssize(kSteps))];
            step.y *= random.Range(0, 3) == 0 ? 1e-3f : 1;
            // Going back to the point before last makes a spike without width. The tiny steps
            // above give near-duplicates, and a low count gives paths too short to enclose
            // anything.
            point = path.size() > 1 && random.Range(0, 6) == 0 ? path[path.size() - 2] : point + step;
            path.push_back(point);
        }
        return path;
    };
    for (int frame = 0; frame < 5000; ++frame) {
        ground.SetPathCount(random.Range(0, 5));
        for (int i = 0; i < ground.PathCount(); ++i)
            ground.SetPath(i, randomPath());
        lumpOutline.SetPath(0, randomPath());
        // A scale of 0 now and then collapses the lump's outline to a point while its body lives
        // on.
        lump.GetTransform().SetLocalScale(Vec3(frame % 50 == 0 ? 0 : 1));
        for (SceneObject* object : {&lump, &walker.object})
            object->GetTransform().SetPosition(Vec3(random.InsideUnitCircle() * 3.0f, 0));
        RunFrames();
        Physics2D::CapsuleCast({0, 0}, {1, 2}, 0, random.InsideUnitCircle(), Physics2D::kUnlimited);
        // One sum covers both bodies, as a NaN or infinity in either makes it non-finite.
        ASSERT_TRUE(std::isfinite(walker.body.Position().y + lump.GetTransform().Position().y));
    }
}

} // namespace
} // namespace tests
