/*
 * Turns level data into fans, trampolines and ladders. `AddDeviceReaders` registers a reader for
 * each name; a reader takes its settings from the site, places an object, adds model, colliders
 * and behaviour, and then opens the room that the device needs in the ground. The heights in the
 * data are what a prisoner should reach, so forces and launch speeds are worked out from the
 * shared mass, gravity and drag. Fans and trampolines share the pit, its collider and the arrow,
 * while a ladder's tiles are built separately by `BuildLadderTile`.
 */
#include "content/objects/Kit.h"
#include "game/level/characters/DirectionType.h"
#include "game/level/objects/devices/Fan.h"
#include "game/level/objects/devices/TiledLadder.h"
#include "game/level/objects/devices/Trampoline.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"

namespace content {
namespace {

using namespace paint;
using level::DirectionType;

/// Fans and trampolines sit in a pit of this size, with their tops a little proud of the floor.
constexpr Vec2 kPit{3, 1};
constexpr float kProud = 0.08f;
// Turned positive, because the formulas below treat it as a pull to be overcome.
constexpr float kPrisonerGravity = -Physics2D::kGravity * kLooseGravityScale;

/// A little proud of the floor, so that a fan's ray from above meets it first.
BoxCollider2D& AddPitCollider(SceneObject& object)
{
    // The box reaches from 0.08 - 1 = -0.92 up to 0.08, so its top is the height at which the
    // ramps end.
    return object.Add<BoxCollider2D>({.size = kPit, .offset = {0, kProud - kPit.y / 2}, .material = {0.05f}});
}

/// A ramp up to the pit's top at each side: a swimmer, with half the push, is stopped by the least lip, as on the
/// floor of a pool with a fan in it.
void AddPitRamps(SceneObject& object)
{
    constexpr float kRamp = 0.4f;
    constexpr float kEdge = kPit.x / 2;
    SceneObject& ramps = object.AddChild("Ramps");
    // The ramps have to share the fan's layer to stop the same objects as its pit does.
    ramps.SetLayer(object.Layer());
    ramps.Add<PolygonCollider2D>({.paths = {{{-kEdge - kRamp, 0}, {-kEdge, 0}, {-kEdge, kProud}},
                                            {{kEdge, 0}, {kEdge + kRamp, 0}, {kEdge, kProud}}}});
}

// Points up and is centred on the origin, so a turn about z aims it without moving it.
Outline ArrowOutline()
{
    return {{0, 0.3f},      {-0.32f, -0.04f}, {-0.13f, -0.04f}, {-0.13f, -0.3f},
            {0.13f, -0.3f}, {0.13f, -0.04f},  {0.32f, -0.04f}};
}

MeshPtr FanHousingMesh()
{
    Model housing;
    housing.Box({kPit.x + 0.1f, 0.85f, 3.3f}, 0.12f).At(0, -0.6f).Paint(kDeviceDark, kDevice);
    housing.Torus(1.38f, 0.17f).Sides(16).At(0, -0.05f).Paint(kDeviceLight).Glossy();
    housing.Cylinder(1.35f, 0.06f).Sides(16).At(0, -0.16f).Paint(0x16264a);
    // The box's front is at z = -1.65, so the arrows are set at -1.66 to stand out from it.
    housing.Extrude(ArrowOutline(), 0.06f).At(-0.9f, -0.6f, -1.66f).Repeat(3, {0.9f, 0, 0}).Glowing();
    return housing.Build();
}

MeshPtr FanRotorMesh()
{
    Model rotor;
    rotor.Box({1.05f, 0.05f, 0.55f}).Turn(24, 0, 0).At(0.68f, 0).Ring(4).Paint(0xf7f9ff).Glowing();
    rotor.Dome(0.3f).Sides(8).Paint(kWarning);
    return rotor.Build();
}

void ReadFan(const ObjectSite& site)
{
    constexpr float kLiftSpeed = 9;
    // Built when the first fan is read and shared by all later ones.
    static const MeshPtr housingMesh = FanHousingMesh();
    static const MeshPtr rotorMesh = FanRotorMesh();
    const float height = site.data["height"].Within(2, 40, 6);

    SceneObject& object = Place(site, Layers::kObstacle);
    AddPitRamps(object);
    object.Add<MeshRenderer>({housingMesh});
    object.AddChild("Rotor").Add<MeshRenderer>({rotorMesh});
    // The clip finds the rotor by its child's name, so the two strings have to match.
    object.Add<ClipPlayer>({.clip = Clip(0.45f).Looping().TurnY("Rotor", Keys::FromTo(0, 360)), .playsOnEnable = true});

    SceneObject& wind = object.AddChild("Wind");
    wind.SetLayer(Layers::kIgnoreRays);
    // A zone that stands on the fan gives a wind three quarters as high as itself.
    const float zoneHeight = height / 0.75f;
    // The force balances gravity and drag at the lift speed. A prisoner who rises at 9 feels a
    // drag of 2 * 9 = 18 per unit of mass on top of gravity, so the push speeds him up to 9 and no
    // further.
    object.Add<level::Fan>({
        .fanBaseCollider = &AddPitCollider(object),
        .attachedCollider =
            &wind.Add<BoxCollider2D>({.size = {kPit.x, zoneHeight}, .offset = {0, zoneHeight / 2}, .isTrigger = true}),
        .filter = ContactFilter2D::Solids(Layers::Mask(Layers::kCharacter, Layers::kItem)),
        .force = world::kPrisonerMass * (kPrisonerGravity + world::kPrisonerFallDrag * kLiftSpeed),
    });
    // Starts 1 below the floor to take in the pit. For a height of 6 the room is 11 high and ends
    // at 10, which leaves 4 above the wind.
    site.OpenRoom(-kPit.x / 2, kPit.x / 2, kPit.y + height + 4, -kPit.y);
}

/// The upward speed that carries a prisoner to `height` against gravity and the air.
float LaunchSpeed(float height)
{
    // Height of the turning point under gravity and a drag proportional to speed. With a terminal
    // speed of 10, a launch at 20 would reach (20 - 10 * ln 3) / 2 = 4.5.
    const auto apex = [](float speed) {
        constexpr float kTerminal = kPrisonerGravity / world::kPrisonerFallDrag;
        return (speed - kTerminal * std::log1p(speed / kTerminal)) / world::kPrisonerFallDrag;
    };
    // The formula has no simple inverse, so the speed is stepped up until it is enough. One step
    // adds less than 0.05 / 2 = 0.025 to the height, which bounds the overshoot.
    float speed = 0;
    while (apex(speed) < height)
        speed += 0.05f;
    return speed;
}

void AddTrampolineModel(SceneObject& object, DirectionType direction)
{
    // A positive turn is counterclockwise and tips the arrow to the left. Any direction other than
    // `None` and `Left` leans right.
    const float lean = direction == DirectionType::None ? 0 : direction == DirectionType::Left ? 35 : -35;
    Model base;
    base.Box({kPit.x + 0.1f, 0.28f, 3.3f}, 0.08f).At(0, 0.12f - kPit.y).Paint(kDeviceDark);
    base.AddTo(object);

    Model springs;
    springs.Cylinder(0.3f, 0.66f)
        .Sides(8)
        .At(1.02f, 0.33f, -1.3f)
        .Mirror()
        .Mirror(Axis::Z)
        .Paint(kSteel)
        .Stripes(0x4b5572, 7);
    // The pivot is at the springs' feet, so that scaling them in y keeps them on the base.
    springs.AddTo(object.AddChild("Springs", {0, 0.2f - kPit.y, 0}));

    Model mat;
    mat.Box({kPit.x + 0.1f, 0.36f, 3.3f}, 0.15f).At(0, -0.06f).Paint(kDevice).Glossy();
    mat.Cylinder(1.15f, 0.04f).Sides(16).At(0, 0.13f).Paint(0xf7f9ff);
    mat.Cylinder(0.6f, 0.04f).Sides(12).At(0, 0.15f).Paint(kDeviceLight);
    mat.Extrude(ArrowOutline(), 0.1f).Scale(1.5f).Turn(0, 0, lean).At(0, -0.3f, -1.72f).Paint(kWarning).Glowing();
    mat.AddTo(object.AddChild("Mat"));
}

AnimatorGraph TrampolineGraph()
{
    const Keys bounce{{0, 0}, {0.08f, -0.35f}, {0.3f, 0.6f}, {0.52f, -0.18f}, {0.75f, 0.14f}, {1, 0}};
    AnimatorGraph graph;
    graph.State("Rest");
    // The mat moves by units and the springs stretch by a factor, so the keys are divided by the
    // spring length of 0.66 and raised by 1. At -0.35 the scale is 0.47 and the springs are 0.31
    // long, just 0.35 shorter, and stay under the mat.
    graph.State("Bounce", Clip(0.5f).MoveY("Mat", bounce).ScaleY("Springs", bounce.Scaled(1 / 0.66f, 1))).Then("Rest");
    graph.AnyState().On("Activate", "Bounce");
    return graph;
}

void ReadTrampoline(const ObjectSite& site)
{
    const float height = site.data["height"].Within(2, 20, 6);
    const DirectionType direction = site.data["direction"].Or(DirectionType::Right);
    SceneObject& object = Place(site, Layers::kObstacle);
    AddTrampolineModel(object, direction);
    AddPitCollider(object);
    // Mass times speed is the impulse that gives a resting prisoner the launch speed.
    ReportTo(object, object.Add<level::Trampoline>({.directionType = direction,
                                                    .forceMultiplier = world::kPrisonerMass * LaunchSpeed(height),
                                                    .animator = &object.Add<Animator>({TrampolineGraph()})}));
    site.OpenRoom(-kPit.x / 2, kPit.x / 2, kPit.y + height + world::kTunnelWidth, -kPit.y);
}

void ReadLadder(const ObjectSite& site)
{
    constexpr float kShaft = 1.5f;
    constexpr float kLanding = 4.5f;
    constexpr float kClearance = 0.15f;
    const float height = site.data["height"].Within(2, 60, 6);
    const float side = site.data["exit"].Or(DirectionType::Right) == DirectionType::Left ? -1 : 1;
    // One tile more than the height needs, so the ladder stands above the landing: 6 gives 7 tiles
    // and 6.5 gives 8. The root is placed at the top because a tile hangs below its origin.
    const int tiles = static_cast<int>(std::ceil(height)) + 1;

    SceneObject& object = Place(site, Layers::kIgnoreRays);
    std::vector<Ref<Transform>> exits;
    // Listed from the farthest to the nearest. All lie outside the shaft's half width of 1.5 and
    // within the landing's 4.5.
    for (const float distance : {2.6f, 2.3f, 2.0f})
        exits.emplace_back(Anchor(object, "Exit", {side * distance, height + kClearance, 0}));
    object.Add<level::TiledLadder>({.topPositionAnchor = Anchor(object, "Top", {0, height + kClearance, 0}),
                                    .exitAnchors = exits,
                                    .tilesRoot = Anchor(object, "Tiles", {0, tiles, 0}),
                                    .tilesCount = tiles});
    site.OpenRoom(-kShaft, kShaft, height + 2);
    // The landing starts at the ladder's height and spans the shaft too, from -1.5 to 4.5 for an
    // exit on the right.
    site.OpenRoom(side > 0 ? -kShaft : -kLanding, side > 0 ? kLanding : kShaft, 3.5f, height);
}

MeshPtr LadderMesh()
{
    constexpr float kBehindClimber = 0.75f;
    Model tile;
    tile.Cylinder(0.14f, 1).Sides(6).At(0.7f, -0.5f, kBehindClimber).Mirror();
    // Rungs at -0.25 and -0.75 keep their spacing of 0.5 across the joint to the next tile.
    tile.Cylinder(0.1f, 1.4f)
        .Sides(6)
        .Along(Axis::X)
        .At(0, -0.25f, kBehindClimber)
        .Repeat(2, {0, -0.5f, 0})
        .Paint(0xe6e6e6);
    return tile.Build();
}

} // namespace

void BuildLadderTile(SceneObject& root)
{
    static const MeshPtr mesh = LadderMesh();
    root.SetLayer(Layers::kIgnoreRays);
    // Much narrower than the ladder's 1.4 between the rails, so only something near the middle
    // touches it.
    root.Add<BoxCollider2D>({.size = {0.5f, 1}, .offset = {0, -0.5f}, .isTrigger = true});
    root.Add<level::Tile3D>({.renderer = &root.Add<MeshRenderer>({mesh}),
                             .collisionReporter = &root.Add<level::CollisionReporter>(),
                             .origin = {0, -0.5f, 0},
                             .size = {1.7f, 1, 0.3f}});
}

void AddDeviceReaders(ObjectReaders& readers)
{
    // The keys listed with each name are the ones its reader looks up, so a new setting has to be
    // added in both places.
    readers.Add("fan", {"height"}, ReadFan);
    readers.Add("trampoline", {"height", "direction"}, ReadTrampoline);
    readers.Add("ladder", {"height", "exit"}, ReadLadder);
}

} // namespace content
