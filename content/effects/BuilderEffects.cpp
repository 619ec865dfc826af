/*
 * Describes the particle effects of the building scene: a burst for a finished building, one for a
 * restyled building and a looping marker for the next plot. Each effect is a list of layers,
 * mostly ready-made setups that With adjusts in a few fields. Sizes, speeds and spreads are
 * multiplied by a radius, so one description serves several sizes of building. The last function
 * registers them by name, passing functions that make the layers.
 */
#include "content/effects/Effect.h"

namespace content {
namespace {

using namespace hue;
using Effect = EffectShelf::Layers;

// The radius of what each size of effect is made for.
constexpr float kTiny = 1.7f;
constexpr float kSmall = 2.8f;
constexpr float kMedium = 4.2f;
constexpr float kLarge = 6.2f;
// Lifts each effect a little, which keeps the flat rings and glows out of the plane of the ground.
constexpr Vec3 kOffTheGround{0, 0.15f, 0};

/// Puffs that roll outward over the ground.
ParticleSetup DustRing(float radius)
{
    // The count stays at 14 for any radius, as the puffs grow with the ring and still fill it.
    return With(Cloud(14, 0.7f * radius, 0.7f * radius, {kWhite, kDust}), [radius](ParticleSetup& ring) {
        ring.source = {.radius = 0.8f * radius, .isEven = true, .isFlat = true};
        ring.motion.drift = kUp * radius;
    });
}

/// Sparkles that rise all around a building.
ParticleSetup RisingSparkles(int count, float radius)
{
    return With(Scatter(Glyph::Sparkle, count, 0.4f * radius, 0.3f * radius, {kWhite, kGold}),
                [radius](ParticleSetup& ring) {
                    ring.life = {0.6f, 1.1f};
                    ring.source = {.radius = radius, .isFlat = true};
                    // Negative gravity pulls upward. It grows with the radius, to -37.8 at
                    // kMedium, so that sparkles climb higher around larger buildings.
                    ring.motion.gravity = -9 * radius;
                });
}

Effect Built(float radius)
{
    // The number of pieces follows the radius too: 14 * 2.8 gives 39 for kSmall and 14 * 6.2 gives
    // 87 for kLarge.
    const auto confetti = With(Confetti(RoundToInt(14 * radius), 0.25f + 0.06f * radius, 1.6f * radius),
                               [radius](ParticleSetup& thrown) { thrown.motion.drift = kUp * 5.0f * radius; });
    return {DustRing(radius), RisingSparkles(14, radius), confetti};
}

Effect Restyled()
{
    const auto ring = With(Shockwave(3 * kMedium, kWhite), [](ParticleSetup& wave) { wave.look.liesFlat = true; });
    return {ring, RisingSparkles(22, kMedium)};
}

/// Marks the plot of the next building.
Effect Plot(float radius)
{
    // A ring is born every 0.8 seconds and lives for 1.6, so two are in sight at a time, half a
    // life apart. Prewarming shows them so from the first frame.
    const ParticleSetup rings{.emission = {.burst = 1, .duration = 0.8f, .loops = true, .isPrewarmed = true},
                              .life = 1.6f,
                              .motion = {.isAttached = true},
                              .look = {.sprite = ParticleSprite(Glyph::Ring),
                                       .size = 2.4f * radius,
                                       .sizeOverLife = Bloom(),
                                       .alphaOverLife = Pulse(),
                                       .colors = {kCream},
                                       .liesFlat = true}};
    const auto glow = With(Aura(Glyph::Glow, 3 * radius, kGold.WithAlpha(0.7f)),
                           [](ParticleSetup& light) { light.look.liesFlat = true; });
    const auto motes =
        With(Twinkle(3 * radius, 0.4f + 0.12f * radius, {0.7f * radius, 0, 0.7f * radius}, {kWhite, kGold}),
             [radius](ParticleSetup& rising) {
                 rising.life = {0.9f, 1.4f};
                 // Motes drift up in proportion to the plot, by 1.96 for kSmall and 4.34 for
                 // kLarge.
                 rising.motion.drift = kUp * 0.7f * radius;
             });
    return {glow, rings, motes};
}

} // namespace

void AddBuilderEffects(Catalogue& catalogue)
{
    const EffectShelf scene(catalogue, Stage::Builder);
    // The smallest size goes without the confetti that Built adds to the others.
    scene.Add(
        "VFX_Building_Get_XS",
        [] {
            return Effect{DustRing(kTiny), RisingSparkles(8, kTiny)};
        },
        kOffTheGround);
    scene.Add(
        "VFX_Building_Get_S", [] { return Built(kSmall); }, kOffTheGround);
    scene.Add(
        "VFX_Building_Get_M", [] { return Built(kMedium); }, kOffTheGround);
    scene.Add(
        "VFX_Building_Get_L", [] { return Built(kLarge); }, kOffTheGround);
    // Restyled takes no radius, so it can be passed as it is, without a lambda.
    scene.Add("VFX_Building_Get_Skins_L", Restyled, kOffTheGround);
    scene.Add(
        "VFX_Building_Spot_S", [] { return Plot(kSmall); }, kOffTheGround);
    scene.Add(
        "VFX_Building_Spot_M", [] { return Plot(kMedium); }, kOffTheGround);
    scene.Add(
        "VFX_Building_Spot_L", [] { return Plot(kLarge); }, kOffTheGround);
}

} // namespace content
