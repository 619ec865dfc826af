/*
 * Builds small 2D scenes from the fixtures, changes them through the public calls, lets RunFrames
 * or RunSeconds carry the simulation on, and compares positions, velocities, query results or
 * logged contact lines. The expected numbers rest on a step of 1/60 s. Where a check follows a
 * change with no frame between them, the change has to take effect at once. Contact tests read the
 * order of the lines that ContactLog gathers, so a repeated or late event fails them too.
 */
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "tests/platform/physics2d/Fixtures.h"

namespace tests {
namespace {

TEST(Body2D, AForceActsForOneStepOnTheAuthoredMassEvenWithTheColliderOff)
{
    SceneObject& object = ObjectAt("Crate", {0, 0});
    Body2D& body = object.Add<Body2D>({.mass = 4, .gravityScale = 0});
    Collider2D& collider = object.Add<BoxCollider2D>({.size = {3, 3}});

    // The force acts for a single step: 240 / 4 / 60 = 1. Kept over all three frames it would give
    // 3.
    body.AddForce({240, 0});
    RunFrames(3);
    EXPECT_NEAR(body.Velocity().x, 1, 1e-4f);

    collider.SetEnabled(false);
    body.SetKinematic(true);
    body.SetKinematic(false);
    body.AddImpulse({4, 0});
    EXPECT_NEAR(body.Velocity().x, 2, 1e-4f);
}

TEST(Body2D, WritingTheTransformTeleportsAndKeepsVelocityAndDepth)
{
    Walker walker({0, 0});
    RunSeconds(0.5f);
    const float speed = walker.body.Velocity().y;

    walker.object.GetTransform().SetPosition({50, 50, 1.2f});
    // No frame has run since the move, so the query must already see the capsule at its new place,
    // centred at y 51.
    EXPECT_EQ(Physics2D::OverlapCircle({50, 51}, 0.1f).size(), 1u);
    RunFrames();
    EXPECT_LT(walker.body.Velocity().y, speed);
    EXPECT_NEAR(walker.body.Position().y, 50 + speed / 60, 0.02f);
    EXPECT_EQ(walker.object.GetTransform().Position().z, 1.2f);
}

TEST(Body2D, MovePositionArrivesInOneStepAndStays)
{
    Walker walker({0, 0});
    walker.body.SetVelocity({0, -9});
    walker.body.SetKinematic(true);
    // The move takes the place of the earlier speed of -9, and the later frames must not carry the
    // body on, hence the exact comparison.
    walker.body.MovePosition({30, 4});
    RunFrames(5);
    EXPECT_EQ(walker.body.Position(), Vec2(30, 4));
}

TEST(Body2D, AMaterialChangeReachesALiveContact)
{
    Block("Floor", {0, -1}, {200, 2});
    Walker walker({0, 0});
    walker.body.SetVelocity({5, 0});
    RunSeconds(0.5f);
    EXPECT_NEAR(walker.body.Velocity().x, 5, 0.01f);

    walker.collider.SetMaterial({.friction = 2});
    RunSeconds(0.5f);
    EXPECT_NEAR(walker.body.Velocity().x, 0, 0.01f);
}

TEST(Body2D, AColliderJoinsTheNearestBodyAndFollowsItsScale)
{
    Block("Floor", {0, -1}, {20, 2});
    Walker walker({0, 5});
    SceneObject& stilt = ObjectAt("Stilt", {0, 4.5f});
    stilt.Add<Body2D>({.type = BodyType2D::Static});
    Collider2D& collider = stilt.Add<BoxCollider2D>({.size = {0.5f, 1}});
    RunFrames();

    stilt.Get<Body2D>()->Destroy();
    stilt.GetTransform().SetParent(&walker.object.GetTransform());
    RunSeconds(1.5f);
    EXPECT_EQ(collider.AttachedBody(), &walker.body);
    // Parenting keeps the stilt where it is, its centre 0.5 below the walker's foot, and its lower
    // half adds 0.5 more. The foot thus rests at 1, and at half scale at 0.5.
    EXPECT_NEAR(walker.body.Position().y, 1, 0.05f);

    walker.object.GetTransform().SetLocalScale(Vec3(0.5f));
    RunSeconds(1);
    EXPECT_NEAR(walker.body.Position().y, 0.5f, 0.05f);

    walker.body.DestroyImmediate();
    EXPECT_EQ(collider.AttachedBody(), nullptr);
    // The box outlives the body as a collider of its own. It spans y 0 to 0.5 now, below the
    // walker's capsule, so the circle finds it alone.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0.2f}, 0.05f), std::vector<Collider2D*>{&collider});
}

// As a bomb that a walker holds out before him.
TEST(Body2D, AColliderThatRestsOnNothingHoldsItsBodyUpNowhereButStillKeepsItOffAWall)
{
    Block("Ledge", {5, -1}, {4, 2});
    Block("Floor", {0, -11}, {40, 2});
    Block("Wall", {12, -5}, {2, 8});
    // The capsule spans x 1 to 2 and clears the ledge, which starts at 3. The held circle spans
    // 2.5 to 3.5, so it alone could catch the fall.
    Walker walker({1.5f, 0.5f});
    SceneObject& held = ObjectAt("Held", {3, 1.5f});
    held.GetTransform().SetParent(&walker.object.GetTransform());
    Collider2D& collider = held.Add<CircleCollider2D>({.radius = 0.5f});
    collider.SetRestsOnNothing(true);

    // Its lower half comes down on the ledge's top and corner, and then sinks into the ledge.
    RunSeconds(2);
    EXPECT_NEAR(walker.body.Position().y, -10, 0.05f);
    walker.body.SetVelocity({6, 0});
    RunSeconds(2);
    // The wall's face is at 11. The circle's centre is 1.5 ahead of the walker and its radius is
    // 0.5, so the walker stops 2 short of the wall.
    EXPECT_NEAR(walker.body.Position().x, 11 - 2, 0.05f);
}

TEST(Body2D, AConcavePolygonTumblesOffALedgeAndTurnsItsTransform)
{
    Block("Ledge", {-5, -1}, {10, 2});
    ObjectAt("Floor", {0, 0}).Add<PolygonCollider2D>({.paths = {Rectangle({-30, -20}, {30, -10})}});
    // The outline's centre of mass is at (1.1, 1.1), which puts it at x 0.8, beyond the ledge's
    // edge at 0, so the bracket must tip over.
    SceneObject& bracket = ObjectAt("Bracket", {-0.3f, 0});
    bracket.Add<Body2D>({});
    auto& outline = bracket.Add<PolygonCollider2D>({.paths = {{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}}});
    RunSeconds(8);

    EXPECT_LT(bracket.GetTransform().Up().y, 0.5f);
    EXPECT_NEAR(outline.WorldBounds().Center().y, -9, 1.1f);
}

TEST(Body2D, LayersCanPassThroughEachOther)
{
    Block("Floor", {0, -1}, {20, 2}).GetObject().SetLayer(Layers::kGround);
    Walker walker({0, 0});
    RunSeconds(2);
    // The walker is standing on the floor here. The change has to end that live contact, with its
    // exit event, and not just prevent new ones.
    Physics2D::SetLayersCollide(Layers::kGround, Layers::kDefault, false);
    RunSeconds(1);
    EXPECT_LT(walker.body.Position().y, -5);
    EXPECT_EQ(walker.log.lines, (Lines{"enter Floor", "exit Floor"}));
}

TEST(Body2D, MotionIsDrawnEvenlyWhenFramesAndStepsDrift)
{
    struct Watcher : Trackable {
        std::vector<float> drawn;
    } watcher;
    Walker walker({0, 0});
    walker.body.SetGravityScale(0);
    walker.body.SetVelocity({9, 0});
    Engine::OnDraw.Subscribe(&watcher, [&] { watcher.drawn.push_back(walker.body.Position().x); });

    // A frame covers 9 / 90 = 0.1 but a step 9 / 60 = 0.15. Positions taken straight from the
    // steps would advance by 0 or 0.15 between frames.
    for (int frame = 0; frame < 90; ++frame)
        Engine::RunFrame(1.0f / 90);
    for (size_t i = 3; i < watcher.drawn.size(); ++i)
        ASSERT_NEAR(watcher.drawn[i] - watcher.drawn[i - 1], 0.1f, 1e-3f) << i;
    // The drawn position may trail by about one step, 0.15.
    EXPECT_NEAR(walker.body.Position().x, 9, 0.16f);
}

TEST(Contacts2D, EveryWayOfRemovingATriggerSendsExitToBothAtOnce)
{
    const std::vector<std::function<void(Collider2D&)>> removals{
        [](Collider2D& pool) { pool.SetEnabled(false); },
        [](Collider2D& pool) { pool.GetObject().SetActive(false); },
        [](Collider2D& pool) { pool.DestroyImmediate(); },
        [](Collider2D& pool) { pool.GetObject().DestroyImmediate(); },
    };
    Block("Floor", {0, -1}, {20, 2});
    Walker walker({0, 0});
    RunSeconds(2);

    for (const auto& remove : removals) {
        // Drops the floor's line and those of the round before, so that the comparison sees this
        // pool alone.
        walker.log.lines.clear();
        Collider2D& pool = Block("Pool", {0, 1}, {4, 4}, true);
        ContactLog& poolLog = pool.GetObject().Add<ContactLog>();
        RunFrames(4);
        remove(pool);

        EXPECT_EQ(walker.log.lines, (Lines{"trigger-enter Pool", "trigger-exit Pool"}));
        EXPECT_EQ(poolLog.lines, (Lines{"trigger-enter Walker", "trigger-exit Walker"}));
        // Of the four frames the first sends the enter and the other three a stay.
        EXPECT_EQ(poolLog.stays, 3);
    }
}

TEST(Contacts2D, AFastFallDoesNotSkipAThinTriggerButATeleportDoes)
{
    ContactLog& wire = Block("Wire", {0, 0}, {4, 0.02f}, true).GetObject().Add<ContactLog>();
    SceneObject& pellet = ObjectAt("Pellet", {0, 2.5f});
    Body2D& body = pellet.Add<Body2D>({.gravityScale = 0});
    pellet.Add<CircleCollider2D>({.radius = 0.1f});
    // The pellet moves 100 / 60 = 1.67 a step, from 2.5 to 0.83 to -0.83, so no step ends on the
    // wire and only a sweep can notice it.
    body.SetVelocity({0, -100});
    RunFrames(5);
    EXPECT_EQ(wire.lines, (Lines{"trigger-enter Pellet", "trigger-exit Pellet"}));

    body.SetVelocity({0, 10});
    // The pellet is far below the wire by now. The jump crosses it without a sweep, and the upward
    // speed keeps the pellet from coming back.
    pellet.GetTransform().SetPosition({0, 2, 0});
    RunFrames(5);
    EXPECT_EQ(wire.lines.size(), 2u);
}

TEST(Contacts2D, AHandlerMayDestroyWhatItTouchesOrThrow)
{
    LogCapture log;
    Collider2D& spikes = Block("Spikes", {0, -1}, {20, 2});
    ContactLog& spikesLog = spikes.GetObject().Add<ContactLog>();
    Walker first({0, 1});
    Walker second({3, 1});
    // Note adds its line and clears the reaction before running it. The exit sent from inside this
    // destruction is therefore logged second and does not run the reaction again.
    spikesLog.reaction = [&] { first.object.DestroyImmediate(); };
    second.log.reaction = [] { throw std::runtime_error("ouch"); };
    RunSeconds(1);

    EXPECT_EQ(spikesLog.lines, (Lines{"enter Walker", "exit Walker", "enter Walker"}));
    // A drop of 1 under triple gravity ends at sqrt(2 * 29.4 * 1) = 7.7. The sign is the walker's
    // motion as seen from the spikes.
    EXPECT_NEAR(spikesLog.relativeVelocity.y, -7.7f, 0.6f);
    EXPECT_TRUE(log.Contains("ouch"));
}

TEST(Contacts2D, AKinematicTriggerTurnedSolidAndDynamicLands)
{
    Block("Floor", {0, -1}, {20, 2});
    Walker walker({0, -0.1f});
    walker.body.SetKinematic(true);
    walker.collider.SetTrigger(true);
    RunSeconds(0.5f);
    EXPECT_EQ(walker.body.Position().y, -0.1f);

    walker.body.SetKinematic(false);
    // The overlap of 0.1 turns from a trigger contact into a solid one: the old kind must exit
    // before the new one enters, and the walker is pushed up to 0.
    walker.collider.SetTrigger(false);
    RunSeconds(0.5f);
    EXPECT_NEAR(walker.body.Position().y, 0, 0.03f);
    EXPECT_EQ(walker.log.lines, (Lines{"trigger-enter Floor", "trigger-exit Floor", "enter Floor"}));
}

Lines NamesOf(const std::vector<Hit2D>& hits)
{
    Lines names;
    for (const Hit2D& hit : hits)
        names.push_back(fmt::format("{} {:.2f}", hit.collider->Name(), hit.distance));
    return names;
}

TEST(Queries2D, RaysComeNearestFirstAndObeyTheirFilter)
{
    Block("Far", {0, -5000}, {2, 2});
    Block("Border", {0, 0}, {50, 50}, true).GetObject().SetLayer(Layers::kIgnoreRays);
    Block("Pool", {0, -6}, {2, 2}, true);
    Walker walker({0, -1});
    const auto cast = [](ContactFilter2D filter, int maxHits = 10) {
        // Starts with a stale entry, which the call has to discard rather than append to.
        std::vector<Hit2D> hits(1);
        Physics2D::RaycastAll({0, 0}, {0, -1}, Physics2D::kUnlimited, filter, hits, maxHits);
        return NamesOf(hits);
    };

    EXPECT_EQ(cast({}), (Lines{"Walker 0.00", "Pool 5.00", "Far 4999.00"}));
    EXPECT_EQ(cast({Layers::kAll}, 2), (Lines{"Border 0.00", "Walker 0.00"}));
    walker.collider.SetEnabled(false);
    EXPECT_EQ(cast(ContactFilter2D::Solids(Layers::kAll)), Lines{"Far 4999.00"});
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, -1}, 4.9f));
}

