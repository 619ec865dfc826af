/*
 * Models the scenery of the result scenes from primitives: each set function fills a Model through
 * chained calls and returns it by value for the caller to place. Smaller helpers add repeated
 * props, or build a part around its own origin so that it can be turned as a whole. Sets that are
 * placed separately line up because they share kRoadZ, kWallZ and kTowerX. Flat details sit a few
 * hundredths above the surface beneath them, so that the two do not coincide.
 */
#include "content/ui/scenes/SceneModels.h"

namespace content::sets {
namespace {

// Mirror() makes the second tower at -5.8, so walls and trim both state just this side.
constexpr float kTowerX = 5.8f;

void AddBush(Model& model, Vec3 at, float size)
{
    model.Dome(size).Sides(8).At(at).Paint(0x4fae3d, 0x86dc55).Faceted();
    model.Dome(size * 0.68f).Sides(7).At(at + Vec3(size * 0.95f, 0, -0.2f)).Paint(0x4fae3d, 0x78d24d).Faceted();
}

// The meadow has no hole in it. A dark disc just above the ground passes for one, with a flattened
// ring of earth around it and a heap beside it.
void AddTunnelMouth(Model& model, Vec3 at)
{
    model.Cylinder(0.85f, 0.06f).At(at + Vec3(0, 0.04f, 0)).Paint(0x3a2013);
    model.Torus(1, 0.26f).Sides(10).Scale(1, 0.8f, 1).At(at).Paint(0xa8642f, 0xd9924a).Faceted();
    model.Dome(0.75f).Sides(7).Scale(1, 0.8f, 1).At(at + Vec3(-0.5f, 0, 1.5f)).Paint(0xb06c33, 0xe09c52).Faceted();

    // Built as a separate model so that the tilt of 14 degrees carries blade, shaft and handle
    // together.
    Model shovel;
    shovel.Box({0.46f, 0.55f, 0.07f}, 0.03f).Paint(0xc9d2ea).Glossy();
    shovel.Cylinder(0.055f, 1.2f).At(0, 0.8f).Paint(0xdd8a3c);
    shovel.Capsule({-0.2f, 1.42f, 0}, {0.2f, 1.42f, 0}, 0.07f).Paint(0xf4483f);
    model.Add(shovel).Turn(0, 0, 14).At(at + Vec3(-0.5f, 0.65f, 1.4f));
}

void AddGoldStack(Model& model, Vec3 at, int rows, float turn)
{
    Model stack;
    for (int row = 0; row < rows; ++row) {
        // Each row has one bar fewer than the row below. With a pitch of 0.74, three bars start at
        // x = -0.74 and two at -0.37, so an upper bar rests over the joint between two lower ones.
        const int bars = rows - row;
        stack.Box({0.7f, 0.38f, 1.3f})
            .Taper(0.74f, 0.86f)
            .At(-0.37f * static_cast<float>(bars - 1), 0.19f + 0.38f * static_cast<float>(row))
            .Repeat(bars, {0.74f, 0, 0})
            .Paint(0xf0a012, 0xffe14f)
            .Glossy();
    }
    model.Add(stack).Turn(0, turn, 0).At(at);
}

// Built around the axis of the disc, with the front towards -z. The disc is 0.9 thick, so the
// bolts at z = -0.45 are half sunk into its face, and the wheel at -0.9 stands clear of it.
Model VaultDoor()
{
    Model door;
    door.Cylinder(3, 0.9f, 0.15f).Sides(24).Along(Axis::Z).Paint(0xb4c0dd).Glossy();
    door.Cylinder(2.2f, 1.1f, 0.1f).Sides(20).Along(Axis::Z).Paint(0x93a1c6);
    door.Sphere(0.16f).Sides(6).At(0, 2.6f, -0.45f).Ring(12, Axis::Z).Paint(0xe6ecfa);
    door.Torus(1.05f, 0.13f).Along(Axis::Z).At(0, 0, -0.9f).Paint(0xffc928).Glossy();
    door.Capsule({0, 0, -0.9f}, {0, 1.45f, -0.9f}, 0.1f).Ring(6, Axis::Z).Paint(0xffc928);
    door.Sphere(0.36f).At(0, 0, -0.85f).Paint(0xf0a012).Glossy();
    return door;
}

} // namespace

Model Roadside()
{
    Model model;
    model.Box({60, 1, 60}).At(0, -0.5f, 0).Paint(0x7fd257);
    // The first entry must spell out std::pair, because the element type cannot be deduced from
    // the braced entries after it.
    for (const auto& [at, radius] : {std::pair(Vec3(-3.5f, 0, -6), 2.2f),
                                     {{3.4f, 0, -9}, 2.6f},
                                     {{4, 0, -2}, 1.7f},
                                     {{-2, 0, -13}, 1.8f},
                                     {{-4, 0, 11}, 2.4f}})
        model.Lathe({{radius, 0.01f}, {0, 0.012f}}).Sides(24).Scale(1.3f, 1, 1).At(at).Paint(0x74c84f);
    // The kerbs lie at z = 3 and 8.2, and being 0.36 wide they cover the edges of the road, which
    // runs from 3.1 to 8.1.
    model.Box({60, 0.2f, 0.36f}, 0.06f).At(0, 0.06f, kRoadZ - 2.6f).Repeat(2, {0, 0, 5.2f}).Paint(0xe9e6f0);
    // Eleven dashes run from x = -13 to 13. Each is half as long as the pitch of 2.6, so gaps and
    // dashes are equal.
    model.Box({1.3f, 0.02f, 0.22f}).At(-13, 0.07f, kRoadZ).Repeat(11, {2.6f, 0, 0}).Paint(0xfff6d6);

    AddTunnelMouth(model, {-3.1f, 0, -2.4f});
    AddBush(model, {3.3f, 0, -3}, 0.7f);
    AddBush(model, {-6.2f, 0, 10}, 1.1f);
    AddBush(model, {2.6f, 0, 12.6f}, 1);
    AddBush(model, {-3.1f, 0, -10.5f}, 0.55f);
    for (const Vec2 at :
         {Vec2(2.2f, -4.6f), {3.1f, -6.4f}, {-2.7f, -5.4f}, {4.3f, 1.6f}, {-4.4f, 1.4f}, {0.4f, -2.4f}}) {
        // Five petals circle the flower's own centre at a distance of 0.11. The y of each Vec2 is
        // a depth along z here.
        model.Sphere(0.08f).Sides(5).At(at.x + 0.11f, 0.14f, at.y).Ring(5, Axis::Y, {at.x, 0, at.y}).Paint(0xffffff);
        model.Sphere(0.08f).Sides(5).At(at.x, 0.17f, at.y).Paint(0xffc928);
    }
    return model;
}

Model Road()
{
    Model model;
    model.Box({60, 0.12f, 5}).At(0, 0, kRoadZ);
    return model;
}

Model PrisonWalls()
{
    Model model;
    model.Box({40, 2, 1}).At(0, 1, kWallZ);
    model.Box({40, 0.36f, 1.4f}, 0.08f).At(0, 2.1f, kWallZ).Paint(0xdedede);
    model.Box({2.3f, 3, 2.3f}, 0.12f).Taper(0.86f, 0.86f).At(kTowerX, 1.5f, kWallZ - 0.3f).Mirror();
    model.Box({2.8f, 0.6f, 2.8f}, 0.1f).At(kTowerX, 3.2f, kWallZ - 0.3f).Mirror().Paint(0xdedede);
    return model;
}

Model PrisonTrim()
{
    Model model;
    model.Box({2, 1, 2}, 0.1f).At(kTowerX, 3.9f, kWallZ - 0.3f).Mirror().Paint(0x3b4470);
    // The cabin's front face is at kWallZ - 1.3, so the window is centred on that face and juts
    // out by half its thickness.
    model.Box({1.5f, 0.55f, 0.1f}, 0.04f).At(kTowerX, 3.95f, kWallZ - 1.3f).Mirror().Paint(0xffe98a).Glowing();
    // A four-sided cone is a pyramid, and the turn of 45 degrees lines its sides up with the
    // square tower.
    model.Cone(2.1f, 1.2f).Sides(4).Turn(0, 45, 0).At(kTowerX, 5, kWallZ - 0.3f).Mirror().Paint(0xf4584c).Faceted();
    // The loops run from x = -4.5 to 4.5, between the towers. Their radius of 0.34 is more than
    // half the step of 0.45, so neighbours overlap like a coil.
    model.Torus(0.34f, 0.035f)
        .Sides(8)
        .Along(Axis::Z)
        .Turn(0, 25, 0)
        .At(-4.5f, 2.6f, kWallZ)
        .Repeat(21, {0.45f, 0, 0})
        .Paint(0x6d7496);
    return model;
}

Model Vault()
{
    constexpr float kBackZ = 9;
    Model model;
    model.Box({40, 1, 50}).At(0, -0.5f, -8).Paint(0x7d6fc4);
    // The first two repeats lay 5 by 7 tiles with gaps of one tile; the third copies that whole
    // grid one tile along both axes, which completes the chequerboard.
    model.Box({2, 0.02f, 2})
        .At(-8, 0, -16)
        .Repeat(5, {4, 0, 0})
        .Repeat(7, {0, 0, 4})
        .Repeat(2, {2, 0, 2})
        .Paint(0x8c7fd2);
    model.Box({40, 24, 1}).At(0, 12, kBackZ + 0.5f).Paint(0x5b54a6, 0x3a3378);
    model.Box({40, 0.6f, 0.4f}, 0.08f).At(0, 0.3f, kBackZ).Paint(0x433c8a);

    // Three columns by nine rows, mirrored, make 54 boxes. The handles below use the same start
    // and repeats, so change both together.
    model.Box({1.25f, 0.95f, 0.2f}, 0.06f)
        .At(4.5f, 1.5f, kBackZ)
        .Repeat(3, {1.4f, 0, 0})
        .Repeat(9, {0, 1.1f, 0})
        .Mirror()
        .Paint(0x7671c0);
    model.Box({0.36f, 0.12f, 0.1f})
        .At(4.5f, 1.5f, kBackZ - 0.14f)
        .Repeat(3, {1.4f, 0, 0})
        .Repeat(9, {0, 1.1f, 0})
        .Mirror()
        .Paint(0xe8b84a);

    model.Torus(3.1f, 0.36f).Sides(24).Along(Axis::Z).At(0, 3.5f, kBackZ).Paint(0xb4c0dd).Glossy();
    // The doorway is a glowing disc on a solid wall. It reaches z = 8.9, and the shelves and bars
    // begin exactly there, in front of it.
    model.Cylinder(3, 0.1f).Sides(24).Along(Axis::Z).At(0, 3.5f, kBackZ - 0.05f).Paint(0xffe9a0).Glowing();
    // The shelves of gold beyond the doorway.
    for (const auto& [height, bars] : {std::pair(2.2f, 6), {3.5f, 6}, {4.8f, 4}}) {
        // Six bars give 4.92, and the shelf reaches 2.61 to each side; the doorway, of radius 3
        // around y = 3.5, allows about 2.7 at height 2.2. The lower bars start at x = -2.05, the
        // upper row at -1.64, half a pitch further in.
        const float width = 0.82f * static_cast<float>(bars);
        model.Box({width + 0.3f, 0.14f, 0.1f}).At(0, height, kBackZ - 0.15f).Paint(0xd9922e).Glowing();
        model.Box({0.72f, 0.36f, 0.1f})
            .Taper(0.74f, 1)
            .At(0.41f - width / 2, height + 0.26f, kBackZ - 0.15f)
            .Repeat(bars, {0.82f, 0, 0})
            .Paint(0xf5a60c, 0xffc928)
            .Glowing();
        model.Box({0.72f, 0.36f, 0.1f})
            .Taper(0.74f, 1)
            .At(0.82f - width / 2, height + 0.64f, kBackZ - 0.15f)
            .Repeat(bars - 1, {0.82f, 0, 0})
            .Paint(0xf5a60c, 0xffc928)
            .Glowing();
    }
    model.Add(VaultDoor()).Turn(0, 52, 0).At(4.7f, 3.5f, kBackZ - 2.8f);

    // The dancers' row can take up x from -2.7 to 2.7 and z from -0.5 to about 1, so the gold on
    // the floor keeps off that strip.
    AddGoldStack(model, {-0.4f, 0, 6.6f}, 5, 8);
    AddGoldStack(model, {-4.1f, 0, 4.4f}, 4, -24);
    AddGoldStack(model, {3.7f, 0, 2.6f}, 2, 30);
    AddGoldStack(model, {-3.3f, 0, -2.8f}, 2, 35);
    AddGoldStack(model, {3, 0, -3.2f}, 1, -50);
    for (const Vec2 at : {Vec2(1.6f, -2.2f), {2.1f, -2.7f}, {-1.2f, -2.9f}, {-3.9f, 1}, {4.1f, -0.8f}, {0.3f, -3.6f}})
        model.Cylinder(0.24f, 0.08f).Sides(10).At(at.x, 0.05f, at.y).Paint(0xffd22e).Glossy();
    return model;
}

Model Turntable()
{
    Model model;
    model.Cylinder(3.7f, 0.3f, 0.1f).Sides(28).At(0, 0.15f).Paint(0x6a4fc4);
    model.Cylinder(3.35f, 0.5f, 0.1f).Sides(28).At(0, 0.25f).Paint(0xf3eefc);
    // The lamps stand at radius 3.52, on the step left between the upper disc of 3.35 and the
    // lower one of 3.7.
    model.Sphere(0.11f).Sides(6).At(3.52f, 0.33f).Ring(20).Paint(0xffe45c).Glowing();
    return model;
}

} // namespace content::sets
