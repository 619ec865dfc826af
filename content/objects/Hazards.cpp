/*
 * Turns level entries for spikes, lasers, cameras, saws and blades into scene objects, and builds
 * the spike tile's template. A reader takes its numbers from site.data with limits and defaults,
 * places the site's object, hangs meshes and game components on it and asks the site for free
 * room. Lasers and cameras share an aimed mount and a beam, while saws and blades hand a model and
 * a collision outline to one rotor builder. The laser, camera head and spike meshes are built once
 * and shared.
 */
#include "content/objects/Kit.h"
#include "game/level/objects/hazards/CameraObstacle.h"
#include "game/level/objects/hazards/RotatingBlades.h"
#include "game/level/objects/hazards/TiledSpikes.h"
#include "platform/physics2d/Body2D.h"
#include "platform/render/LineRenderer.h"

namespace content {
namespace {

using namespace paint;

// The beam's line, the laser's lens and the camera's lens share this colour.
constexpr Color kBeam = Color::Hex(0xff2438);

/// Only the points take the palette's colour.
MeshPtr SpikeMesh()
{
    constexpr Vec3 kNextRow{0, 0, 1.3f};
    Model tile;
    tile.Box({1, 0.22f, 3.2f}).At(0, 0.09f, 0.1f).Paint(kSteelDark).Untinted();
    tile.Box({1, 0.3f, 0.1f}).At(0, 0.05f, -1.5f).Paint(kWarning).Stripes(kIron, 2, Axis::X).Untinted();
    tile.Cone(0.44f, 0.6f, 0.2f).Sides(6).At(0, 0.5f, -0.95f).Repeat(2, kNextRow).Glossy();
    // Stands right on the cone below, which ends at 0.5 + 0.3 = 0.8: this one runs from 0.8 to
    // 1.3, the height that BuildSpikeTile gives the tile.
    tile.Cone(0.2f, 0.5f).Sides(6).At(0, 1.05f, -0.95f).Repeat(2, kNextRow).Paint(kDanger).Untinted();
    return tile.Build();
}

void ReadSpikes(const ObjectSite& site)
{
    // Spikes come in whole tiles, so 2.6 becomes 3 and the cast to int below loses nothing.
    const float width = std::round(site.data["width"].Within(1, 60, 3));
    const float angle = ReadAngle(site, 90);
    SceneObject& object = Place(site, Layers::kDefault);
    PointUpAt(object, angle);
    // The anchor marks the middle of the first tile, which centres the row on the site: width 3
    // puts it at x = -1, and three tiles of one unit reach from -1.5 to 1.5.
    object.Add<level::TiledSpikes>(
        {.tilesRoot = Anchor(object, "Tiles", {(1 - width) / 2, 0, 0}), .tilesCount = static_cast<int>(width)});

    // Two opposite corners of the space over the spikes, turned as the object is. A turn may swap
    // them, hence the min and max below: width 3 at angle 0 gives (0, 1.5) and (3, -1.5), a room
    // from x 0 to 3 and from y -1.5 to 1.5.
    const Vec2 from = Rotated({-width / 2, 0}, angle - 90);
    const Vec2 to = Rotated({width / 2, 3}, angle - 90);
    site.OpenRoom(std::min(from.x, to.x), std::max(from.x, to.x), std::abs(to.y - from.y), std::min(from.y, to.y));
}

/// Turns a new child of `parent` to look along `angle`, with its x axis towards the viewer.
SceneObject& AddAimedMount(SceneObject& parent, float angle)
{
    SceneObject& mount = parent.AddChild("Mount");
    // The right-hand factor applies first and swings +z onto +x; the left one then turns that
    // within the level's plane. Angle 180 therefore looks along -x. The order of the factors
    // matters.
    mount.GetTransform().SetLocalRotation(AngleAxis(angle, kForward) * AngleAxis(90, kUp));
    return mount;
}

// The child has no turn of its own, so the beam follows its parent: it stays fixed on a laser's
// mount and swings with a camera's head. It reads "length" on the caller's behalf.
level::Radar& AddBeam(SceneObject& parent, const ObjectSite& site)
{
    SceneObject& beam = parent.AddChild("Beam");
    beam.Add<LineRenderer>(
        {.startWidth = 0.5f, .endWidth = 0.5f, .startColor = kBeam, .endColor = kBeam, .softEdges = true});
    // Deadly rotors lie on kIgnoreRays, which this mask leaves out; harmless ones are on
    // kObstacle, which it includes.
    return beam.Add<level::Radar>(
        {.distance = site.data["length"].Within(1, 60, 18),
         .mask = Layers::Mask(Layers::kGround, Layers::kObstacle, Layers::kCharacter, Layers::kItem)});
}

/// Fires along +z.
MeshPtr EmitterMesh()
{
    Model emitter;
    // On the mount x faces the viewer, so 2.8 is the housing's depth. It ends at 0.2 + 1.4 = 1.6,
    // where the lamp below sits.
    emitter.Box({2.8f, 1.15f, 1}, 0.12f).At(0.2f, 0, -0.45f).Paint(kIron);
    emitter.Box({2.84f, 1.19f, 0.24f}).At(0.2f, 0, -0.3f).Paint(kWarning).Stripes(kIron, 5);
    emitter.Sphere(0.17f).Sides(6).At(1.6f, 0, -0.68f).Paint(kDanger).Glowing();
    emitter.Cone(0.5f, 0.55f, 0.32f).Sides(10).Along(Axis::Z).At(0, 0, 0.3f).Paint(kSteel).Glossy();
    emitter.Sphere(0.29f).Sides(8).At(0, 0, 0.58f).Paint(kBeam).Glowing();
    return emitter.Build();
}

void ReadLaser(const ObjectSite& site)
{
    static const MeshPtr mesh = EmitterMesh();
    SceneObject& mount = AddAimedMount(Place(site, Layers::kDefault), ReadAngle(site, 180));
    mount.Add<MeshRenderer>({mesh});
    AddBeam(mount, site);
    OpenPocket(site, 1.5f);
}

/// Looks along +z from its pivot.
MeshPtr CameraHeadMesh()
{
    Model head;
    head.Box({0.9f, 0.85f, 1.5f}, 0.12f).At(0, 0, 0.2f).Paint(0xf7f9ff);
    head.Box({0.96f, 0.91f, 0.22f}).At(0, 0, 0.66f).Paint(kDanger);
    head.Cone(0.26f, 0.42f, 0.46f).Sides(10).Along(Axis::Z).At(0, 0, 1.12f).Paint(kIron);
    head.Sphere(0.3f).Sides(8).At(0, 0, 1.26f).Paint(kBeam).Glowing();
    // The axle lies on the pivot along x, the axis that the mount turns towards the viewer, so a
    // swing about it stays in the level's plane.
    head.Cylinder(0.22f, 1).Sides(8).Along(Axis::X).Paint(kSteelDark);
    return head.Build();
}

void ReadCamera(const ObjectSite& site)
{
    static const MeshPtr headMesh = CameraHeadMesh();
    const float angle = ReadAngle(site, 270);
    // Half of the whole swing: 40 gives limits of 40 and -40, which are 80 degrees apart.
    const float sweep = site.data["sweep"].Within(0, 85, 40);
    const float pause = site.data["pause"].Within(0, 10, 0.8f);

    SceneObject& object = Place(site, Layers::kDefault);
    SceneObject& mount = AddAimedMount(object, angle);
    // The bracket belongs to the mount and not to the head, so it stays still while the head and
    // its beam turn.
    Model bracket;
    bracket.Box({0.3f, 0.3f, 1.2f}).At(-0.3f, 0, -0.7f).Paint(kSteelDark);
    bracket.Box({2.8f, 1.3f, 0.3f}, 0.08f).At(0.2f, 0, -1.35f).Paint(kIron);
    bracket.AddTo(mount);
    SceneObject& head = mount.AddChild("Head");
    head.Add<MeshRenderer>({headMesh});
    object.Add<level::CameraObstacle>({.leftAngle = sweep,
                                       .rightAngle = -sweep,
                                       .leftPause = pause,
                                       .rightPause = pause,
                                       .speed = site.data["speed"].Within(5, 360, 40),
                                       .radar = &AddBeam(head, site),
                                       .rotationTarget = &head.GetTransform()});
    OpenPocket(site, 1.5f);
}

/// `corners` repeated `count` times around the origin.
Outline Rosette(const Outline& corners, int count)
{
    // The corners of one copy must run counter-clockwise and stay within a step of 360 / count
    // degrees, or the outline crosses itself. The last copy stops a step short of the full circle,
    // so the first corner is not repeated.
    Outline outline;
    for (int i = 0; i < count; ++i)
        for (const Vec2 corner : corners)
            outline.push_back(Rotated(corner, 360.0f * static_cast<float>(i) / static_cast<float>(count)));
    return outline;
}

// Adds the hub and axle to the caller's model, then shows it on the site's object. `solid` is a
// plainer shape than the drawn one and is centred on the axle.
void BuildRotor(const ObjectSite& site, Model& model, const Outline& solid, float radius,
                level::RotatingBlades::Setup setup)
{
    SceneObject& object = Place(site, setup.deadly ? Layers::kIgnoreRays : Layers::kObstacle, 0.5f);
    model.Cylinder(0.3f, 0.9f, 0.08f).Sides(6).Along(Axis::Z).Paint(kIron);
    // Centred at half its length, so that the axle runs from the object back by the full
    // kBackWallZ.
    model.Cylinder(0.16f, world::kBackWallZ).Sides(6).Along(Axis::Z).At(0, 0, world::kBackWallZ / 2).Paint(kIron);
    model.AddTo(object);
    // Kinematic: contacts and gravity cannot push the rotor off its axle.
    object.Add<Body2D>({.type = BodyType2D::Kinematic});
    object.Add<PolygonCollider2D>({.paths = {solid}, .material = {0.1f}});
    ReportTo(object, object.Add<level::RotatingBlades>(setup));
    OpenPocket(site, radius + 0.4f);
}

void ReadSaw(const ObjectSite& site)
{
    constexpr int kTeeth = 12;
    const float radius = site.data["radius"].Within(0.8f, 5, 1.5f);
    const float root = radius * 0.76f;
    Model saw;
    // Twelve teeth make steps of 30 degrees. Each tooth rises from the root to the tip within 2
    // degrees, falls back to the root at 26 and leaves 4 degrees flat before the next.
    saw.Extrude(Rosette({{root, 0}, Rotated({radius, 0}, 2), Rotated({root, 0}, 26)}, kTeeth), 0.14f)
        .Paint(kDanger)
        .Glowing();
    saw.Cylinder(root, 0.24f, 0.05f).Sides(16).Along(Axis::Z).Paint(kSteel).Glossy();
    saw.Cylinder(radius * 0.36f, 0.34f).Sides(12).Along(Axis::Z).Paint(kDanger);
    saw.Cylinder(radius * 0.09f, 0.28f)
        .Sides(6)
        .Along(Axis::Z)
        .At(radius * 0.56f, 0)
        .Ring(4, Axis::Z)
        .Paint(kSteelDark);
    const float speed = site.data["speed"].Within(-900, 900, -300);
    // Bodies meet an octagon with its corners between root and tips: at radius 1.5 the root is at
    // 1.14, the corners at 1.275 and the tips at 1.5.
    BuildRotor(site, saw, Rosette({{radius * 0.85f, 0}}, 8), radius, {speed});
}

void ReadBlades(const ObjectSite& site)
{
    constexpr float kHalfWidth = 0.24f;
    const float radius = site.data["radius"].Within(1.5f, 9, 3);
    const int arms = RoundToInt(site.data["arms"].Within(1, 4, 2));
    const bool isDeadly = site.data["deadly"].Or(true);

    Model blades;
    if (isDeadly) {
        const Outline blade{{0, -0.2f}, {radius * 0.7f, -0.3f}, {radius, 0.1f}, {radius * 0.62f, 0.34f}, {0, 0.2f}};
        blades.Extrude(blade, 0.24f, 0.06f).Scale(0.93f, 0.62f, 1).Ring(arms, Axis::Z).Paint(kSteel).Glossy();
        // The same outline again, thinner but larger, so that it shows as a glowing rim round the
        // steel: 1.25 against 0.62 in width, 0.1 against 0.24 in thickness.
        blades.Extrude(blade, 0.1f).Scale(1.03f, 1.25f, 1).Ring(arms, Axis::Z).Paint(kDanger).Glowing();
    } else {
        blades.Box({radius, 2 * kHalfWidth, 2}, 0.12f)
            .At(radius / 2, 0, 0.8f)
            .Ring(arms, Axis::Z)
            .Paint(kDevice)
            .Stripes(kDeviceLight, 5, Axis::X);
    }
    blades.Cylinder(0.58f, 0.6f, 0.1f).Sides(12).Along(Axis::Z).Paint(isDeadly ? kDanger : kDeviceDark);
    // Starts at 0.45 because Rosette joins neighbouring arms across the hub. Two arms of radius 3
    // become one straight bar from -3 to 3, and four arms still keep clear of each other's
    // corners.
    const Outline arm{{0.45f, -kHalfWidth}, {radius, -kHalfWidth}, {radius, kHalfWidth}, {0.45f, kHalfWidth}};
    BuildRotor(site, blades, Rosette(arm, arms), radius, {site.data["speed"].Within(-900, 900, 60), isDeadly});
}

} // namespace

void BuildSpikeTile(SceneObject& root)
{
    static const MeshPtr mesh = SpikeMesh();
    // On the default layer: prisoners stop short of what is on the obstacles'.
    root.Add<BoxCollider2D>({.size = {0.8f, 0.7f}, .offset = {0, 0.35f}});
    // This box covers the whole drawn tile, from 0 to 1.3 in height, while the collider above is
    // lower and narrower: 0.7 high and 0.8 wide.
    root.Add<level::Tile3D>({.renderer = &root.Add<MeshRenderer>({mesh}),
                             .collisionReporter = &root.Add<level::CollisionReporter>(),
                             .origin = {0, 0.65f, 0},
                             .size = {1, 1.3f, 3.2f}});
}

void AddHazardReaders(ObjectReaders& readers)
{
    // Each list names the keys its reader takes from site.data, those read through ReadAngle and
    // AddBeam included. A new key belongs in both places.
    readers.Add("spikes", {"width", "angle"}, ReadSpikes);
    readers.Add("laser", {"angle", "length"}, ReadLaser);
    readers.Add("camera", {"angle", "length", "sweep", "speed", "pause"}, ReadCamera);
    readers.Add("saw", {"radius", "speed"}, ReadSaw);
    readers.Add("blades", {"radius", "speed", "arms", "deadly"}, ReadBlades);
}

} // namespace content
