/*
 * Builds pools of water and acid from level entries. BuildPool makes the trigger, the contact
 * reports, the look and the room, and returns the size it settled on. Acid then uses that size to
 * fit a solid vat round the pool. Heights count down from the brim at y = 0, so the bottom of a
 * pool is at -depth.
 */
#include "content/effects/Particles.h"
#include "content/objects/Kit.h"
#include "game/level/objects/hazards/LiquidTyper.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/particles/ParticleSystem.h"

namespace content {
namespace {

using namespace paint;
using level::LiquidType;

/// The liquid stands this far below the brim.
constexpr float kFreeboard = 0.3f;
// Thickness of the vat's sides and of its floor alike.
constexpr float kVatWall = 0.3f;

// The alphas count for the front and top faces only; the backing takes the same colours opaque.
struct LiquidLook {
    Color deep, shallow, foam;
};

constexpr LiquidLook kWater{Color::Hex(0x1467e0, 0.24f), Color::Hex(0x3cc6ff, 0.18f), Color::Hex(0xe2f8ff)};
constexpr LiquidLook kAcid{Color::Hex(0x2fb812, 0.95f), Color::Hex(0xa8ff1e, 0.9f), Color::Hex(0xeaff8a)};

/// The object's origin is the middle of the brim, in the plane of the ground's face.
void AddLiquidLook(SceneObject& object, Vec2 size, const LiquidLook& look)
{
    // Must stay above zero; the smallest depth that BuildPool allows is 1. A depth of 3.5 leaves
    // 3.2 of liquid, from -0.3 down to -3.5.
    const float height = size.y - kFreeboard;
    // The colour is mostly in the backing, so that what swims in front of it stays clear.
    Model backing;
    backing.Box({size.x, height, 1.4f})
        .At(0, -kFreeboard - height / 2, world::kBackWallZ - 0.7f)
        .Paint(look.deep.WithAlpha(1), look.shallow.WithAlpha(1))
        .Glowing();
    backing.Box({size.x, 0.05f, world::kBackWallZ})
        .At(0, 0.03f - size.y, world::kBackWallZ / 2)
        .Paint(look.deep.WithAlpha(1))
        .Glowing();
    backing.AddTo(object.AddChild("Backing"));

    Model body;
    body.Quad({size.x, world::kBackWallZ}).Turn(90, 0, 0).At(0, -kFreeboard, world::kBackWallZ / 2).Paint(look.shallow);
    body.Quad({size.x, height}).At(0, -kFreeboard - height / 2, 0.02f).Paint(look.deep, look.shallow);
    body.AddTo(object, Material::Transparent());

    // At least two, so that both sets below get a crest. Width 5 gives 6 crests, 0.83 apart.
    const int crests = std::max(2, RoundToInt(size.x / 0.8f));
    const float spacing = size.x / static_cast<float>(crests);
    Clip ripple = Clip(1.6f).Looping();
    for (int set = 0; set < 2; ++set) {
        const std::string name = fmt::format("Foam{}", set);
        Model foam;
        // The sets take turns along the surface: each steps by two spacings, and the second starts
        // one spacing later. Seven crests split into four and three. At 1.25 spacings wide,
        // neighbours overlap.
        foam.Sphere(0.5f)
            .Sides(8)
            .Scale(spacing * 1.25f, 0.26f, 0.15f)
            .At((set + 0.5f) * spacing - size.x / 2, 0)
            .Repeat((crests + 1 - set) / 2, {2 * spacing, 0, 0})
            .Paint(look.foam)
            .Glowing();
        foam.AddTo(object.AddChild(name, {0, -kFreeboard, 0}));
        // The clip finds the child by this name, so it must be the one given to AddChild.
        ripple.MoveY(name, Keys::Wave(0.06f, 0.5f * set));
    }
    object.Add<ClipPlayer>({.clip = ripple, .playsOnEnable = true});

    constexpr float kRise = 1.1f;
    object.AddChild("Bubbles", {0, 0.3f - size.y, -0.05f})
        .Add<ParticleSystem>({
            .emission = {.perSecond = size.x * 0.8f, .loops = true, .isPrewarmed = true},
            .life = {0.5f * height / kRise, 0.9f * height / kRise},
            .source = {.box = {size.x / 2 - 0.4f, 0, 0}},
            .motion = {.drift = kUp * kRise, .sway = 0.08f},
            .look = {.sprite = ParticleSprite(Glyph::Bubble),
                     .size = {0.2f, 0.5f},
                     .sizeOverLife = Bloom(),
                     .colors = {look.foam}},
            .playsOnEnable = true,
        });
}

Vec2 BuildPool(const ObjectSite& site, LiquidType type)
{
    const bool isWater = type == LiquidType::Water;
    const Vec2 size(site.data["width"].Within(2, 60, 5), site.data["depth"].Within(1, 30, isWater ? 3.5f : 2));
    SceneObject& object = Place(site, isWater ? Layers::kWater : Layers::kIgnoreRays, world::kFaceZ);
    // A little inside its walls, so that nobody is caught through them.
    const Rect wet = Rect::FromMinMax({0.1f - size.x / 2, -size.y}, {size.x / 2 - 0.1f, -2 * kFreeboard});
    object.Add<BoxCollider2D>({.size = wet.Size(), .offset = wet.Center(), .isTrigger = true});
    ReportTo(object, object.Add<level::LiquidTyper>({.type = type}));
    AddLiquidLook(object, size, isWater ? kWater : kAcid);
    // Reaches from the bottom of the pool to 2.5 above the brim.
    site.OpenRoom(-size.x / 2, size.x / 2, size.y + 2.5f, -size.y);
    return size;
}

void ReadWater(const ObjectSite& site)
{
    BuildPool(site, LiquidType::Water);
}

/// Acid lies in a steel vat, so it is safe to dig past and under.
void ReadAcid(const ObjectSite& site)
{
    // Half the width and the full depth: a pool of 5 by 2 gives an inner corner of (2.5, 2) and an
    // outer one of (2.8, 2.3).
    const Vec2 inner = BuildPool(site, LiquidType::Toxin) * Vec2(0.5f, 1);
    const Vec2 outer = inner + kVatWall;
    // A U in one closed line: round the outside from the left brim to the right one, then back
    // along the inside.
    const Outline outline{{-outer.x, 0}, {-outer.x, -outer.y}, {outer.x, -outer.y},  {outer.x, 0},
                          {inner.x, 0},  {inner.x, -inner.y},  {-inner.x, -inner.y}, {-inner.x, 0}};
    // A child of its own, because the walls need the obstacles' layer while the pool's trigger
    // stays on kIgnoreRays.
    SceneObject& vat = site.object.AddChild("Vat");
    vat.SetLayer(Layers::kObstacle);
    vat.Add<PolygonCollider2D>({.paths = {outline}});
    vat.Add<level::SceneObjectTyper>({.objectType = level::SceneObjectType::LevelBorder});

    Model model;
    model.Extrude(outline, world::kBackWallZ + 0.3f, 0.05f).At(0, 0.01f, world::kBackWallZ / 2 - 0.15f).Paint(kIron);
    model.Box({2 * outer.x, kVatWall, 0.1f})
        .At(0, kVatWall / 2 - outer.y, -0.33f)
        .Paint(kWarning)
        .Stripes(kIron, 4 * RoundToInt(outer.x) + 1, Axis::X);
    model.AddTo(vat);
}

} // namespace

void AddLiquidReaders(ObjectReaders& readers)
{
    readers.Add("water", {"width", "depth"}, ReadWater);
    readers.Add("acid", {"width", "depth"}, ReadAcid);
}

} // namespace content
