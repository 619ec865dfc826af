/*
 * Draws the lit road tunnel along the bottom of a level from simple shapes. `BuildRoad` works out
 * one length and hands it to the carriageway and the wall, then repeats a single bay of pillar and
 * lamp along it. These shapes gather in one model, while the light under the lamps goes into a
 * second one because it needs a transparent material. Local y = 0 is the level of the road, and a
 * smaller z is nearer to the camera.
 */
#include "content/level/Road.h"

#include "content/level/WorldScale.h"
#include "platform/model/Model.h"
#include "platform/scene/SceneObject.h"

namespace content {
namespace {

constexpr float kBack = world::kBackWallZ;
constexpr float kWallZ = kBack - 0.12f;
/// From one pillar to the next.
constexpr float kBay = 4.5f;
constexpr float kLampHeight = 3.35f;

void AddCarriageway(Model& model, float length)
{
    // Rounds down, so that a row ends within the road: a length of 22 gives 22 / 2.25 = 9 dashes,
    // the last centred at 1.2 + 8 * 2.25 = 19.2.
    const auto count = [&](float spacing) { return static_cast<int>(length / spacing); };
    model.Box({length, 0.5f, kBack + 0.5f}, 0.06f).At(length / 2, -0.2f, kBack / 2 - 0.25f).Paint(0x515670);
    model.Box({1.2f, 0.02f, 0.2f}).At(1.2f, 0.06f, 1.2f).Repeat(count(2.25f), {2.25f, 0, 0}).Paint(0xfff3c8);
    model.Box({length, 0.26f, 0.8f}, 0.06f).At(length / 2, 0.15f, kBack - 0.4f).Paint(0x7e86a8, 0xb4bcd6);
    model.Box({length, 0.5f, 0.3f}, 0.08f).At(length / 2, -0.14f, -0.5f).Paint(0x9aa2c0, 0xe4e8f4);
    model.Extrude({{0, 0}, {0.6f, 0}, {0.85f, 0.3f}, {0.25f, 0.3f}}, 0.02f)
        .At(0.2f, -0.3f, -0.66f)
        .Repeat(count(1.5f), {1.5f, 0, 0})
        .Paint(0x4a5070);
}

void AddWall(Model& model, float length)
{
    constexpr float kDado = 1.5f;
    constexpr float kTop = kGalleryHeight - 0.3f;
    model.Quad({length, kDado}).At(length / 2, kDado / 2, kWallZ).Paint(0x28607c, 0x38849c);
    model.Quad({length, kTop - kDado}).At(length / 2, (kTop + kDado) / 2, kWallZ).Paint(0x7c94b0, 0x2c3454);
    model.Box({length, 0.14f, 0.12f}).At(length / 2, kDado, kWallZ).Paint(0xb4c8dc);
    model.Box({length, 0.4f, 0.4f}, 0.08f).At(length / 2, kTop, kBack - 0.15f).Paint(0x3e4664, 0x687294);

    const auto tiles = static_cast<int>(length / 0.9f);
    // The seams, like the two lines below, stand 0.01 in front of the painted quads, since faces
    // in one plane would flicker.
    model.Quad({0.04f, kTop - kDado})
        .At(0.45f, (kTop + kDado) / 2, kWallZ - 0.01f)
        .Repeat(tiles, {0.9f, 0, 0})
        .Paint(0x6a82a0, 0x262e4c);
    model.Quad({length, 0.04f}).At(length / 2, 2.2f, kWallZ - 0.01f).Paint(0x5c7090);
    model.Quad({length, 0.04f}).At(length / 2, 2.9f, kWallZ - 0.01f).Paint(0x4e6080);
}

/// A pillar, and beside it a lamp over arrows that point to the way out.
Model Bay()
{
    Model bay;
    bay.Box({0.6f, kGalleryHeight - 0.3f, 0.6f}, 0.08f)
        .At(0, kGalleryHeight / 2 - 0.15f, kBack - 0.25f)
        .Paint(0xa4aecc, 0x464e70);
    bay.Box({0.76f, 0.9f, 0.76f}, 0.08f).At(0, 0.7f, kBack - 0.3f).Paint(0x7e86a8, 0xc4cce2);
    bay.Box({1.2f, 0.3f, 0.5f}, 0.1f).At(kBay / 2, kLampHeight + 0.14f, kWallZ - 0.2f).Paint(0x343a58);
    bay.Box({0.95f, 0.22f, 0.5f}, 0.08f).At(kBay / 2, kLampHeight - 0.04f, kWallZ - 0.24f).Paint(0xfff4c4).Glowing();
    bay.Extrude({{0, 0}, {0.26f, 0}, {0.58f, 0.3f}, {0.26f, 0.6f}, {0, 0.6f}, {0.32f, 0.3f}}, 0.02f)
        .At(kBay / 2 - 0.85f, 0.6f, kWallZ - 0.02f)
        .Repeat(3, {0.56f, 0, 0})
        .Paint(0x8cd0dc);
    return bay;
}

} // namespace

void BuildRoad(SceneObject& root, const LevelFile& file)
{
    const float length = file.width + 4 - file.roadX;
    // Rounded up, so that the road's end is not left bare: a length of 22 takes 5 bays, though the
    // fifth runs past it.
    const auto bays = static_cast<int>(std::ceil(length / kBay));
    SceneObject& road = root.AddChild("Road", {file.roadX, -file.depth, 0});

    Model model;
    AddCarriageway(model, length);
    AddWall(model, length);
    model.Add(Bay()).At(0.3f, 0).Repeat(bays, {kBay, 0, 0});
    model.AddTo(road);

    constexpr Color kLamplight = Color::Hex(0xffc860);
    Model beams;
    // The narrow end is 3.6 * 0.26 = 0.94 wide, about as wide as the lamp. The beam's top at 3.35
    // - 1.6 + 1.5 = 3.25 overlaps the lamp's lower edge at 3.2, which leaves no gap between them.
    beams.Quad({3.6f, 3})
        .Taper(0.26f, 1)
        .At(0.3f + kBay / 2, kLampHeight - 1.6f, kWallZ - 0.1f)
        .Repeat(bays, {kBay, 0, 0})
        .Paint(kLamplight.WithAlpha(0), kLamplight.WithAlpha(0.42f));
    beams.AddTo(road.AddChild("Lamplight"), Material::Transparent({}, nullptr, BlendMode::Additive))
        .SetSortingLayer(SortingLayers::kBackground);
}

} // namespace content
