#pragma once

#include "content/Vocabulary.h"
#include "platform/particles/ParticleSetup.h"

// The pictures, curves and stock particles that effects are made of. Lengths are in the effect's own units.
namespace content {

/// The pictures of assets/effects/particles.svg, in its order.
enum class Glyph {
    Glow,
    Dot,
    Puff,
    Sparkle,
    Star,
    Ring,
    Drop,
    Bubble,
    Rays,
    Snore,
    Streak,
    Bang,
    Heart,
    Halo,
    Ghost,
    Coin
};

SpritePtr ParticleSprite(Glyph glyph);

namespace hue {
inline constexpr Color kWhite{};
inline constexpr Color kGold = Color::Hex(0xffd02e);
inline constexpr Color kCream = Color::Hex(0xfff6c2);
inline constexpr Color kFlame = Color::Hex(0xff8a1e);
inline constexpr Color kDust = Color::Hex(0xfff1dc);
inline constexpr Color kSky = Color::Hex(0x7fe0ff);
inline constexpr Color kViolet = Color::Hex(0xd58bff);
} // namespace hue

using Colors = std::vector<Color>;

// Over a particle's life.
/// Pops up at once and shrinks away.
Curve Pop();
/// Swells and dwindles evenly.
Curve Pulse();
/// Shoots out and keeps growing slowly.
Curve Bloom();
/// Holds, then goes to nothing.
Curve Fade(float from = 0.5f);

// Bursts. `reach` is about how far the particles get.
/// A soft light that is gone in a moment.
ParticleSetup Flash(float size, Color color);
ParticleSetup Shockwave(float size, Color color);
/// Pictures that fly out all round, slow down and shrink.
ParticleSetup Scatter(Glyph glyph, int count, float size, float reach, Colors colors);
/// Thin lines that shoot out evenly.
ParticleSetup Spokes(int count, float reach, Color color);
ParticleSetup Cloud(int count, float size, float reach, Colors colors);
/// Pictures thrown upward that fall back.
ParticleSetup Fountain(Glyph glyph, int count, float size, float reach, Colors colors);
ParticleSetup Confetti(int count, float size, float reach);
/// Solid pieces that are thrown up and tumble down.
ParticleSetup Debris(MeshPtr mesh, int count, Spread size, Spread speed, Colors colors);
/// Debris in the colour of the level's ground.
ParticleSetup Clods(int count, Spread size, Spread speed);

// Loops, which are in full swing from their first frame.
/// Sparkles that come and go within a box of that half size.
ParticleSetup Twinkle(float perSecond, float size, Vec3 box, Colors colors);
/// One picture that breathes, and turns by `spin` degrees a second.
ParticleSetup Aura(Glyph glyph, float size, Color color, float spin = 0);

/// `setup` after `change`, for variations on the stock particles.
template <class Change>
ParticleSetup With(ParticleSetup setup, Change change)
{
    change(setup);
    return setup;
}

} // namespace content
