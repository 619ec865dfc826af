/*
 * Builds one tile of distant scenery, 20 by 9 units, as thin cut-outs at several depths.
 * `BuildSkylineTile` sets up the layers, all of which write into one model, and lets the location
 * choose the function that fills them. Those functions work in tile coordinates, with x from the
 * left edge and y from the ground, and repeat shapes for rows and grids. The finished model is
 * added once, and the tile component then gets its two corners and is resized.
 */
#include "content/level/Skylines.h"

#include "game/level/dressing/BackgroundTile.h"
#include "platform/model/Model.h"
#include "platform/scene/SceneObject.h"

namespace content {
namespace {

constexpr Vec2 kTileSize{20, 9};

/// Flat pieces in one shade at one distance. The farther a layer is, the paler.
class Layer {
public:
    // Holds the model by reference, so the model has to outlive the layer.
    Layer(Model& model, float z, Ink shade) : model_(model), z_(z), shade_(shade) {}

    // The outline is already in tile coordinates, so only the depth is set here. The shape is
    // handed back for the caller to repeat.
    Shape& Polygon(Outline outline) const
    {
        return model_.Extrude(std::move(outline), kThickness).At(0, 0, z_).Paint(shade_);
    }

    Shape& Block(float x, float y, float width, float height) const
    {
        return Polygon({{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}});
    }

    /// A triangle on its base.
    Shape& Peak(float centre, float y, float width, float height) const
    {
        return Polygon({{centre - width / 2, y}, {centre + width / 2, y}, {centre, y + height}});
    }

    /// The upper half of an ellipse.
    Shape& Mound(float centre, float y, float width, float height) const
    {
        // Thirteen points run from the right end over the top to the left end, and the closing
        // edge is the base. A centre of 16.5, width 9 and height 4.2 give (21, 0), then (16.5,
        // 4.2) at step 6 and (12, 0) last. A negative height bends the arc downward.
        constexpr int kSteps = 12;
        Outline outline;
        for (int step = 0; step <= kSteps; ++step)
            outline.push_back(Vec2(centre, y) + Rotated({1, 0}, 180.0f * step / kSteps) * Vec2(width / 2, height));
        return Polygon(std::move(outline));
    }

private:
    static constexpr float kThickness = 0.02f;

