#include "content/level/CameraRigs.h"
#include "content/objects/Kit.h"
#include "game/level/objects/devices/PipeBase.h"

namespace content {
namespace {

using namespace paint;

NAMED_ENUM(Facing, Up, Left, Down, Right);

constexpr float kBore = 1.3f;

/// One end of a pipe, in level coordinates.
struct Mouth {
    /// `at` is the floor under a mouth that faces sideways, and the middle of any other.
    Mouth(Vec2 at, Facing facing)
        : angle(90 + 90 * static_cast<float>(facing)), outward(Rotated({1, 0}, angle)),
          isSideways(facing == Facing::Left || facing == Facing::Right),
          center(at + Vec2(0, isSideways ? kBore + 0.1f : 0))
    {}

    /// Holds the pipe's end and a prisoner in front of it.
    Rect Room() const
    {
        const Vec2 middle = center + outward * 0.5f;
        if (isSideways)
            return {middle.x - 2.5f, center.y - kBore - 0.1f, 5, 3.5f};
        return Rect::FromCenter(middle, {3.5f, 5});
    }

    float angle;
    Vec2 outward;
    bool isSideways;
    Vec2 center;
};

/// Opens upward at the origin, and bends away into the back wall.
Model MouthModel(Color glow)
{
    Model pipe;
    pipe.Cylinder(kBore - 0.2f, 1).Sides(14).At(0, -0.75f).Paint(kDevice).Glossy();
    pipe.Sphere(kBore - 0.2f).Sides(14).At(0, -1.2f).Paint(kDevice).Glossy();
    pipe.Cylinder(kBore - 0.2f, 2.6f).Sides(10).Along(Axis::Z).At(0, -1.2f, 1.3f).Paint(kDeviceDark);
    pipe.Cone(kBore - 0.2f, 0.5f, kBore + 0.05f).Sides(14).At(0, -0.4f).Paint(kDeviceDark, kDevice);
    pipe.Cylinder(kBore - 0.12f, 0.16f).Sides(14).At(0, -0.85f).Paint(kSteel);
    pipe.Torus(kBore - 0.05f, 0.19f).Sides(14).At(0, -0.1f).Paint(glow).Glowing();
    pipe.Cylinder(kBore - 0.1f, 0.05f).Sides(14).At(0, -0.12f).Paint(0x101a38).Glowing();
    return pipe;
}

/// Returns the anchor of the pipe's effects, whose up is the way out of the mouth.
Transform* BuildMouth(SceneObject& end, const Mouth& mouth, Color glow)
{
    SceneObject& object = end.AddChild("Mouth");
    object.GetTransform().SetPosition({mouth.center, world::kActorZ});
    PointUpAt(object, mouth.angle);
    MouthModel(glow).AddTo(object);
    return &object.GetTransform();
}

/// A line of arrowheads over the ground's face, so that the player sees where the pipe leads.
void BuildTrail(SceneObject& parent, Vec2 from, Vec2 to)
{
    constexpr float kSpacing = 1.1f;
    constexpr float kMargin = 2.4f;
    const int count = static_cast<int>((glm::distance(from, to) - 2 * kMargin) / kSpacing) + 1;
    if (count < 1)
        return;
    const Outline arrowhead{{-0.3f, -0.2f}, {0, 0}, {0.3f, -0.2f}, {0.3f, 0.02f}, {0, 0.24f}, {-0.3f, 0.02f}};
    Model trail;
    trail.Extrude(arrowhead, 0.02f)
        .At(0, kMargin)
        .Repeat(count, {0, kSpacing, 0})
        .Paint(Color::Hex(kDeviceLight, 0.55f));
    SceneObject& object = parent.AddChild("Trail");
    object.GetTransform().SetPosition({from, -0.5f});
    PointUpAt(object, SignedAngle({1, 0}, to - from));
    trail.AddTo(object, Material::Transparent());
}

void ReadPipe(const ObjectSite& site)
{
    const Vec2 to = site.data["to"].As<Vec2>();
    const Mouth in(site.At(), site.data["facing"].Or(Facing::Left));
    const Mouth out(to, site.data["exitFacing"].Or(Facing::Right));
    if (site.data["exitFacing"].Or(Facing::Right) == Facing::Up)
        site.data["exitFacing"].Fail("cannot be Up: prisoners would fall back through the pipe");
    SceneObject& entrance = Place(site, Layers::kIgnoreRays);

    // A prisoner's feet are put at the exit's own position.
    SceneObject& exit = entrance.AddChild("Exit", {to - site.At() + Vec2(0, out.isSideways ? 0.25f : -0.6f), 0});
    auto& exitPipe = exit.Add<level::PipeBase>(
        {.vfxAnchor = BuildMouth(exit, out, Color::Hex(0x7fe9ff)), .type = level::TubeType::Outside});

    const Vec2 throat = in.center - in.outward * 0.9f - site.At();
    entrance.Add<CircleCollider2D>({.radius = kBore, .offset = throat, .isTrigger = true});
    ReportTo(entrance, entrance.Add<level::PipeBase>({
                           .anchor = Anchor(entrance, "Throat", {throat - Vec2(0, 0.7f), 0}),
                           .exitPoint = &exitPipe,
                           .vfxAnchor = BuildMouth(entrance, in, Color::Hex(0x5cf2b0)),
                           .type = level::TubeType::Inside,
                           .virtualCamera = &BuildFixedRig(entrance, exit.GetTransform()),
                       }));
    BuildTrail(entrance, in.center, out.center);
    site.rooms.push_back(in.Room());
    site.rooms.push_back(out.Room());
}

} // namespace

void AddPipeReader(ObjectReaders& readers)
{
    readers.Add("pipe", {"to", "facing", "exitFacing"}, ReadPipe);
}

} // namespace content
