#pragma once

#include "platform/math/Curve.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"

namespace platform {

/// A number drawn anew for each particle; a single value converts to it.
struct Spread {
    Spread(float value = 0) : min(value), max(value) {}
    Spread(float min, float max) : min(min), max(max) {}

    float min, max;
};

/// When particles are born.
struct ParticleEmission {
    /// Born together at the start of each cycle.
    int burst = 0;
    float perSecond = 0;
    /// For each world unit that the system travels.
    float perUnit = 0;
    float delay = 0;
    /// The length of a cycle. A system that does not loop emits for one.
    float duration = 0;
    bool loops = false;
    /// Starts as if it had been running for a particle's life already.
    bool isPrewarmed = false;
};

/// Where they are born and where they head, in the system's own space.
struct ParticleSource {
    /// Half the size of a box that they are born in.
    Vec3 box{0};
    /// How far along their heading they start.
    Spread radius;
    /// Degrees counter-clockwise from up, in the xy plane; with `isFlat` in the xz plane, from forward.
    Spread heading{-180, 180};
    /// Shares the range of headings out evenly over a burst.
    bool isEven = false;
    bool isFlat = false;
};

struct ParticleMotion {
    /// Along the heading. A negative one draws particles in from their `radius`.
    Spread speed;
    /// Added to every particle's first velocity, in the system's own space.
    Vec3 drift{0};
    /// Downwards in world space, in units a second squared.
    float gravity = 0;
    /// The rate at which velocity fades.
    float drag = 0;
    /// The amplitude of a side-to-side flutter.
    float sway = 0;
    /// Degrees, and degrees a second.
    Spread angle;
    Spread spin;
    /// Carried along by the system's object, instead of being left behind.
    bool isAttached = false;
};

struct ParticleLook {
    /// A picture that faces the camera, or else a lit mesh that tumbles. With neither, a plain square.
    SpritePtr sprite;
    MeshPtr mesh;
    Spread size = 1;
    /// A picture's width and height, as shares of its size.
    Vec2 shape{1};
    /// Over a particle's life from 0 to 1. Empty means 1 throughout; meshes do not fade.
    Curve sizeOverLife;
    Curve alphaOverLife;
    /// Each particle takes one of these, and may turn to `endColor`; the system's start colour multiplies it.
    std::vector<Color> colors;
    std::optional<Color> endColor;
    /// Its colour multiplies the particles' too, so that one change recolours every effect that shares it.
    MaterialPtr material;
    BlendMode blend = BlendMode::Alpha;
    /// Points a picture's top the way it flies, and lengthens it by this many seconds of travel.
    std::optional<float> streak;
    /// Lays pictures in the system's xz plane.
    bool liesFlat = false;
    /// Turns pictures over like falling paper, this many times a second.
    float flips = 0;
    bool depthTest = true;
};

/// Lengths and speeds are in the system's own units, so they scale with its object.
struct ParticleSetup {
    ParticleEmission emission;
    Spread life = 1;
    ParticleSource source;
    ParticleMotion motion;
    ParticleLook look;
    Color startColor;
    bool playsOnEnable = false;
    bool usesUnscaledTime = false;
    int maxParticles = 200;
};

} // namespace platform