TEST(Queries2D, ShapesAreCastAndOverlappedWithTheirTrueOutline)
{
    Collider2D& fan = Block("Fan", {0, 0}, {2, 1});
    fan.GetObject().Add<BoxCollider2D>({.size = {2, 20}, .isTrigger = true});
    Walker above({1.3f, 4});
    Walker beside({1.6f, 7});

    std::vector<Hit2D> hits;
    // The corner at (1, 0.5) meets the capsule's round foot, centred at (1.3, 4.5): sqrt(0.25 -
    // 0.09) = 0.4, so it travels 4.1 - 0.5 = 3.6. A bounding box would give 3.5. The fan's own
    // trigger is not reported.
    Physics2D::CastCollider(fan, {0, 1}, 10, {}, hits);
    EXPECT_EQ(NamesOf(hits), Lines{"Walker 3.60"});
    // From 8.75 to the walker's side at 1.8 is 6.95. The tall trigger's side at x 1 is 7.75 away,
    // beyond the range of 7.
    EXPECT_EQ(NamesOf(Physics2D::CapsuleCast({9, 5}, {0.5f, 1}, 0, {-1, 0}, 7)), Lines{"Walker 6.95"});

    std::vector<Collider2D*> found;
    Physics2D::OverlapBox({5, 5}, {8, 0.2f}, 0, ContactFilter2D::Solids(Layers::kAll), found);
    EXPECT_EQ(found, std::vector<Collider2D*>{&above.collider});
    Physics2D::OverlapBox({5, 5}, {8, 0.2f}, 90, {}, found);
    EXPECT_TRUE(found.empty());
}

} // namespace
} // namespace tests
