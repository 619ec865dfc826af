/*
 * Turns level data into bombs and drills, which share their detonation settings through
 * `Detonation`. Each reader places an object with a collider and a kinematic body, adds the model
 * and the behaviour, and reports it as a detonating object. A drill is more involved: a separate
 * nose does the cutting, a clip player animates the model and the dirt, and its fuse is worked out
 * from the distance it should travel.
 */
#include "content/effects/Particles.h"
#include "content/objects/Kit.h"
#include "game/level/digging/DensityMap.h"
#include "game/level/objects/explosives/Bomb.h"
#include "game/level/objects/explosives/Drill.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics2d/Body2D.h"

namespace content {
namespace {

using namespace paint;

constexpr float kBombRadius = 0.65f;
/// Of a drill's tunnel, which takes in the whole drill and a prisoner.
constexpr float kBoreRadius = 2;
// Both the end of the fuse in the mesh and the anchor of the sparks, so the two cannot drift
// apart.
constexpr Vec3 kFuseTip{0.42f, 1.78f, 0};

level::DetonatingObject::Setup Detonation(const ObjectSite& site, float radius, float fuse)
{
    // The caller's radius is the default for its kind, 5 for a bomb and 3.5 for a drill.
    // Characters set it off, while the other mask takes in obstacles and items.
    return {.radius = site.data["radius"].Within(1, 12, radius),
            .activateRadius = site.data["sense"].Within(0, 12, 2.5f),
            .timeToDetonate = fuse,
            .mask = Layers::Mask(Layers::kObstacle, Layers::kItem),
            .maskForActivation = Layers::Mask(Layers::kCharacter)};
}

/// Stands on its origin. Only the ball takes the material's colour.
MeshPtr BombMesh()
{
    Model bomb;
    bomb.Sphere(kBombRadius).Sides(14).At(0, kBombRadius).Glossy();
    // Slightly wider than the ball, so that the band shows on its surface.
    bomb.Cylinder(kBombRadius + 0.02f, 0.26f, 0.04f)
        .Sides(14)
        .Turn(0, 0, -14)
        .At(0, kBombRadius)
        .Paint(kDanger)
        .Untinted();
    bomb.Sphere(0.11f).Sides(6).Scale(1.3f, 1, 0.5f).At(-0.27f, 1, -0.47f).Glowing().Untinted();
    bomb.Cylinder(0.22f, 0.26f, 0.04f).Sides(8).Turn(0, 0, -14).At(0.16f, 1.32f).Paint(kSteel).Untinted();
    bomb.Tube({{0.18f, 1.4f, 0}, {0.22f, 1.66f, 0}, kFuseTip}, 0.06f).Sides(5).Paint(0xf6dca4).Untinted();
    return bomb.Build();
}

void ReadBomb(const ObjectSite& site)
{
    static const MeshPtr mesh = BombMesh();
    SceneObject& object = Place(site, Layers::kItem);
    // The origin lies just inside the collider, where the search for ground starts.
    object.Add<CircleCollider2D>({.radius = kBombRadius, .offset = {0, kBombRadius - 0.03f}, .material = {0.3f, 0.2f}});
    // A kinematic body stays where it was placed. The mass, gravity and damping given here count
    // only once it becomes dynamic.
    object.Add<Body2D>({.type = BodyType2D::Kinematic,
                        .mass = 2,
                        .gravityScale = kLooseGravityScale,
                        .linearDamping = Vec2(1),
                        .fixedRotation = true});
    auto& bomb = object.Add<level::Bomb>({
        .detonation = Detonation(site, 5, site.data["fuse"].Within(0.1f, 20, 2)),
        .mr = &object.Add<MeshRenderer>({mesh, Material::Lit(Color::Hex(0x2e3148))}),
        .explosionRoot = Anchor(object, "Explosion", {0, kBombRadius, 0}),
        .sparksRoot = Anchor(object, "Sparks", kFuseTip),
    });
    ReportTo(object, bomb, level::SceneObjectType::DetonatingObject);
    site.OpenRoom(-1.5f, 1.5f, 3);
}

MeshPtr DrillBodyMesh()
{
    Model body;
    body.Cylinder(0.58f, 1.2f, 0.14f).Sides(12).At(0, -0.3f).Paint(kDevice).Glossy();
    body.Cylinder(0.66f, 0.26f, 0.05f).Sides(12).At(0, 0.26f).Paint(kWarning);
    body.Cone(0.46f, 0.35f, 0.3f).Sides(10).At(0, -1.05f).Paint(kIron);
    body.Extrude({{0.5f, -0.1f}, {0.5f, -0.85f}, {1, -1.3f}, {1, -0.7f}}, 0.16f).Mirror().Paint(kDeviceDark);
    body.Sphere(0.2f).Sides(8).At(0, -0.3f, -0.5f).Paint(kDanger).Glowing();
    return body.Build();
}

MeshPtr DrillBitMesh()
{
    constexpr int kPoints = 22;
    constexpr float kLength = 1.3f;
    constexpr float kRadius = 0.62f;
    std::vector<Vec3> thread;
    for (int i = 0; i < kPoints; ++i) {
        // Stops at 21 / 22, short of the tip, so the thread keeps some radius to the end. The
        // radius shrinks with the cone while 1080 degrees make three turns: point 11 is halfway
        // up, at radius 0.31.
        const float along = static_cast<float>(i) / kPoints;
        const Vec2 around = Rotated({kRadius * (1 - along), 0}, 1080 * along);
        thread.emplace_back(around.x, kLength * (along - 0.5f), around.y);
    }
    Model bit;
    bit.Cone(kRadius, kLength).Sides(10).Paint(kSteel).Glossy();
    bit.Tube(thread, 0.09f, 0.04f).Sides(4).Paint(0x5c6784);
    return bit.Build();
}

/// Returns the player that makes the drill spin, rattle and throw dirt.
ClipPlayer& BuildDrillModel(SceneObject& drill)
{
    static const MeshPtr bodyMesh = DrillBodyMesh();
    static const MeshPtr bitMesh = DrillBitMesh();
    SceneObject& model = drill.AddChild("Model");
    model.Add<MeshRenderer>({bodyMesh});
    model.AddChild("Bit", {0, 1.04f, 0}).Add<MeshRenderer>({bitMesh});

    SceneObject& dirt = drill.AddChild("Dirt", {0, 2.2f, -0.5f});
    // Switched off before the particle system is added, because that plays as soon as it is
    // enabled. The clip below switches it on, so dirt flies only while the drill runs.
    dirt.SetActive(false);
    dirt.Add<ParticleSystem>(With(Clods(0, {0.3f, 0.7f}, {5, 11}), [](ParticleSetup& spray) {
        spray.emission = {.perSecond = 45, .loops = true};
        spray.source = {.radius = {0.3f, 1.2f}};
        spray.playsOnEnable = true;
    }));

    Clip boring = Clip(0.25f).Looping().Active("Dirt", 1);
    // Parts are found by the names of the children. The bit is a child of the model, so it shakes
    // along with it while it spins.
    return drill.Add<ClipPlayer>(
        {boring.TurnY("Bit", Keys::FromTo(0, 360)).MoveX("Model", Keys::Wave(0.05f, 0, 0, 3))});
}

level::DrillEnd& BuildDrillNose(SceneObject& drill)
{
    constexpr float kCutRadius = kBoreRadius / level::DensityMap::kIsoLevel;
    SceneObject& nose = drill.AddChild("Nose", {0, 1, 0});
    // The scale carries the size of the cut, and the collider's radius is divided by it to stay
    // 0.55 in the world. With a level of 0.5 the scale would be 4 and the local radius 0.1375.
    nose.GetTransform().SetLocalScale(Vec3(kCutRadius));
    auto& collider = nose.Add<CircleCollider2D>({.radius = 0.55f / kCutRadius, .material = {0}});
    // Starts switched off. The drill's end receives a pointer to it.
    collider.SetEnabled(false);
    auto& end = nose.Add<level::DrillEnd>({.collider = &collider, .timingForCutting = 0.06f});
    ReportTo(nose, end);
    return end;
}

void ReadDrill(const ObjectSite& site)
{
    constexpr float kSpeed = 9;
    constexpr float kMass = 40;
    constexpr float kDamping = 5;

    // Half out of the ground's face, so that its buried nose shows.
    SceneObject& object = Place(site, Layers::kItem, world::kFaceZ - 0.1f);
    const float angle = ReadAngle(site, 0);
    PointUpAt(object, angle);
    // The nose cuts ahead of the drill, so the tunnel's first stretch has to be there already.
    site.rooms.push_back(Rect::FromCenter(site.At() - Rotated({1, 0}, angle), Vec2(2 * kBoreRadius)));

    object.Add<CircleCollider2D>({.radius = 0.5f, .material = {0}});
    object.Add<Body2D>({.type = BodyType2D::Kinematic,
                        .mass = kMass,
                        .gravityScale = 0,
                        .linearDamping = Vec2(kDamping),
                        .fixedRotation = true});
    // The second term makes up for the time lost in getting up to speed. A distance of 9 takes 9 /
    // 9 + 1 / 5 = 1.2 seconds, and the drill covers about 9 * (1.2 - 0.2) = 9. Very short runs go
    // a little over: 1 becomes about 1.4.
    const float fuse = site.data["distance"].Within(1, 100, 9) / kSpeed + 1 / kDamping;
    auto& drill = object.Add<level::Drill>({.detonation = Detonation(site, 3.5f, fuse),
                                            .drillPower = kMass * kDamping * kSpeed,
                                            .noseCollider = &BuildDrillNose(object),
                                            .animation = &BuildDrillModel(object)});
    ReportTo(object, drill, level::SceneObjectType::DetonatingObject);
}

} // namespace

void AddExplosiveReaders(ObjectReaders& readers)
{
    // A bomb's fuse comes from the data, but a drill takes a distance instead. The first two keys
    // of both are read in `Detonation`.
    readers.Add("bomb", {"radius", "sense", "fuse"}, ReadBomb);
    readers.Add("drill", {"radius", "sense", "angle", "distance"}, ReadDrill);
}

} // namespace content
