/*
 * Advances a 64-bit state and derives each kind of draw from it: integers by remainder, floats
 * from the low bits, points from floats. The process-wide functions forward to one generator made
 * on first use, and hold one mutex for the whole call so that a draw needing several steps is not
 * interleaved with another thread's.
 */
#include "platform/core/Random.h"

#include <fmt/format.h>

#include <mutex>
#include <random>

namespace platform {
namespace {

std::mutex sharedMutex;

// Call this, and use the result, only with `sharedMutex` held: the language guards the creation of
// the static, not the draws.
RandomGenerator& Shared()
{
    static RandomGenerator generator(std::uint64_t{std::random_device()()} << 32 | std::random_device()());
    return generator;
}

} // namespace

// SplitMix64.
std::uint64_t RandomGenerator::Next()
{
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

int RandomGenerator::Range(int min, int max)
{
    if (max <= min)
        return min;
    // The span is taken in 64 bits because `max - min` can overflow an int. For [-3, 4) the span
    // is 7, so a raw draw of 16 leaves 2 and returns -1.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % (std::int64_t{max} - min)));
}

float RandomGenerator::Value()
{
    // A float holds every integer of up to 24 bits exactly, so the division reaches both 0 and 1.
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    return static_cast<float>(Next() & kSteps) / kSteps;
}

Vec2 RandomGenerator::InsideUnitCircle()
{
    // Area grows with the square of the radius. Without the root, points would crowd the centre; a
    // draw of 0.25 must give 0.5, the radius that encloses a quarter of the disc.
    const float radius = std::sqrt(Value());
    return Rotated({radius, 0}, Range(0.0f, 360.0f));
}

Vec3 RandomGenerator::InsideUnitSphere()
{
    // Volume grows with the cube of the radius, hence the cube root.
    const float radius = std::cbrt(Value());
    return OnUnitSphere() * radius;
}

Vec3 RandomGenerator::OnUnitSphere()
{
    // Slices of equal height cover equal areas of a sphere, so a uniform height is right here. A
    // height of 0.6 leaves a ring of radius 0.8.
    const float z = Range(-1.0f, 1.0f);
    return {Rotated({std::sqrt(1 - z * z), 0}, Range(0.0f, 360.0f)), z};
}

void Random::SetSeed(std::uint64_t seed)
{
    const std::lock_guard lock(sharedMutex);
    Shared() = RandomGenerator(seed);
}

int Random::Range(int min, int max)
{
    const std::lock_guard lock(sharedMutex);
    return Shared().Range(min, max);
}

float Random::Range(float min, float max)
{
    const std::lock_guard lock(sharedMutex);
    return Shared().Range(min, max);
}

float Random::Value()
{
    const std::lock_guard lock(sharedMutex);
    return Shared().Value();
}

Vec2 Random::InsideUnitCircle()
{
    const std::lock_guard lock(sharedMutex);
    return Shared().InsideUnitCircle();
}

Vec3 Random::InsideUnitSphere()
{
    const std::lock_guard lock(sharedMutex);
    return Shared().InsideUnitSphere();
}

Vec3 Random::OnUnitSphere()
{
    const std::lock_guard lock(sharedMutex);
    return Shared().OnUnitSphere();
}

std::string Random::NewGuid()
{
    const std::lock_guard lock(sharedMutex);
    const std::uint64_t high = Shared().Next();
    const std::uint64_t low = Shared().Next();
    // The literal 4 and the 0x8000 bit mark a random (version 4) UUID. Masking with 0x3fff first
    // keeps the fourth group between 8000 and bfff.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                       (low >> 48 & 0x3fff) | 0x8000, low & 0xffffffffffff);
}

} // namespace platform
