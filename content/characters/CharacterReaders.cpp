#include "content/characters/Characters.h"
#include "content/level/ObjectReaders.h"
#include "content/level/WorldScale.h"
#include "content/objects/Kit.h"
#include "game/level/characters/BaseCharacter.h"
#include "game/level/characters/movement/DirectionChanger.h"
#include "game/level/characters/movement/MovingStopper.h"
#include "game/level/objects/props/RestingProp.h"
#include "game/shell/feedback/SoundsKeys.h"
#include "platform/model/Model.h"
#include "platform/physics3d/Collider3D.h"

namespace content {
namespace {

using level::DirectionType;

constexpr float kRoomHeight = 3.5f;
/// Floor boards stand this proud of the ground, to be drawn over it.
constexpr float kProud = 0.04f;

/// "left" or "right".
DirectionType ReadDirection(const DataNode& field, const char* fallback)
{
    const std::string name = field.Or(fallback);
    if (name != "left" && name != "right")
        field.Fail("must be \"left\" or \"right\"");
    return name == "left" ? DirectionType::Left : DirectionType::Right;
}

/// A trigger that stands on the origin of `object` and reports to `target`.
void AddZone(SceneObject& object, Vec2 size, Component& target)
{
    object.SetLayer(Layers::kIgnoreRays);
    object.Add<BoxCollider2D>({.size = size, .offset = {0, size.y / 2}, .isTrigger = true});
    object.Add<level::CollisionReporter>({.target = &target});
}

/// The bunk is fixed to the back wall, which explains a prisoner who sits on while the ground goes from under him.
/// Once he has got up, it falls like anything loose, and breaks like a crate when it lands hard.
void ReadPrisoner(const ObjectSite& site)
{
    constexpr float kBunkWidth = 1.8f;
    // As for a crate: a drop of more than its own legs.
    constexpr float kBunkBreakingSpeed = 9;
    site.OpenRoom(-1.5f, 1.5f, 3);
    SceneObject& prisoner = site.object.AddChild("Prisoner", {0, 0, world::kActorZ});
    BuildPrisoner(prisoner);

    constexpr float kDepth = world::kBackWallZ - 0.3f;
    Model bunk;
    bunk.Box({0.58f, 0.2f, kDepth}, 0.05f)
        .At(-0.62f, kProud - 0.1f, world::kBackWallZ - kDepth / 2)
        .Repeat(3, {0.62f, 0, 0})
        .Paint(0x7a4c2c, 0xa06c40);
    bunk.Capsule({0.82f, 0, 1.9f}, {0.82f, 1.5f, world::kBackWallZ}, 0.05f).Sides(5).Mirror().Paint(0x6a6680);
    bunk.Sphere(0.13f).Sides(6).At(0.82f, 1.5f, world::kBackWallZ - 0.08f).Mirror().Paint(0x6a6680);
    SceneObject& bunkObject = site.object.AddChild("Bunk", {-0.15f, 0, 0});
    bunk.AddTo(bunkObject);
    bunkObject.Add<level::RestingProp>({.width = kBunkWidth,
                                        .gravityScale = kLooseGravityScale,
                                        .sitter = prisoner.GetInChildren<level::BaseCharacter>(),
                                        .breakingSpeed = kBunkBreakingSpeed,
                                        .breakingEffect = "VFX_WoodenBox_S",
                                        .breakingEffectOffset = {0, 0.4f, world::kBackWallZ / 2},
                                        .breakingSound = shell::SoundsKeys::destroy_box_M_1});
}

/// He cannot fall, so he and his opponent get a plate that cannot be dug away.
void AddSentryPlate(SceneObject& parent, float centerX)
{
    constexpr Vec3 kSize{kFightDistance + 1.8f, 0.5f, world::kBackWallZ + 0.15f};
    constexpr Vec3 kCenter{0, -kSize.y / 2, world::kBackWallZ - kSize.z / 2};
    SceneObject& plate = parent.AddChild("Plate", {centerX, 0, 0});
    plate.SetLayer(Layers::kObstacle);
    plate.Add<BoxCollider2D>({.size = Vec2(kSize), .offset = Vec2(kCenter)});
    plate.Add<BoxCollider3D>({.size = kSize, .center = kCenter});

    Model model;
    model.Box(kSize, 0.08f).At(kCenter + kUp * kProud).Paint(0x56617a, 0x8d9ab3);
    model.Box({kSize.x - 0.3f, 0.24f, 0.06f})
        .At(0, kCenter.y + kProud, world::kBackWallZ - kSize.z)
        .Paint(0xf2f5fa)
        .Stripes(0x24407f, 11, Axis::X);
    model.AddTo(plate);
}

void ReadPoliceman(const ObjectSite& site)
{
    const DirectionType facing = ReadDirection(site.data["faces"], "left");
    const float middle = level::ToVector(facing).x * kFightDistance / 2;
    site.OpenRoom(middle - 2.5f, middle + 2.5f, kRoomHeight);
    BuildPoliceman(site.object.AddChild("Post", {0, 0, world::kActorZ}), facing, site.data["sergeant"].Or(false));
    if (site.data["plate"].Or(true))
        AddSentryPlate(site.object, middle);
}

Model SignModel(float side)
{
    Outline arrow{{-0.55f, -0.15f}, {0.02f, -0.15f}, {0.02f, -0.44f}, {0.62f, 0},
                  {0.02f, 0.44f},   {0.02f, 0.15f},  {-0.55f, 0.15f}};
    constexpr float kMiddle = 1.55f;
    Model sign;
    sign.Cylinder(0.09f, 1.3f).At(0, 0.65f, 0.1f).Paint(0x77839c, 0xb4bfd3);
    sign.Cylinder(0.95f, 0.14f, 0.04f).Along(Axis::Z).Sides(20).At(0, kMiddle).Paint(0xf6f9ff);
    sign.Cylinder(0.84f, 0.2f).Along(Axis::Z).Sides(20).At(0, kMiddle).Paint(0x1f83f0).Glossy();
    sign.Extrude(std::move(arrow), 0.28f).Turn(0, 0, side < 0 ? 180 : 0).At(0, kMiddle).Paint(0xffffff).Glowing();
    return sign;
}

void ReadChanger(const ObjectSite& site)
{
    const DirectionType direction = ReadDirection(site.data["direction"], "left");
    const Vec2 size = site.data["size"].Or(Vec2(1.6f, 3));
    site.OpenRoom(-1.5f, 1.5f, kRoomHeight);
    // Its post is set in the floor, which had better stay under it.
    SceneObject& sign = site.object.AddChild("Sign", {0, 0, world::kActorZ + 0.8f});
    SignModel(level::ToVector(direction).x).AddTo(sign);
    sign.Add<level::RestingProp>({.width = 0.6f, .isLoose = false});
    SceneObject& zone = site.object.AddChild("Zone");
    AddZone(zone, size, zone.Add<level::DirectionChanger>({.direction = direction}));
}

void ReadStopper(const ObjectSite& site)
{
    BuildMovingStopper(site.object, site.data["size"].Or(Vec2(3, 3)));
}

} // namespace

level::MovingStopper& BuildMovingStopper(SceneObject& parent, Vec2 size)
{
    SceneObject& object = parent.AddChild("Stopper");
    auto& stopper = object.Add<level::MovingStopper>();
    AddZone(object, size, stopper);
    return stopper;
}

void AddCharacterReaders(ObjectReaders& readers)
{
    readers.Add("prisoner", {}, ReadPrisoner);
    readers.Add("policeman", {"faces", "sergeant", "plate"}, ReadPoliceman);
    readers.Add("changer", {"direction", "size"}, ReadChanger);
    readers.Add("stopper", {"size"}, ReadStopper);
}

} // namespace content
