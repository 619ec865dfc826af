/*
 * Composes the effects of things met in a level, such as digging, explosions, pipes and loot, and
 * enters them for two stages. Those of the level stage are drawn without a depth test, over the
 * level; those of the scene stage are depth tested and take the layer of their anchor. Lengths are
 * in the level's units, so sizes lie around one. Most recipes vary the stock particles, and a few
 * fill in a whole setup where a steady stream is needed.
 */
#include "content/effects/Effect.h"
#include "content/level/LevelMaterials.h"
#include "platform/model/Model.h"

namespace content {
namespace {

using namespace hue;
using Effect = EffectShelf::Layers;

constexpr Color kPipeEntry = Color::Hex(0x5cf2b0);
constexpr Color kExhaust = Color::Hex(0xe6e8f2);
/// From the lane that objects stand in to just before the ground's face, where solid debris can be seen.
constexpr Vec3 kBeforeTheFace{0, 0, -1.8f};

/// One of these is made in every frame of digging.
Effect Digging()
{
    // A count of one is enough because the effect is made so often: at 60 frames a second it
    // already throws 60 clods.
    const auto clod = With(Clods(1, {0.3f, 0.75f}, {4, 10}), [](ParticleSetup& thrown) {
        thrown.source.radius = {0.6f, 1.5f};
    });
    // Assigning the whole `source` also drops the even spacing that `Cloud` takes over from
    // `Scatter`, whereas the clod above changes only its radius.
    const auto dust = With(Cloud(1, 1.1f, 0.7f, {kWhite.Shaded(1.3f).WithAlpha(0.55f)}), [](ParticleSetup& puff) {
        puff.life = {0.2f, 0.35f};
        puff.source = {.radius = {1, 1.5f}};
        puff.look.material = GroundVfxMaterial();
    });
    return {clod, dust};
}

Effect Explosion()
{
    // The smoke starts 0.08 seconds late and lives for up to a second. The flames are gone after
    // at most 0.5, so the smoke is what remains.
    const auto smoke =
        With(Cloud(11, 3.4f, 3.4f, {Color::Hex(0x6c6480), Color::Hex(0x948ca6)}), [](ParticleSetup& late) {
            late.emission.delay = 0.08f;
            late.life = {0.6f, 1};
        });
    // Called twice below: for a wide orange fire that cools to red, and for a smaller cream one,
    // drawn over it, that cools to gold.
    const auto fire = [](int count, float size, float reach, Color color, Color cooled) {
        return With(Cloud(count, size, reach, {color}), [cooled](ParticleSetup& flames) {
            flames.life = {0.35f, 0.5f};
            flames.look.endColor = cooled;
        });
    };
    // `Debris` throws within 85 degrees of straight up. Widening that to 130 sends some clods
    // sideways and downward, as from a blast.
    const auto clods = With(Clods(16, {0.4f, 0.9f}, {9, 19}), [](ParticleSetup& thrown) {
        thrown.source.heading = {-130, 130};
    });
    // From back to front: the flash comes last so that it covers the rest at the first moment.
    return {clods,
            smoke,
            fire(9, 3.6f, 2.8f, kFlame, Color::Hex(0xe8402a)),
            fire(6, 2.8f, 1.4f, kCream, kGold),
            Shockwave(11, kCream),
            Spokes(11, 5.5f, kGold),
            Flash(9, kWhite)};
}

ParticleSetup Sparks(float perSecond, float size, float speed, Colors colors)
{
    // Gravity is twice the top speed, so the arc keeps its timing at any speed. A spark sent
    // straight up at 5 meets a gravity of 10 and would climb for 0.5 seconds, longer than its
    // longest life of 0.35.
    return {.emission = {.perSecond = perSecond, .loops = true},
            .life = {0.15f, 0.35f},
            .motion = {.speed = {speed / 2, speed}, .gravity = 2 * speed},
            .look = {.sprite = ParticleSprite(Glyph::Streak),
                     .size = size,
                     .shape = {0.7f, 1},
                     .sizeOverLife = Fade(),
                     .colors = std::move(colors),
                     .streak = 0.04f}};
}

ParticleSetup Flicker(Glyph glyph, float size, Color color)
{
    // Thirty pictures a second that live 0.08 seconds leave two or three on show at a time. Each
    // has its own angle and size, and that makes the flicker. They are attached, so they stay with
    // a moving source.
    return {.emission = {.perSecond = 30, .loops = true},
            .life = 0.08f,
            .motion = {.angle = {0, 360}, .isAttached = true},
            .look = {.sprite = ParticleSprite(glyph), .size = {size * 0.7f, size}, .colors = {color}}};
}

Effect BurningFuse()
{
    return {Flicker(Glyph::Glow, 1.7f, kFlame.WithAlpha(0.6f)), Sparks(40, 0.25f, 5, {kGold, kFlame, kCream}),
            Flicker(Glyph::Bang, 0.65f, kCream)};
}

/// Shown at half size, and played again in every frame that the beam hits something.
Effect LaserBurn()
{
    const Color red = Color::Hex(0xff3a3a);
    Effect burn{Flicker(Glyph::Glow, 3, red.WithAlpha(0.7f)), Sparks(30, 0.45f, 9, {red, kFlame, kCream}),
                Flicker(Glyph::Sparkle, 1.5f, kCream)};
    // Replaces the endless emission with a quarter of a second, keeping only the rate, so the burn
    // dies down soon after the last hit. At 30 a second one play gives about 7 particles. The new
    // emission is complete before it is assigned, so the old rate can still be read.
    for (ParticleSetup& layer : burn)
        layer.emission = {.perSecond = layer.emission.perSecond, .duration = 0.25f};
    return burn;
}

Effect Splinters(float side)
{
    // Built at the first call and shared by the boxes of every size; the particle size scales it.
    static const MeshPtr plank = [] {
        Model model;
        model.Box({1, 0.24f, 0.1f});
        return model.Build();
    }();
    // The count follows the side of the box: 1.2, 1.8 and 2.6 give 7, 11 and 16 planks.
    ParticleSetup planks = Debris(plank, RoundToInt(6 * side), {0.35f * side, 0.75f * side}, {5, 12},
                                  {Color::Hex(0xf5bf72), Color::Hex(0xc98338)});
    // Half sizes, so the planks start spread over the middle two thirds of the box and not at one
    // point.
    planks.source.box = {side / 3, side / 3, 0.2f};
    return {planks, Cloud(6, 0.7f * side, 0.7f * side, {kDust})};
}

Effect Splash(Colors colors)
{
    // `colors` is copied and not moved, since the ripple below still needs its last entry. The
    // list must therefore hold at least one colour.
    const auto drops = With(Fountain(Glyph::Drop, 14, 0.6f, 2.2f, colors), [](ParticleSetup& thrown) {
        thrown.source.box = {0.9f, 0, 0};
        thrown.look.streak = 0.015f;
    });
    // The ring is squeezed to 0.22 of its height, about 4.5 by 1, so that it looks like a ripple
    // lying on the water.
    const auto ripple = With(Shockwave(4.5f, colors.back()), [](ParticleSetup& ring) { ring.look.shape = {1, 0.22f}; });
    return {ripple, drops};
}

Effect Wind()
{
    return {{.emission = {.perSecond = 16, .loops = true, .isPrewarmed = true},
             .life = {0.4f, 0.7f},
             .source = {.box = {1.2f, 0, 0.9f}},
             .motion = {.drift = {0, 9, 0}, .sway = 0.1f},
             .look = {.sprite = ParticleSprite(Glyph::Streak),
                      .size = {1.1f, 2},
                      .shape = {0.2f, 1},
                      .alphaOverLife = Pulse(),
                      .colors = {kWhite, kSky}}}};
}

/// Motes drawn into a pipe's mouth, or blown out of it; up is the way out.
Effect Draught(Color color, bool isInward)
{
    // Inward, a mote starts 2.2 from the middle and covers 3.6 * 0.6 = 2.16 in its life, so it
    // vanishes just at the mouth. Outward, it starts at the mouth and gets 1.8 away. Changing the
    // speed, life or radius alone breaks that match.
    const ParticleSetup motes{.emission = {.perSecond = 10, .loops = true, .isPrewarmed = true},
                              .life = 0.6f,
                              .source = {.box = {0.7f, 0, 0.3f}, .radius = isInward ? 2.2f : 0, .heading = {-20, 20}},
                              .motion = {.speed = isInward ? -3.6f : 3},
                              .look = {.sprite = ParticleSprite(Glyph::Streak),
                                       .size = 0.4f,
                                       .sizeOverLife = Pulse(),
                                       .colors = {color, kWhite},
                                       .streak = 0.12f}};
    return {Aura(Glyph::Glow, 4, color.WithAlpha(0.35f)), motes};
}

Effect Gulp()
{
    // Starting away from the middle with a negative speed turns the spokes round, so they rush
    // inward.
    const auto inrush = With(Spokes(9, 2, kPipeEntry), [](ParticleSetup& spokes) {
        spokes.source.radius = 2.4f;
        spokes.motion.speed = -11;
    });
    // `Fade(0)` shrinks from the first moment on, so the ring closes where a usual shockwave would
    // open.
    const auto closing =
        With(Shockwave(4.5f, kPipeEntry), [](ParticleSetup& ring) { ring.look.sizeOverLife = Fade(0); });
    return {closing, inrush};
}

Effect SpitOut()
{
    // Narrowed from all round to 60 degrees on either side of up, the way out of the pipe.
    const auto puffs = With(Cloud(5, 1.1f, 2.2f, {kWhite, kSky}), [](ParticleSetup& cloud) {
        cloud.source.heading = {-60, 60};
    });
    return {Shockwave(4, kSky), puffs};
}

Effect LootShine()
{
    // The effect is put 0.3 behind the loot and is depth tested, so the glow forms a halo round
    // it. The glints drift toward negative z, to the viewer, and so come out in front.
    return {Aura(Glyph::Glow, 3.6f, kCream.WithAlpha(0.7f)),
            With(Twinkle(1.6f, 0.8f, {0.7f, 0.7f, 0}, {kWhite}), [](ParticleSetup& glints) {
                glints.motion.drift = {0, 0, -3};
            })};
}

Effect TreasureShine()
{
    return {Aura(Glyph::Rays, 4.2f, kCream.WithAlpha(0.75f), 30), Twinkle(3, 0.9f, {0.9f, 0.8f, 0}, {kWhite, kCream})};
}

Effect LootTaken()
{
    return {Flash(3.5f, kCream), Shockwave(2.8f, kGold), Scatter(Glyph::Sparkle, 7, 0.9f, 1.8f, {kGold, kWhite})};
}

Effect TreasureTaken()
{
    const auto coins =
        With(Fountain(Glyph::Coin, 11, 0.85f, 2.6f, {}), [](ParticleSetup& thrown) { thrown.look.flips = 4; });
    return {Flash(6, kCream), Spokes(10, 3, kGold), coins, Scatter(Glyph::Sparkle, 6, 1, 2.4f, {kWhite})};
}

Effect Exhaust()
{
    // The puffs are not attached, so they stay behind as a trail when their source moves on.
    // Negative gravity lifts them while the drift carries them toward negative x.
    return {{.emission = {.perSecond = 9, .perUnit = 1.2f, .loops = true},
             .life = {0.5f, 0.8f},
             .source = {.box = Vec3(0.1f)},
             .motion = {.speed = {0, 0.6f}, .drift = {-3, 0.2f, 0}, .gravity = -2.5f, .drag = 1.2f, .angle = {-30, 30}},
             .look = {.sprite = ParticleSprite(Glyph::Puff),
                      .size = {0.7f, 1.3f},
                      .sizeOverLife = Pop(),
                      .colors = {kExhaust, kWhite}}}};
}

Effect Backfire()
{
    // Shared by the smoke and the streaks so that both leave to the same side; the flash stays
    // round.
    const auto backwards = [](ParticleSetup& particles) { particles.source.heading = {40, 100}; };
    return {With(Cloud(9, 2, 3.4f, {kExhaust, Color::Hex(0xb9bdd0)}), backwards), With(Spokes(4, 2, kFlame), backwards),
            Flash(2.5f, kGold)};
}

Effect ShopGlitter()
{
    return {With(Twinkle(7, 0.9f, {2.6f, 1.6f, 0}, {kGold, kWhite, kViolet}), [](ParticleSetup& stars) {
        stars.motion.drift = {0, 0.8f, 0};
    })};
}

} // namespace

// The offset moves the particles within the effect's object, not the object itself.
void AddObjectEffects(Catalogue& catalogue)
{
    const EffectShelf level(catalogue, Stage::Level);
    level.Add("Vfx_Ground", Digging, {0, 0, -0.5f});
    level.Add("Vfx_Bomb", Explosion, kBeforeTheFace);
    level.Add("VFX_Dynamite_sparks", BurningFuse);
    level.Add("Vfx_Lazer", LaserBurn, {0, 0, 2.4f});
    level.Add(
        "VFX_WoodenBox_S", [] { return Splinters(1.2f); }, kBeforeTheFace);
    level.Add(
        "VFX_WoodenBox_M", [] { return Splinters(1.8f); }, kBeforeTheFace);
    level.Add(
        "VFX_WoodenBox_L", [] { return Splinters(2.6f); }, kBeforeTheFace);
    // The ripple takes the last colour of the list, here white, so the order of the colours
    // matters.
    level.Add("VFX_Water_bulk", [] { return Splash({kSky, Color::Hex(0x3cb0ff), kWhite}); });
    level.Add("VFX_Water_acid_bulk", [] { return Splash({Color::Hex(0x6fdc2a), Color::Hex(0xc8ff4a)}); });
    level.Add("VFX_Portal_green_tube_entrance_default", [] { return Draught(kPipeEntry, true); });
    level.Add("VFX_Portal_blue_tube_entrance_exit", [] { return Draught(kSky, false); });
    level.Add("VFX_Portal_green_tube_interaction_default", Gulp);
    level.Add("VFX_Portal_blue_tube_interaction_default", SpitOut);
    level.Add("VFX_Gold_get", LootTaken);
    level.Add("Vfx_Treasure_add", TreasureTaken);
    level.Add("VFX_Dust_tube", Backfire);
    level.Add("VFX_SkinsShop", ShopGlitter);

    // These sit among solid things, so their z offsets decide what can hide them: the loot's shine
    // is put behind the loot, the treasure's slightly before it.
    const EffectShelf scene(catalogue, Stage::Scene);
    scene.Add("VFX_Fan_wind_idle", Wind, {0, 0.4f, 0});
    scene.Add("VFX_Gold_shine_idle", LootShine, {0, 0, 0.3f});
    scene.Add("VFX_Gold_items_shine_idle", TreasureShine, {0, 0, -0.1f});
    scene.Add("VFX_NEW_Dust", Exhaust);
}

} // namespace content
