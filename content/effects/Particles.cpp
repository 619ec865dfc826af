/*
 * Makes the stock layers that effects are composed of, with the sprites and life curves they
 * share. `Spokes` and `Cloud` start from `Scatter`, and `Clods` from `Debris`, so a change to
 * either reaches its variations too. `Twinkle` and `Aura` loop and are prewarmed; the others give
 * a single burst. Playing on enable, depth testing and sorting are left to whoever puts the layers
 * into a scene.
 */
#include "content/effects/Particles.h"

#include "content/level/LevelMaterials.h"
#include "platform/model/Model.h"

namespace content {

SpritePtr ParticleSprite(Glyph glyph)
{
    constexpr int kColumns = 4;
    static const TexturePtr sheet = Texture::Load("effects/particles.svg");
    // The glyph's number gives its cell, row by row: `Star` is 4, so column 0 of row 1, and `Coin`
    // is 15, the last cell. The cell's height is divided by the column count too, so the sheet has
    // to be four by four and the enum must keep its order.
    const int index = static_cast<int>(glyph);
    const Vec2 cell = sheet->Size() / static_cast<float>(kColumns);
    const Vec2 corner = Vec2(index % kColumns, index / kColumns) * cell;
    return std::make_shared<Sprite>(sheet, Rect::FromMinMax(corner, corner + cell));
}

Curve Pop()
{
    // Starts at 0.3 and not at zero, so that the particle can be seen from its first frame.
    return {{0, 0.3f}, {0.15f, 1}, {0.5f, 0.85f, -0.7f, -0.7f}, {1, 0, -2.5f}};
}

Curve Pulse()
{
    return {{0, 0}, {0.5f, 1}, {1, 0}};
}

Curve Bloom()
{
    return Curve::Smooth({{0, 0.15f}, {0.25f, 0.72f}, {1, 1}});
}

Curve Fade(float from)
{
    // Before the first key the value stays at 1, so `from` is the share of life that is held. It
    // has to be below 1, where the last key stands.
    return {{from, 1}, {1, 0}};
}

ParticleSetup Flash(float size, Color color)
{
    return {.emission = {.burst = 1},
            .life = 0.3f,
            .look = {.sprite = ParticleSprite(Glyph::Glow),
                     .size = size,
                     .sizeOverLife = Bloom(),
                     .alphaOverLife = Fade(0.25f),
                     .colors = {color}}};
}

ParticleSetup Shockwave(float size, Color color)
{
    return {.emission = {.burst = 1},
            .life = 0.38f,
            .look = {.sprite = ParticleSprite(Glyph::Ring),
                     .size = size,
                     .sizeOverLife = Bloom(),
                     .alphaOverLife = Fade(0.2f),
                     .colors = {color}}};
}

ParticleSetup Scatter(Glyph glyph, int count, float size, float reach, Colors colors)
{
    constexpr float kDrag = 6;
    // With drag k, a speed v carries a particle v / k in all, so a speed of `reach * kDrag` ends
    // at about `reach`. For a reach of 100 the speeds run from 330 to 600, which lead 55 to 100
    // from the start.
    return {.emission = {.burst = count},
            .life = {0.45f, 0.7f},
            .source = {.radius = reach * 0.15f, .isEven = true},
            .motion = {.speed = {reach * kDrag * 0.55f, reach * kDrag},
                       .drag = kDrag,
                       .angle = {-25, 25},
                       .spin = {-90, 90}},
            .look = {.sprite = ParticleSprite(glyph),
                     .size = {size * 0.6f, size},
                     .sizeOverLife = Pop(),
                     .colors = std::move(colors)}};
}

ParticleSetup Spokes(int count, float reach, Color color)
{
    ParticleSetup spokes = Scatter(Glyph::Streak, count, reach * 0.3f, reach, {color});
    spokes.life = {0.28f, 0.36f};
    // Nearly equal speeds keep the tips of the lines in a ring, where `Scatter` would leave them
    // ragged.
    spokes.motion.speed.min = spokes.motion.speed.max * 0.85f;
    spokes.look.shape = {0.7f, 1};
    spokes.look.streak = 0.05f;
    return spokes;
}

ParticleSetup Cloud(int count, float size, float reach, Colors colors)
{
    ParticleSetup cloud = Scatter(Glyph::Puff, count, size, reach, std::move(colors));
    cloud.life = {0.5f, 0.85f};
    cloud.motion.speed.min *= 0.5f;
    // Negative, so the puffs rise, and larger ones do so faster.
    cloud.motion.gravity = -3 * size;
    cloud.motion.spin = {-50, 50};
    return cloud;
}

ParticleSetup Fountain(Glyph glyph, int count, float size, float reach, Colors colors)
{
    // Speed and gravity both scale with `reach`, so the timing is the same at any size. The
    // fastest climbs 5.4² / (2 * 13) = 1.12 of the reach in about 0.42 seconds, and the shortest
    // life of 0.6 leaves it time to fall back.
    return {.emission = {.burst = count},
            .life = {0.6f, 0.9f},
            .source = {.heading = {-40, 40}, .isEven = true},
            .motion = {.speed = {3.2f * reach, 5.4f * reach}, .gravity = 13 * reach},
            .look = {.sprite = ParticleSprite(glyph),
                     .size = {size * 0.6f, size},
                     .sizeOverLife = Fade(0.65f),
                     .colors = std::move(colors)}};
}

ParticleSetup Confetti(int count, float size, float reach)
{
    constexpr float kDrag = 4;
    const Colors colors{Color::Hex(0xff5277), Color::Hex(0xffd02e), Color::Hex(0x4fe07a), Color::Hex(0x45b8ff),
                        Color::Hex(0xc47bff)};
    // Against this drag the pieces settle to a fall of 2.6 / 4 = 0.65 of the reach a second, so
    // they hang in the air.
    return {.emission = {.burst = count},
            .life = {1.1f, 1.7f},
            .source = {.heading = {-100, 100}},
            .motion = {.speed = {reach * kDrag * 0.4f, reach * kDrag * 1.2f},
                       .gravity = 2.6f * reach,
                       .drag = kDrag,
                       .sway = size * 0.6f,
                       .angle = {0, 180},
                       .spin = {-200, 200}},
            .look = {.size = {size * 0.7f, size},
                     .shape = {1, 0.6f},
                     .sizeOverLife = Fade(0.75f),
                     .colors = colors,
                     .flips = 4}};
}

ParticleSetup Debris(MeshPtr mesh, int count, Spread size, Spread speed, Colors colors)
{
    // Gravity is fixed, so the speed alone sets the height: a piece thrown straight up at 10
    // climbs 100 / 68, about 1.5.
    return {.emission = {.burst = count},
            .life = {0.5f, 0.8f},
            .source = {.heading = {-85, 85}},
            .motion = {.speed = speed, .gravity = 34, .angle = {0, 360}, .spin = {-500, 500}},
            .look = {.mesh = std::move(mesh), .size = size, .sizeOverLife = Fade(0.6f), .colors = std::move(colors)}};
}

ParticleSetup Clods(int count, Spread size, Spread speed)
{
    static const MeshPtr clod = [] {
        Model model;
        model.Sphere(0.5f).Sides(5).Scale(1, 0.8f, 0.9f).Faceted();
        return model.Build();
    }();
    // The shades of white only lighten or darken; the hue comes from the ground's material set
    // below.
    ParticleSetup clods = Debris(clod, count, size, speed,
                                 {hue::kWhite.Shaded(1.15f), hue::kWhite.Shaded(0.9f), hue::kWhite.Shaded(0.7f)});
    clods.look.material = GroundVfxMaterial();
    return clods;
}

ParticleSetup Twinkle(float perSecond, float size, Vec3 box, Colors colors)
{
    // A sparkle lives 0.65 seconds on average, so a rate of 8 shows about five at a time.
    return {.emission = {.perSecond = perSecond, .loops = true, .isPrewarmed = true},
            .life = {0.5f, 0.8f},
            .source = {.box = box},
            .motion = {.spin = {-60, 60}, .isAttached = true},
            .look = {.sprite = ParticleSprite(Glyph::Sparkle),
                     .size = {size * 0.55f, size},
                     .sizeOverLife = Pulse(),
                     .colors = std::move(colors)}};
}

ParticleSetup Aura(Glyph glyph, float size, Color color, float spin)
{
    // Each picture fades in as the one before fades out. The rays repeat every 30 degrees, so with a `spin` of 15
    // or a multiple the two lie exactly over each other.
    constexpr float kPeriod = 2;
    // A picture lives for two periods, so two are on show, one period apart. Their opacities add
    // up to one: at ages 1 and 3 both are at half, at 2 and 4 one is full and the other gone.
    return {.emission = {.burst = 1, .duration = kPeriod, .loops = true, .isPrewarmed = true},
            .life = 2 * kPeriod,
            .motion = {.spin = spin, .isAttached = true},
            .look = {.sprite = ParticleSprite(glyph), .size = size, .alphaOverLife = Pulse(), .colors = {color}}};
}

} // namespace content
