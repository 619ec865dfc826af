/*
 * Composes the effects shown on screens and enters them under their keys for the interface stage.
 * A recipe returns a list of layers, mostly stock particles adjusted through `With`, and the order
 * of the list is the order of drawing, back to front. The catalogue receives the recipe and not
 * its result, so the layers are built anew whenever an effect is made. Lengths are in design
 * units, hence sizes in the hundreds.
 */
#include "content/effects/Effect.h"

namespace content {
namespace {

using namespace hue;
using Effect = EffectShelf::Layers;

// The wheel effects all scale from this: sparks start at 450, rim glitter between 436.5 and 495,
// stardust between 517.5 and 675.
constexpr float kWheelRadius = 450;
/// Half the size of a shop's or the builder's card.
constexpr Vec3 kCard{130, 170, 0};

Effect StarLands(float size, int stars)
{
    return {Flash(2.4f * size, kCream), Shockwave(2 * size, kWhite),
            Scatter(Glyph::Star, stars, 0.3f * size, 1.1f * size, {kGold, kCream})};
}

Effect BigStarLands()
{
    // At 240 the flash is 576 across and the stars fly about 264. The confetti has its own numbers
    // and does not follow the size.
    Effect effect = StarLands(240, 9);
    effect.push_back(Confetti(24, 30, 380));
    return effect;
}

Effect SmallStarLands()
{
    return {Flash(220, kGold), Spokes(8, 120, kCream)};
}

Effect CoinLands()
{
    // `Scatter` asks for even spacing, which is turned off here so that three glints do not form a
    // regular triangle.
    return {Flash(150, kCream.WithAlpha(0.6f)), With(Scatter(Glyph::Sparkle, 3, 46, 80, {kGold, kWhite}),
                                                     [](ParticleSetup& glints) { glints.source.isEven = false; })};
}

Effect KeyWon()
{
    return {Flash(260, kCream), Shockwave(220, kGold), Scatter(Glyph::Sparkle, 8, 60, 130, {kGold, kWhite})};
}

Effect KeySpent()
{
    return {Cloud(6, 80, 60, {kWhite, kCream}), Fountain(Glyph::Dot, 9, 20, 110, {kGold, kFlame})};
}

Effect ChestOpens(float size, int coins)
{
    // Everything but the dust's count and the spokes' count follows `size` or `coins`: at 220 a
    // coin is at most 44 across and flies about 220. The loot goes last in the list, so it is
    // drawn over the light and the dust.
    const auto loot =
        With(Fountain(Glyph::Coin, coins, 0.2f * size, size, {}), [](ParticleSetup& thrown) { thrown.look.flips = 3; });
    return {Flash(2.6f * size, kCream), Cloud(8, 0.5f * size, 0.55f * size, {kWhite, kCream}), Spokes(12, size, kGold),
            loot};
}

Effect GreatChestOpens()
{
    Effect effect = ChestOpens(440, 16);
    effect.push_back(Shockwave(1100, kWhite));
    effect.push_back(Confetti(70, 36, 640));
    return effect;
}

Effect ChestWaits()
{
    return {Twinkle(8, 90, {340, 300, 0}, {kWhite, kGold})};
}

/// The rarer the item, the busier its card.
Effect CardGlitter(Color color, float perSecond)
{
    const auto motes = With(Twinkle(perSecond, 20, kCard, {color}), [](ParticleSetup& rising) {
        rising.life = {0.9f, 1.4f};
        rising.motion.drift = {0, 60, 0};
        rising.look.sprite = ParticleSprite(Glyph::Dot);
    });
    // The sparkles follow the motes' rate: 3, 5 and 8 motes a second bring 2.1, 3.5 and 5.6
    // sparkles.
    return {motes, Twinkle(perSecond * 0.7f, 62, kCard, {color, kWhite})};
}

Effect CardUnlocks()
{
    // The round glow is stretched to the proportions of the card, whose half size of 130 by 170
    // gives a ratio of about 1.3.
    const auto flash = With(Flash(640, kWhite), [](ParticleSetup& light) { light.look.shape = {1, 1.3f}; });
    return {flash, Spokes(14, 300, kCream), Confetti(28, 28, 320)};
}

Effect PremiumGlitter()
{
    const auto stars = With(Twinkle(3, 40, kCard, {kGold}), [](ParticleSetup& rising) {
        rising.life = 1.2f;
        rising.motion.drift = {0, 45, 0};
        rising.look.sprite = ParticleSprite(Glyph::Star);
    });
    return {stars, Twinkle(4, 60, kCard, {kWhite, kCream})};
}

Effect WheelStardust()
{
    // The box is left at zero, so the radius alone places the stars, in a ring outside the wheel.
    return {With(Twinkle(7, 40, {}, {kCream, kGold}), [](ParticleSetup& stars) {
        stars.life = {1.2f, 1.8f};
        stars.source.radius = {kWheelRadius * 1.15f, kWheelRadius * 1.5f};
        stars.look.sprite = ParticleSprite(Glyph::Star);
    })};
}

Effect WheelRimGlitter()
{
    return {With(Twinkle(9, 76, {}, {kWhite, kGold}), [](ParticleSetup& rim) {
        rim.source.radius = {kWheelRadius * 0.97f, kWheelRadius * 1.1f};
    })};
}

Effect WheelSparks()
{
    // `isAttached` can stay unset, because the interface stage turns it on for its layers when the
    // effect is built.
    return {{.emission = {.perSecond = 70, .loops = true},
             .life = {0.3f, 0.5f},
             .source = {.radius = kWheelRadius},
             .motion = {.speed = {150, 420}, .drag = 1},
             .look = {.sprite = ParticleSprite(Glyph::Streak),
                      .size = {36, 56},
                      .sizeOverLife = Pop(),
                      .colors = {kGold, kCream, kWhite},
                      .streak = 0.12f}}};
}

Effect WinningSegment()
{
    // At 60 degrees a second the rays turn 120 degrees in the two seconds between pictures, four
    // whole repeats, so the overlapping pictures match.
    return {Aura(Glyph::Rays, 420, kWhite.WithAlpha(0.35f), 60), Twinkle(10, 70, {100, 110, 0}, {kWhite, kGold}),
            Confetti(40, 28, 380)};
}

Effect BarFills()
{
    // A fountain starts from one point. The box holds half sizes, so this one rises from a strip
    // 560 long and 20 high.
    return {With(Fountain(Glyph::Sparkle, 22, 54, 110, {kWhite, kGold, kSky}), [](ParticleSetup& along) {
        along.source.box = {280, 10, 0};
    })};
}

Effect LevelUp()
{
    return {Flash(420, kCream), Spokes(12, 210, kGold), Confetti(30, 26, 300)};
}

} // namespace

// A key is also handed to the effect's `VfxHandler` as its type, so renaming one here changes
// both.
void AddInterfaceEffects(Catalogue& catalogue)
{
    const EffectShelf screen(catalogue, Stage::Interface);
    screen.Add("VFX_GUI_Star_Widget", [] { return StarLands(130, 6); });
    screen.Add("VFX_GUI_Stars_Big_Collect", BigStarLands);
    screen.Add("VFX_GUI_Star_Small_Collect", SmallStarLands);
    screen.Add("VFX_GUI_Gold_Collect", CoinLands);
    screen.Add("VFX_GUI_Get_Key_ingame", KeyWon);
    screen.Add("VFX_GUI_Get_Key", KeySpent);
    screen.Add("VFX_GUI_Open_Chest", [] { return ChestOpens(220, 7); });
    screen.Add("VFX_GUI_Open_First_Chest", GreatChestOpens);
    screen.Add("VFX_GUI_Idle_Chest", ChestWaits);
    screen.Add("VFX_panel_shop_blue", [] { return CardGlitter(kSky, 3); });
    screen.Add("VFX_panel_shop_violet", [] { return CardGlitter(kViolet, 5); });
    screen.Add("VFX_panel_shop_yellow", [] { return CardGlitter(kGold, 8); });
    screen.Add("VFX_GUI_panel_shop_flash", CardUnlocks);
    screen.Add("VFX_BuilderScreen_panel_premium", PremiumGlitter);
    screen.Add("VFX_GUIRouletteUnderShine", WheelStardust);
    screen.Add("VFX_GUIRouletteUnderShineFrame", WheelRimGlitter);
    screen.Add("VFX_GUIRouletteSpinning", WheelSparks);
    screen.Add("VFX_GUIRouletteCellWin", WinningSegment);
    screen.Add("VFX_GUI_ProgressBar_Slider", BarFills);
    screen.Add("VFX_GUI_ProgressBar_Star", LevelUp);
}

} // namespace content
