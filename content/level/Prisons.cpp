/*
 * Models the prison that stands in a level, in a style chosen by location. `BuildPrisonModel`
 * starts with the shell common to all, lets one style function add bars, furniture and a roof, and
 * then turns the two models into separate child objects. The split matters because only the
 * masonry is handed to `PrisonModel`. Positions are measured from the middle of the cell in x,
 * from its base in y and from front to back in z.
 */
#include "content/level/Prisons.h"

#include "content/level/WorldScale.h"
#include "game/level/dressing/Prison.h"
#include "platform/model/Model.h"
#include "platform/scene/SceneObject.h"

namespace content {
namespace {

using namespace cell;

constexpr float kDepth = 3.6f;
// 3.6 / 2 - 0.2 = 1.6, so a part of full depth reaches from z = -0.2, which is `kFrontZ`, to 3.4.
constexpr float kMiddleZ = kDepth / 2 - 0.2f;
constexpr float kFrontZ = -0.2f;
// The centre line of a side wall, whose inner face is then at half of `kWidth` and whose outer
// face at half of `kOuterWidth`.
constexpr float kSideX = (kWidth + kWall) / 2;
constexpr float kOuterWidth = kWidth + 2 * kWall;
// The roof slab fills the 0.8 between the ceiling and this height.
constexpr float kRoof = kCeiling + 0.8f;
constexpr std::uint32_t kIron = 0x4a5168;
constexpr std::uint32_t kGold = 0xffc93c;

/// The masonry takes the palette's colour and pattern; the fittings keep their own.
struct Building {
    Model masonry;
    Model fittings;
};

void AddCell(Building& building)
{
    // One wall is described and `Mirror` supplies the other.
    building.masonry.Box({kWall, kCeiling, kDepth}, 0.08f).At(kSideX, kCeiling / 2, kMiddleZ).Mirror();
    building.masonry.Box({kOuterWidth, kRoof - kCeiling, kDepth}, 0.08f).At(0, (kRoof + kCeiling) / 2, kMiddleZ);
    // The back wall spans z = 3.05 to 3.35, just inside the end of the side walls. It has a paint
    // of its own although it is part of the masonry.
    building.masonry.Box({kWidth, kCeiling, 0.3f}).At(0, kCeiling / 2, kDepth - 0.4f).Paint(0x8c8ca0);
}

/// The bars stand well apart, so that the prisoners show between them.
void AddBars(Model& model, Ink color, bool areGlowing = false)
{
    const float height = kCeiling - kFloor;
    // Four bars 1.12 apart, at x = -1.96, -0.84, 0.28 and 1.4. They run from the floor to the
    // ceiling.
    Shape& bars =
        model.Cylinder(0.055f, height).Sides(6).At(-1.5f * 1.12f - 0.28f, kFloor + height / 2, kFrontZ + 0.15f);
    bars.Repeat(4, {1.12f, 0, 0}).Paint(color);
    // Applies to the upright bars alone; the rail across them stays plain iron.
    if (areGlowing)
        bars.Glowing();
    model.Box({kWidth, 0.16f, 0.2f}, 0.04f).At(0, kCeiling - 0.3f, kFrontZ + 0.15f).Paint(kIron);
}

void AddWindow(Model& model, float x)
{
    // The pane ends at z = 3.05, where the back wall begins. Its bars sit 0.08 nearer to the
    // viewer so that they stand out from it.
    model.Box({1.3f, 1, 0.1f}, 0.04f).At(x, 3.4f, 3).Paint(0xbfe6ff).Glowing();
    model.Box({0.08f, 1, 0.1f}).At(x - 0.33f, 3.4f, 2.92f).Repeat(3, {0.33f, 0, 0}).Paint(kIron);
}

void AddJail(Building& building)
{
    auto& [masonry, fittings] = building;
    AddBars(fittings, kIron);
    AddWindow(fittings, -0.9f);
    fittings.Box({2.2f, 0.22f, 0.8f}, 0.08f).At(-1.55f, 2.1f, 2.6f).Paint(0x7fa6c9);
    fittings.Box({0.6f, 0.2f, 0.6f}, 0.09f).At(-2.25f, 2.3f, 2.6f).Paint(0xf4f1e8);
    // Four strokes from x = 0.9 to 1.38, with a fifth laid across them. The fifth is centred on
    // 1.14 and slightly nearer, so it crosses them all in front.
    fittings.Box({0.05f, 0.45f, 0.04f}).At(0.9f, 3.7f, 3.02f).Repeat(4, {0.16f, 0, 0}).Paint(0xf4f1e8);
    fittings.Box({0.8f, 0.05f, 0.04f}).Turn(0, 0, 24).At(1.14f, 3.7f, 3).Paint(0xf4f1e8);

    fittings.Box({kOuterWidth + 0.5f, 0.3f, kDepth + 0.4f}, 0.1f).At(0, kRoof + 0.1f, kMiddleZ).Paint(0x66708c);
    // The tower is stacked by height above `kRoof`: the base ends at 1.5, the lit room at 2.3 and
    // its roof at 3.2. A change to one part has to move those above it.
    masonry.Box({2.2f, 1.3f, 2.2f}, 0.08f).At(-1.8f, kRoof + 0.85f, kMiddleZ);
    fittings.Box({1.9f, 0.8f, 1.9f}).At(-1.8f, kRoof + 1.9f, kMiddleZ).Paint(0xffe9a0).Glowing();
    fittings.Box({0.18f, 0.8f, 0.18f}).At(-2.75f, kRoof + 1.9f, kMiddleZ - 0.98f).Repeat(3, {0.95f, 0, 0}).Paint(kIron);
    fittings.Box({3, 0.9f, 3}, 0.06f).Taper(0.15f, 0.15f).At(-1.8f, kRoof + 2.75f, kMiddleZ).Paint(0xc8584c);
    fittings.Torus(0.36f, 0.035f)
        .Sides(10)
        .Along(Axis::Z)
        .Turn(0, 35, 0)
        .At(-0.1f, kRoof + 0.6f, 0.2f)
        .Repeat(8, {0.44f, 0, 0})
        .Paint(0xaab3c8);
}

void AddLaboratory(Building& building)
{
    auto& [masonry, fittings] = building;
    AddBars(fittings, 0x7df0ff, true);
    fittings.Box({kOuterWidth + 0.2f, 0.42f, 0.2f})
        .Stripes(0x353a50, 15, Axis::X)
        .At(0, kCeiling + 0.4f, kFrontZ - 0.05f)
        .Paint(0xf2cf4e);
    fittings.Capsule(0.5f, 2).At(-1.8f, 2.3f, 2.6f).Paint(0x6fdcc0, 0xbafbe6).Glossy();
    fittings.Cylinder(0.58f, 0.3f, 0.06f).At(-1.8f, 1.35f, 2.6f).Paint(kIron);
    fittings.Box({1.5f, 0.9f, 0.1f}, 0.04f).At(0.3f, 3.5f, 3).Paint(0x27405c);
    // The line runs at z = 2.9, in front of the panel, whose face is at 2.95.
    fittings
        .Tube({{-0.3f, 3.5f, 2.9f},
               {0.05f, 3.5f, 2.9f},
               {0.2f, 3.8f, 2.9f},
               {0.4f, 3.25f, 2.9f},
               {0.55f, 3.5f, 2.9f},
               {0.9f, 3.5f, 2.9f}},
              0.03f)
        .Sides(4)
        .Paint(0x7df0ff)
        .Glowing();

    // The drum is 0.5 high and rests on the roof, so the dome starts at `kRoof` + 0.5.
    masonry.Cylinder(1.75f, 0.5f, 0.08f).At(0.9f, kRoof + 0.25f, kMiddleZ);
    fittings.Dome(1.55f).At(0.9f, kRoof + 0.5f, kMiddleZ).Paint(0x8fd0f0, 0xe6f8ff).Glossy();
    // The first lamp sits on the rim, 1.75 from the drum's axis, and the ring turns twelve of them
    // about that axis, 30 degrees apart. Its centre must follow the drum if that moves.
    fittings.Sphere(0.13f)
        .Sides(6)
        .At(0.9f, kRoof + 0.3f, kMiddleZ - 1.75f)
        .Ring(12, Axis::Y, {0.9f, 0, kMiddleZ})
        .Paint(0xfff2a8)
        .Glowing();
    fittings.Cone(0.3f, 1.7f, 0.1f).At(-2.2f, kRoof + 0.85f, 1).Paint(kIron);
    fittings.Dome(1).Scale(1, 0.4f, 1).Turn(35, 0, 215).At(-2.3f, kRoof + 2.1f, 0.9f).Paint(0xeef2fa);
    // Starts at the centre of the dish, so both have to move together.
    fittings.Capsule({-2.3f, kRoof + 2.1f, 0.9f}, {-2.75f, kRoof + 2.75f, 0.4f}, 0.06f).Paint(kIron);
}

void AddBank(Building& building)
{
    auto& [masonry, fittings] = building;
    AddBars(fittings, 0xd9a93a);
    fittings.Cylinder(1.35f, 0.3f, 0.1f).Along(Axis::Z).At(-0.6f, 2.9f, 2.95f).Paint(0x9aa6bf).Glossy();
    fittings.Torus(0.55f, 0.07f).Along(Axis::Z).At(-0.6f, 2.9f, 2.7f).Paint(kIron);
    // Each bar passes through the hub, so three of them make six spokes, 60 degrees apart.
    fittings.Box({1.5f, 0.1f, 0.1f}).At(-0.6f, 2.9f, 2.7f).Ring(3, Axis::Z, {-0.6f, 2.9f, 0}).Paint(kIron);

    fittings.Cylinder(0.34f, kCeiling)
        .Sides(10)
        .Faceted()
        .At(kSideX + 0.05f, kCeiling / 2, kFrontZ - 0.1f)
        .Mirror()
        .Paint(0xf7f1e2);
    // The repeat puts a second block at the top of the column, and the mirror then copies the pair
    // to the other side: four blocks from one.
    fittings.Box({0.95f, 0.3f, 0.9f}, 0.06f)
        .At(kSideX + 0.05f, 0.15f, kFrontZ)
        .Repeat(2, {0, kCeiling - 0.25f, 0})
        .Mirror()
        .Paint(0xe6dcc4);
    fittings.Box({kOuterWidth + 0.8f, 0.28f, kDepth + 0.6f}, 0.08f).At(0, kRoof + 0.1f, kMiddleZ).Paint(0xf7f1e2);
    masonry.Extrude({{-3.4f, 0}, {3.4f, 0}, {0, 1.9f}}, kDepth, 0.05f).At(0, kRoof + 0.2f, kMiddleZ);
    // The gable rises 1.9 over 3.4, a slope of about 29 degrees, which is the turn used here. That
    // slope is about 3.9 long, so a slab of 4.3 overhangs it.
    fittings.Box({4.3f, 0.28f, kDepth + 0.6f}, 0.08f)
        .Turn(0, 0, -29)
        .At(1.8f, kRoof + 1.25f, kMiddleZ)
        .Mirror()
        .Paint(0x5f9c8c);
    fittings.Cylinder(0.55f, 0.2f, 0.06f).Along(Axis::Z).At(0, kRoof + 0.95f, kFrontZ - 0.05f).Paint(kGold).Glossy();
    // The star's back lies 0.02 inside the disc's face and its front stands clear of it, so the
    // two surfaces do not coincide.
    fittings.Extrude(StarOutline(5, 0.36f, 0.17f), 0.1f).At(0, kRoof + 0.95f, kFrontZ - 0.18f).Paint(0xd9952a);
}

void AddDungeon(Building& building)
{
    auto& [masonry, fittings] = building;
    AddBars(fittings, 0x3d3f52);
    AddWindow(fittings, 0.4f);
    fittings.Cone(0.07f, 0.7f, 0.14f).At(-1.7f, 3, 2.85f).Paint(0x6b4a32);
    fittings.Lathe({{0, 0}, {0.22f, 0.2f}, {0.14f, 0.42f}, {0, 0.7f}})
        .At(-1.7f, 3.3f, 2.85f)
        .Paint(0xff9a3c, 0xffec8a)
        .Glowing();

    masonry.Box({kOuterWidth + 0.6f, 0.5f, kDepth + 0.4f}, 0.08f).At(0, kRoof + 0.2f, kMiddleZ);
    // Five blocks from -3.17 in steps of 1.585 end at 3.17, which keeps the row symmetrical.
    // Changing the count means changing the step.
    masonry.Box({0.85f, 0.7f, 0.5f}, 0.08f).At(-3.17f, kRoof + 0.75f, kFrontZ + 0.05f).Repeat(5, {1.585f, 0, 0});
    masonry.Cylinder(1.1f, 2).At(-1.6f, kRoof + 1.3f, 2.1f);
    // The tower's front is at z = 2.1 - 1.1 = 1, so this flattened capsule is half sunk into it.
    fittings.Capsule(0.2f, 0.8f).Scale(1, 1, 0.3f).At(-1.6f, kRoof + 1.65f, 1).Paint(0xffe9a0).Glowing();
    fittings.Cone(1.45f, 1.7f).At(-1.6f, kRoof + 3.1f, 2.1f).Paint(0x5a6fc4, 0x7f96e6);
    fittings.Cylinder(0.05f, 2.6f).Sides(6).At(1.6f, kRoof + 1.7f, 2).Paint(0x6b4a32);
    // The flag begins at x = 1.63, inside the pole's edge at 1.65, so no gap shows between them.
    fittings.Extrude({{0, 0}, {1.5f, 0.1f}, {1.1f, 0.45f}, {1.5f, 0.8f}, {0, 0.9f}}, 0.06f)
        .At(1.63f, kRoof + 2.05f, 2)
        .Paint(0xb0569e);
}

} // namespace

void BuildPrisonModel(SceneObject& root, level::LocationType location)
{
    Building building;
    AddCell(building);
    switch (location) {
    case level::LocationType::Area51:
        AddLaboratory(building);
        break;
    case level::LocationType::Bank:
        AddBank(building);
        break;
    case level::LocationType::Castle:
        AddDungeon(building);
        break;
    // A location without a case of its own gets the jail, so a new one has a complete prison from
    // the start.
    default:
        AddJail(building);
        break;
    }

    // Kept by reference because its transform is needed again below, after the masonry has been
    // added to it. The fittings go under a child of their own, which is not passed on.
    SceneObject& masonry = root.AddChild("Masonry");
    building.masonry.AddTo(masonry);
    building.fittings.AddTo(root.AddChild("Fittings"));
    root.Add<level::PrisonModel>().FillRenderers(&masonry.GetTransform());
}

} // namespace content
