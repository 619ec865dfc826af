#pragma once

#include "platform/math/Math.h"

#include <cstdint>
#include <string>

namespace platform {

/// A small generator with the same sequence everywhere. Looks (scattered pebbles, particles) use one of their own,
/// so that drawing never shifts the game's dice.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t Next();
    /// Uniform in [min, max); `min` when the range is empty.
    int Range(int min, int max);
    /// Uniform in [min, max].
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// Uniform in [0, 1].
    float Value();
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint64_t state_;
};

/// The process-wide generator, seeded by chance unless `SetSeed` is called. Any thread.
class Random {
public:
    static void SetSeed(std::uint64_t seed);

    static int Range(int min, int max);
    static float Range(float min, float max);
    static float Value();
    static Vec2 InsideUnitCircle();
    static Vec3 InsideUnitSphere();
    static Vec3 OnUnitSphere();
    /// A fresh 128-bit identifier as lower-case hexadecimal in groups of 8-4-4-4-12.
    static std::string NewGuid();
};

} // namespace platform