    Model& model_;
    float z_;
    Color shade_;
};

// Designated initialisers fill this in `BuildSkylineTile`, so the members have to keep the same
// order in both places.
struct Scenery {
    Layer far, farTrim, middle, middleTrim, near, verge;
};

Vec3 Across(float x)
{
    return {x, 0, 0};
}

Vec3 Up(float y)
{
    return {0, y, 0};
}

void AddPrisonYard(const Scenery& s)
{
    s.far.Block(1, 0, 7.5f, 5.6f);
    s.far.Block(0.7f, 5.6f, 8.1f, 0.35f);
    s.far.Block(6.4f, 5.9f, 0.8f, 1.4f);
    s.far.Block(8.5f, 0, 4, 4.3f);
    s.far.Mound(16.5f, 0, 9, 4.2f);
    // The two repeats make a grid of five by two, which ends at x = 1.7 + 4 * 1.38 + 0.6 = 7.82,
    // inside the block behind it.
    s.farTrim.Block(1.7f, 3.2f, 0.6f, 0.7f).Repeat(5, Across(1.38f)).Repeat(2, Up(1.2f));

    s.middle.Block(0, 0, 20, 2.5f);
    s.middle.Block(0.9f, 0, 0.8f, 3).Repeat(5, Across(4));
    s.middle.Block(14.2f, 0, 1.4f, 5);
    s.middle.Block(13.6f, 5, 2.6f, 1.5f);
    s.middle.Peak(14.9f, 6.5f, 3.4f, 1.1f);
    s.middleTrim.Block(13.9f, 5.6f, 0.55f, 0.6f).Repeat(3, Across(0.72f));
    s.middleTrim.Block(0, 2.2f, 20, 0.12f);

    // Ten posts 2 apart take up the tile's 20 units exactly, so the spacing carries on into a tile
    // set beside this one.
    s.near.Block(0.5f, 0, 0.14f, 1.7f).Repeat(10, Across(2));
    s.near.Block(0, 0.6f, 20, 0.05f).Repeat(3, Up(0.45f));
    s.verge.Mound(1, 0, 2.4f, 0.55f).Repeat(4, Across(5));
    s.verge.Mound(2.4f, 0, 1.4f, 0.8f).Repeat(2, Across(10));
}

void AddDesertBase(const Scenery& s)
{
    s.far.Polygon({{0, 0}, {8.5f, 0}, {7, 2.6f}, {6.5f, 5.4f}, {3, 5.4f}, {2.5f, 3.6f}, {1.2f, 3.3f}});
    s.far.Polygon({{10, 0}, {20, 0}, {18.2f, 2}, {17.8f, 4.2f}, {13.5f, 4.2f}, {12.8f, 2.2f}});
    s.farTrim.Mound(11, 6.7f, 3.2f, 0.55f);
    // The negative height makes this the underside of the mound above, joined to it along y = 6.7.
    s.farTrim.Mound(11, 6.7f, 3.2f, -0.3f);
    s.farTrim.Mound(11, 7.1f, 1.3f, 0.65f);

    s.middle.Mound(5.5f, 0, 7.5f, 3.2f);
    s.middleTrim.Block(3.9f, 0, 0.72f, 2).Repeat(4, Across(0.84f));
    s.middle.Polygon({{13.4f, 0}, {15.2f, 0}, {14.5f, 3.6f}, {14.1f, 3.6f}});
    s.middle.Polygon({{12.9f, 5.3f}, {13.1f, 4.3f}, {13.7f, 3.6f}, {14.6f, 3.2f}, {15.7f, 3.4f}});
    s.middle.Polygon({{14.2f, 4.3f}, {14.4f, 4.2f}, {15.1f, 5.4f}, {15, 5.5f}});

    for (const float x : {0.9f, 10.8f, 18.0f}) {
        // Starts 0.3 below the ground, which is more than the corner radius of 0.22, so the
        // rounded foot stays out of sight.
        s.near.Polygon(RoundedOutline({{x, -0.3f}, {x + 0.45f, -0.3f}, {x + 0.45f, 2.1f}, {x, 2.1f}}, 0.22f));
        s.near.Polygon({{x, 0.7f}, {x, 1}, {x - 0.25f, 1}, {x - 0.25f, 1.6f}, {x - 0.55f, 1.6f}, {x - 0.55f, 0.85f}});
        s.near.Polygon(
            {{x + 0.45f, 1}, {x + 1, 1.15f}, {x + 1, 1.8f}, {x + 0.7f, 1.8f}, {x + 0.7f, 1.3f}, {x + 0.45f, 1.3f}});
    }
    s.verge.Mound(2.5f, 0, 5, 0.45f).Repeat(3, Across(6.6f));
}

void AddCity(const Scenery& s)
{
    const std::array<Rect, 5> towers{
        {{0, 0, 3, 6.2f}, {3.6f, 0, 2.6f, 8}, {7, 0, 3.6f, 5.4f}, {11.6f, 0, 3, 7.2f}, {15.6f, 0, 3.8f, 5.8f}}};
    for (const Rect& tower : towers) {
        s.far.Block(tower.x, 0, tower.width, tower.height);
        s.far.Block(tower.x + 0.6f, tower.height, tower.width - 1.2f, 0.5f);
        // Rounds down to keep the bands below the roof: a height of 8 gives 5 / 0.8 = 6 bands, and
        // the top one ends at 3 + 5 * 0.8 + 0.3 = 7.3.
        s.farTrim.Block(tower.x + 0.45f, 3, tower.width - 0.9f, 0.3f)
            .Repeat(static_cast<int>((tower.height - 3) / 0.8f), Up(0.8f));
    }
    s.far.Peak(4.9f, 8.5f, 0.5f, 1.3f);

    for (const float x : {0.4f, 5.4f, 10.4f, 15.4f}) {
        // The inner two step down, to about 3.17 at x = 5.4 and 2.77 at 10.4. The outer two are
        // both 3.7, so equal heights meet where tiles stand side by side.
        const float height = x > 5 && x < 15 ? 3.6f - x * 0.08f : 3.7f;
        s.middle.Block(x, 0, 4.2f, height);
        s.middle.Block(x - 0.2f, height, 4.6f, 0.3f);
        s.middleTrim.Block(x + 0.5f, 0.5f, 0.6f, 0.75f).Repeat(3, Across(1.3f)).Repeat(2, Up(1.2f));
    }
    s.near.Block(4.9f, 0, 0.14f, 2.3f).Repeat(2, Across(10));
    s.near.Mound(4.97f, 2.3f, 0.8f, 0.45f).Repeat(2, Across(10));
    s.verge.Mound(2.5f, 0, 2, 0.7f).Repeat(4, Across(5));
}

void AddKingdom(const Scenery& s)
{
    s.far.Peak(4, 0, 11, 7);
    s.far.Peak(10.5f, 0, 9, 5.2f);
    s.far.Peak(16, 0, 10, 7.8f);
    // The caps follow the slopes of their peaks and have to change with them. At y = 5.5 this peak
    // is 5.5 * 1.5 / 7 = 1.18 wide to each side, and the cap reaches 1.2.
    s.farTrim.Polygon({{4, 7}, {2.8f, 5.5f}, {3.6f, 5.8f}, {4.2f, 5.2f}, {4.6f, 5.8f}, {5.2f, 5.5f}});
    s.farTrim.Polygon({{16, 7.8f}, {14.9f, 6.1f}, {15.6f, 6.4f}, {16.1f, 5.8f}, {16.5f, 6.4f}, {17.1f, 6.1f}});

    s.middle.Block(0, 0, 20, 2.2f);
    s.middle.Block(0.2f, 2.2f, 0.55f, 0.45f).Repeat(20, Across(1));
    for (const auto& [x, height] : {std::pair(6.0f, 4.0f), {13.0f, 4.8f}, {15.2f, 3.5f}}) {
        s.middle.Block(x - 0.9f, 0, 1.8f, height);
        s.middle.Peak(x, height, 2.5f, 1.8f);
        s.middleTrim.Mound(x, height - 1.1f, 0.5f, 0.75f);
    }
    for (const float x : {1.6f, 3.0f, 9.6f, 18.0f}) {
        s.near.Peak(x, 0.3f, 1.6f, 1.4f).Repeat(2, Up(0.7f));
        s.near.Block(x - 0.1f, 0, 0.2f, 0.4f);
    }
    s.verge.Mound(2.5f, 0, 4, 0.5f).Repeat(4, Across(5));
}

} // namespace

void BuildSkylineTile(SceneObject& root, level::LocationType location, float depth)
{
    Model model;
    // A depth of 10 puts the layers at 10, 6, 2 and 0. Each trim is 0.06 nearer than its layer,
    // which keeps it in front of that layer but behind the next one as long as the depth is above
    // 0.15.
    const Scenery scenery{.far = {model, depth, 0xf2f4fa},
                          .farTrim = {model, depth - 0.06f, 0xffffff},
                          .middle = {model, depth * 0.6f, 0xd6d9e4},
                          .middleTrim = {model, depth * 0.6f - 0.06f, 0xeceef4},
                          .near = {model, depth * 0.2f, 0xadb6c0},
                          .verge = {model, 0, 0xa4c49c}};
    switch (location) {
    case level::LocationType::Area51:
        AddDesertBase(scenery);
        break;
    case level::LocationType::Bank:
        AddCity(scenery);
        break;
    case level::LocationType::Castle:
        AddKingdom(scenery);
        break;
    // Every location without a case of its own gets the prison yard.
    default:
        AddPrisonYard(scenery);
        break;
    }
    // Closes the gap that a camera above the surface sees between the layers.
    scenery.verge.Block(0, -0.5f, kTileSize.x, 0.6f);
    model.AddTo(root.AddChild("Scenery"));
    root.Add<level::BackgroundTile>({.bottomLeftPoint = &root.GetTransform(),
                                     .topRightPoint = &root.AddChild("TopRight", {kTileSize, 0}).GetTransform()})
        .Resize();
}

} // namespace content
