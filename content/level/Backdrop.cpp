/*
 * Builds what is seen behind a level: a tiled wall with scattered decals below the surface, a sky
 * with clouds and a glowing horizon above it, and a skyline. One generator, seeded from the
 * level's name, is passed by reference through all the steps. The order of the draws therefore
 * matters: decals come first, then clouds, then the start of the skyline, and a draw added early
 * changes all that follow.
 */
#include "content/level/Backdrop.h"

#include "game/level/dressing/BaseTiledBackground.h"
#include "game/level/dressing/LevelBackgrounds.h"
#include "platform/core/Random.h"
#include "platform/model/Model.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Files.h"

namespace content {
namespace {

/// How far the backdrop reaches beyond the level's bounds, for the perspective and for tall screens.
constexpr Vec2 kMargin{3, 14};
constexpr float kSkylineZ = 3.85f;

/// The same level always gets the same scatter.
RandomGenerator ScatterFor(const LevelFile& file)
{
    // A polynomial hash: "ab" gives 97 * 31 + 98 = 3105. Unsigned overflow simply wraps, and the
    // cast gives letters beyond ASCII the same value whether `char` is signed or not.
    std::uint64_t seed = 0;
    for (const char letter : file.name)
        seed = seed * 31 + static_cast<unsigned char>(letter);
    return RandomGenerator(seed);
}

/// White; `alpha` gives its opacity from the bottom to the top.
SpritePtr GradientSprite(float (*alpha)(float height))
{
    constexpr int kRows = 64;
    Image image(2, kRows);
    // Row 0 is the top of the picture, so it gets height 1, and row 63 gets height 0.
    for (int row = 0; row < kRows; ++row)
        image.At(0, row) = image.At(1, row) = Color32::From(Color::White().WithAlpha(alpha(1 - row / (kRows - 1.0f))));
    return Sprite::Make(Texture::Make(std::move(image)), {0, 0});
}

level::LevelBackdrop::Placement Place(SceneObject& object, const Rect& area, SpritePtr sprite)
{
    // The two empty children mark the corners of the area for the background component, which gets
    // pointers to them and to the renderer. All three belong to `object`.
    return {&object.AddChild("Image").Add<SpriteRenderer>({.sprite = std::move(sprite), .blend = BlendMode::Opaque}),
            &object.AddChild("BottomLeft", {area.Min(), 0}).GetTransform(),
            &object.AddChild("TopRight", {area.Max(), 0}).GetTransform()};
}

std::vector<Ref<SpriteRenderer>> ScatterDecals(SceneObject& parent, const Rect& area, RandomGenerator& random)
{
    // Loaded once for all levels. A decal is picked by index, so adding or removing a file changes
    // the scatter of existing levels.
    static const std::vector<SpritePtr> sprites = [] {
        std::vector<SpritePtr> loaded;
        for (const std::string& path : Files::ListAssets("scenery/decals", ".svg"))
            loaded.push_back(Sprite::Load(path));
        return loaded;
    }();

    // One to each cell of a grid, so that they never pile up.
    constexpr Vec2 kCell{6, 6.5f};
    std::vector<Ref<SpriteRenderer>> decals;
    // The grid starts half a cell in from the top left, at (3, -3.25) for the level's area. A
    // decal strays at most 1.9 from its centre, so neighbours 6 apart stay at least 6 - 3.8 = 2.2
    // apart.
    for (float y = area.Max().y - kCell.y / 2; y > area.y; y -= kCell.y) {
        for (float x = area.x + kCell.x / 2; x < area.Max().x; x += kCell.x) {
            SceneObject& decal =
                parent.AddChild(std::to_string(decals.size()), {Vec2(x, y) + random.InsideUnitCircle() * 1.9f, -0.03f});
            decal.GetTransform().SetLocalEulerAngles({0, 0, random.Range(-50.0f, 50.0f)});
            // Relies on the integer range leaving out its upper bound.
            const SpritePtr& sprite = sprites[random.Range(0, static_cast<int>(sprites.size()))];
            auto& renderer = decal.Add<SpriteRenderer>({.sprite = sprite, .size = Vec2(random.Range(1.6f, 2.3f))});
            renderer.SetSortingLayer(SortingLayers::kBackground);
            decals.emplace_back(&renderer);
        }
    }
    return decals;
}

void BuildBackWall(SceneObject& root, const LevelFile& file, const Rect& area, RandomGenerator& random)
{
    static const TexturePtr texture = Texture::Load("scenery/back_wall.svg");
    texture->wrap = TextureWrap::Repeat;

    SceneObject& wall = root.AddChild("BackWall");
    // Decals stop 5 above the level's depth: a depth of 20 gives rows between 0 and -15. The first
    // row lies at -3.25, so a level no deeper than 8.25 gets none.
    const Rect decalArea = Rect::FromMinMax({0, 5 - file.depth}, {file.width, 0});
    wall.Add<level::LevelBottomBackground>(
        {.placement = Place(wall, area, Sprite::Make(texture, {0, 0})),
         .mainTextureTilingX = 9,
         .mainTextureTilingY = 9,
         .activeDecalsObjects = ScatterDecals(wall.AddChild("Decals"), decalArea, random)});
}

void BuildClouds(SceneObject& sky, const Rect& area, RandomGenerator& random)
{
    Model cloud;
    cloud.Box({3.6f, 0.8f, 0.8f}, 0.4f);
    cloud.Sphere(0.85f).Sides(12).At(-0.45f, 0.5f);
    cloud.Sphere(0.6f).Sides(12).At(0.65f, 0.35f);
    const MeshPtr mesh = cloud.Build();

    // All clouds go into one model and so share one material. Each is a scaled copy of the same
    // mesh, pressed almost flat so that it reads as a picture in the sky.
    Model clouds;
    for (float x = area.x + random.Range(1.0f, 4.0f); x < area.Max().x; x += random.Range(4.5f, 7.0f)) {
        const float size = random.Range(0.7f, 1.2f);
        clouds.Add(mesh).Scale(size, size, 0.02f).At(x, random.Range(7.5f, 11.0f), -0.06f);
    }
    clouds.AddTo(sky.AddChild("Clouds"), Material::Unlit(Color::Hex(0xfbfdff)));
}

void BuildSky(SceneObject& root, const Rect& area, RandomGenerator& random)
{
    static const SpritePtr plain = GradientSprite([](float) { return 1.0f; });
    // Falls off with the square of the height: 0.24 at the bottom, 0.06 halfway, nothing at the
    // top.
    static const SpritePtr glow = GradientSprite([](float height) { return 0.24f * (1 - height) * (1 - height); });

    SceneObject& sky = root.AddChild("Sky");
    sky.Add<level::LevelTopBackground>(Place(sky, area, plain));
    BuildClouds(sky, area, random);

    // Slightly nearer than the sky, so that it lies over it, but behind the clouds at -0.06.
    SceneObject& horizon = sky.AddChild("Horizon", {area.Min(), -0.02f});
    auto& renderer =
        horizon.Add<SpriteRenderer>({.sprite = glow, .size = Vec2(area.width, 14), .blend = BlendMode::Additive});
    renderer.SetSortingLayer(SortingLayers::kBackground);
    horizon.Add<level::LevelTopGradient>({.spriteRenderer = &renderer});
}

} // namespace

void BuildBackdrop(SceneObject& root, const LevelFile& file)
{
    RandomGenerator random = ScatterFor(file);
    const Vec2 min = file.Bounds().Min() - kMargin;
    const Vec2 max = file.Bounds().Max() + kMargin;
    // The wall ends at 0 and the sky begins at -1, so they overlap by one and leave no gap.
    BuildBackWall(root, file, Rect::FromMinMax(min, {max.x, 0}), random);
    BuildSky(root, Rect::FromMinMax({min.x, -1}, max), random);

    // The random shift to the left varies which part of the skyline a level shows. The width is
    // measured from the shifted start, so the right end stays put: from -13 to 23 it is 36.
    const float start = min.x - random.Range(0.0f, 16.0f);
    SceneObject& skyline = root.AddChild("Skyline", {start, 0, kSkylineZ});
    skyline.Add<level::LevelTiledBackground>(
        {.tilesRoot = &skyline.AddChild("Tiles").GetTransform(), .width = max.x - start});
}

} // namespace content
