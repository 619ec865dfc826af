/*
 * Describes the particle effects that go with characters: sleep, running, falling, landing,
 * joining, fighting, two ways of dying and a new outfit. Loops emit by time or by distance
 * covered, while the rest are single bursts made of several layers. Ghost is shared by both
 * deaths, which differ in colours and in what surrounds it. The last function registers each under
 * its name on the shelf of the stage it belongs to.
 */
#include "content/effects/Effect.h"

namespace content {
namespace {

using namespace hue;
using Effect = EffectShelf::Layers;

/// From a prisoner's feet.
constexpr Vec3 kChest{0, 1.1f, 0};

Effect Snoring()
{
    // At 1.1 a second and a life of 2 seconds, about two glyphs hang over a sleeper. Prewarming
    // has them there when he is first seen.
    return {{.emission = {.perSecond = 1.1f, .loops = true, .isPrewarmed = true},
             .life = 2,
             .motion = {.drift = {0.35f, 0.7f, 0}, .sway = 0.12f, .angle = {-20, 5}},
             .look = {.sprite = ParticleSprite(Glyph::Snore),
                      .size = 0.85f,
                      .sizeOverLife = Bloom(),
                      .alphaOverLife = Fade(0.65f)}}};
}

Effect RunningDust()
{
    // Puffs are counted by distance, not time: 10 units of running leave 15, and standing still
    // leaves none.
    return {{.emission = {.perUnit = 1.5f, .loops = true},
             .life = {0.3f, 0.5f},
             .source = {.box = {0.2f, 0.05f, 0.1f}},
             .motion = {.drift = {0, 0.9f, 0}, .angle = {-40, 40}},
             .look = {.sprite = ParticleSprite(Glyph::Puff),
                      .size = {0.4f, 0.75f},
                      .sizeOverLife = Pop(),
                      .colors = {kDust.WithAlpha(0.8f)}}}};
}

Effect FallingTrail()
{
    // The short life keeps the trail close. At 20 units a second, 36 streaks are born each second
    // and about 9 are alive at once.
    return {{.emission = {.perUnit = 1.8f, .loops = true},
             .life = 0.25f,
             .source = {.box = {0.6f, 0.3f, 0.6f}},
             .look = {.sprite = ParticleSprite(Glyph::Streak),
                      .size = {1.2f, 2},
                      .shape = {0.16f, -1},
                      .alphaOverLife = Fade(0),
                      .colors = {kWhite.WithAlpha(0.75f)}}}};
}

Effect Landing()
{
    // Makes a small cloud that leaves within 14 degrees of the given heading. Called for 80 and
    // -80, it throws dust to both sides and leaves the middle clear.
    const auto puffsTowards = [](float heading) {
        return With(Cloud(3, 0.85f, 1.4f, {kDust}), [heading](ParticleSetup& puffs) {
            puffs.life = {0.3f, 0.5f};
            puffs.source.heading = {heading - 14, heading + 14};
        });
    };
    return {puffsTowards(80), puffsTowards(-80)};
}

Effect Joining()
{
    return {Flash(5, kCream), Shockwave(4.5f, Color::Hex(0x7dffa6)),
            Scatter(Glyph::Sparkle, 7, 0.9f, 2.2f, {kWhite, kCream}),
            Fountain(Glyph::Heart, 4, 0.95f, 2.2f, {Color::Hex(0xff5f8f), Color::Hex(0xff8fb2)})};
}

Effect Punch()
{
    // The same burst is used twice, a cream one of 1.2 over a flame one of 1.9, so the larger
    // shows as a rim. The range of angles keeps blows from looking alike.
    const auto bang = [](float size, Color color) {
        return ParticleSetup{
            .emission = {.burst = 1},
            .life = 0.2f,
            .motion = {.angle = {0, 40}},
            .look = {.sprite = ParticleSprite(Glyph::Bang), .size = size, .sizeOverLife = Pop(), .colors = {color}}};
    };
    return {bang(1.9f, kFlame), bang(1.2f, kCream), Scatter(Glyph::Star, 4, 0.5f, 1.5f, {kGold})};
}

ParticleSetup Ghost(Color color)
{
    // The delay of 0.15 lets the cloud burst first, so the ghost appears to rise out of it. It
    // climbs 2.2 * 1.3 = 2.86 units before it is gone.
    return {.emission = {.burst = 1, .delay = 0.15f},
            .life = 1.3f,
            .motion = {.drift = {0, 2.2f, 0}, .sway = 0.25f},
            .look = {.sprite = ParticleSprite(Glyph::Ghost),
                     .size = 1.7f,
                     .sizeOverLife = Bloom(),
                     .alphaOverLife = Fade(),
                     .colors = {color.WithAlpha(0.9f)}}};
}

Effect KnockOut()
{
    return {Ghost(kWhite), Cloud(9, 1.7f, 1.4f, {kWhite, Color::Hex(0xe4e0f5)}),
            Scatter(Glyph::Star, 5, 0.7f, 2.4f, {kGold, kFlame})};
}

Effect Dissolving()
{
    const Color lime = Color::Hex(0xb6ff3c);
    const auto bubbles = With(Scatter(Glyph::Bubble, 9, 0.8f, 1.3f, {lime, kCream}), [](ParticleSetup& rising) {
        rising.life = {0.7f, 1.2f};
        // Negative gravity makes the bubbles float up instead of dropping like scattered pieces.
        rising.motion.gravity = -14;
    });
    return {Ghost(Color::Hex(0xdcffb0)), Cloud(8, 1.6f, 1.2f, {lime, Color::Hex(0x6fdc2a)}), bubbles};
}

Effect NewOutfit()
{
    return {Flash(8, kCream), Cloud(10, 2, 1.6f, {kWhite, kViolet}),
            Scatter(Glyph::Sparkle, 10, 1.1f, 3.2f, {kGold, kWhite}), Confetti(36, 0.4f, 3.6f)};
}

} // namespace

void AddCharacterEffects(Catalogue& catalogue)
{
    // Effects added without an offset start at the point where they are placed. Those with kChest
    // start 1.1 above it, at the middle of the body rather than the feet.
    const EffectShelf level(catalogue, Stage::Level);
    level.Add("VFX_Cannon_sleep_idle", Snoring);
    level.Add("Vfx_CharacterAdd", Joining);
    level.Add("VFX_Fight_Characters", Punch);
    level.Add("VFX_Fight_Characters_Blood", KnockOut, kChest);
    level.Add("VFX_Water_acid_death", Dissolving, kChest);
    level.Add("VFX_Get_characters_skins", NewOutfit, kChest);

    const EffectShelf scene(catalogue, Stage::Scene);
    scene.Add("VFX_Dust_Characters", RunningDust, {0, 0.2f, 0});
    scene.Add("VFX_Trail_Characters", FallingTrail);
    scene.Add("VFX_Buddy_Customization_Bottom", Landing, {0, 0.25f, -0.6f});
}

} // namespace content
