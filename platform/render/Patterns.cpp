/*
 * Computes the built-in surface textures from formulas. Each pattern function gives a brightness
 * for a point in the unit square, where 1 means the material's own colour, and `Paint` turns these
 * into pixels. Positions may run past the square, but the keys given to `Hash` wrap or stay within
 * it, so opposite edges match when the texture repeats. `PatternTexture` keeps one texture for
 * each pattern and shares it among callers.
 */
#include "platform/render/Patterns.h"

#include <array>

namespace platform {
namespace {

constexpr int kSize = 512;
constexpr float kPixel = 1.0f / kSize;

/// A fixed number in [0, 1) for each key. Patterns must not draw on the game's random generator.
float Hash(int x, int y, int salt)
{
    std::uint32_t bits = x * 0x9e3779b1u ^ y * 0x85ebca77u ^ salt * 0xc2b2ae3du;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
    bits = (bits ^ bits >> 12) * 0x297a2d39u;
    // The shift leaves 24 bits, which a float holds exactly; dividing by 2^24 therefore never
    // rounds up to 1.
    return ((bits ^ bits >> 15) >> 8) / 16777216.0f;
}

int Wrap(int value, int count)
{
    // The remainder of a negative value is negative, so count is added once more: Wrap(-1, 8)
    // gives -1 + 8 = 7.
    return (value % count + count) % count;
}

/// 0 below an edge and 1 above it, blurred over about a pixel.
float Step(float distance)
{
    return glm::smoothstep(-0.8f * kPixel, 0.8f * kPixel, distance);
}

/// Paints a pattern from its brightness at each point of the unit square, y down. Shade is also a little redder, which
/// keeps warm colours from turning muddy.
template <class Brightness>
Image Paint(float warmth, Brightness brightness)
{
    Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Half a pixel is added to sample at pixel centres, so the first and last columns lie
            // equally far from the seam.
            const float change = brightness((Vec2(x, y) + 0.5f) * kPixel) - 1;
            // At brightness 0.8 and warmth 0.35, red is 0.87, green 0.8 and blue 0.73. A negative
            // warmth makes shade cooler instead.
            const Color color{1 + change * (1 - warmth), 1 + change, 1 + change * (1 + warmth)};
            // Halving stores brightness 1 as mid-grey and leaves room for highlights above 1, such
            // as the 1.18 on pebbles.
            image.At(x, y) = Color32::From(color.Shaded(128 / 255.0f));
        }
    }
    return image;
}

float Strata(Vec2 point)
{
    constexpr int kLayers = 8;
    constexpr std::array<float, kLayers> kShades{1.0f, 0.955f, 1.02f, 0.98f, 1.035f, 0.95f, 1.01f, 0.97f};
    // The height at which a layer begins. Only the key wraps, so layer 8 repeats layer 0 exactly
    // one square further down, and both waves fit a whole number of times across x.
    const auto top = [&](int layer) {
        const int key = Wrap(layer, kLayers);
        const float swell = std::sin(2 * kPi * (point.x + Hash(key, 0, 1)));
        const float ripple = std::sin(2 * kPi * (3 * point.x + Hash(key, 0, 2)));
        return (layer + 0.4f * Hash(key, 0, 3) + 0.16f * swell + 0.07f * ripple) / kLayers;
    };
    const int near = static_cast<int>(point.y * kLayers);
    // A layer's top strays from its even place by -0.23 to 0.63 of a layer. The layer before
    // `near` has thus always begun, and the one after `near + 1` never has, so these three are
    // enough.
    float shade = kShades[Wrap(near - 1, kLayers)];
    for (int layer = near; layer <= near + 1; ++layer)
        shade = Lerp(shade, kShades[Wrap(layer, kLayers)], Step(point.y - top(layer)));
    return shade;
}

/// At most one pebble in each cell of a grid, lit from above and casting a small shadow.
float Pebbles(Vec2 point, int cells, float share, float largest, float shade)
{
    const Vec2 cell = glm::floor(point * static_cast<float>(cells));
    const auto hash = [&](int salt) {
        // The cell count enters the salt so that grids of different sizes do not share their
        // random numbers.
        return Hash(static_cast<int>(cell.x), static_cast<int>(cell.y), cells * 16 + salt);
    };
    if (hash(0) > share)
        return shade;
    const float radius = largest * (0.5f + 0.5f * hash(1));
    const float room = 1.0f / cells - 3 * radius;
    // The centre stays 1.5 radii from the cell's borders, so nothing crosses into a neighbouring
    // cell or over the seam. This needs 3 * largest to be below 1 / cells: for 6 cells, 0.069
    // against 0.167.
    const Vec2 center = cell / static_cast<float>(cells) + 1.5f * radius + Vec2(hash(2), hash(3)) * room;
    const auto inside = [&](Vec2 offset, float size) {
        const Vec2 local = Rotated(point - center - offset * radius, 70 * hash(4) - 35);
        return Step(size * radius - glm::length(local * Vec2(0.9f, 1.3f)));
    };
    if (glm::distance(point, center) > 1.5f * radius)
        return shade;
    const bool pale = hash(5) < 0.6f;
    // Shadow, body and highlight are laid over one another in this order. With y down, the shadow
    // falls below and the highlight sits at the upper left.
    shade = Lerp(shade, pale ? 0.84f : 0.8f, inside({0.06f, 0.24f}, 1));
    shade = Lerp(shade, pale ? 1.1f : 0.88f, inside({0, 0}, 1));
    return Lerp(shade, pale ? 1.18f : 0.93f, inside({-0.2f, -0.24f}, 0.48f));
}

float Soil(Vec2 point)
{
    const float grit = Pebbles(point, 19, 0.2f, 0.0065f, Strata(point));
    return Pebbles(point, 6, 0.5f, 0.023f, grit);
}

/// The face of one block, from the distance to its nearest joint and which way that joint lies (y down).
float Block(float shade, float toJoint, Vec2 outward, float joint, float bevel)
{
    // The rim is lit from above and slightly from the left: along a top joint, outward is (0, -1)
    // and the rim gains 0.099; along a bottom joint it loses as much.
    const float lip = shade - 0.11f * glm::dot(outward, Vec2(0.45f, 0.9f));
    return Lerp(0.7f, Lerp(lip, shade, Step(toJoint - joint - bevel)), Step(toJoint - joint));
}

float Rock(Vec2 point)
{
    constexpr int kColumns = 7;
    constexpr int kRows = 10;
    const int column = static_cast<int>(point.x * kColumns);
    const int row = static_cast<int>(point.y * kRows);

    struct Stone {
        Vec2 offset;
        float shade;
    };
    std::array<Stone, 25> stones;
    for (int i = 0; i < 25; ++i) {
        const int x = column + i % 5 - 2;
        const int y = row + i / 5 - 2;
        // The hash sees the wrapped cell while the centre uses the unwrapped one, so stones
        // continue across the seam. The half shift of odd rows needs an even kRows to do the same.
        const auto hash = [&](int salt) { return Hash(Wrap(x, kColumns), Wrap(y, kRows), salt); };
        const Vec2 center(x + 0.5f * Wrap(y, 2) + 0.6f * hash(1), y + 0.2f + 0.6f * hash(2));
        stones[i] = {center / Vec2(kColumns, kRows) - point, 0.93f + 0.13f * hash(3)};
    }
    const Stone& own =
        *std::ranges::min_element(stones, {}, [](const Stone& s) { return glm::dot(s.offset, s.offset); });
    float toJoint = 1;
    Vec2 outward(0);
    for (const Stone& other : stones) {
        if (&other == &own)
            continue;
        const Vec2 direction = glm::normalize(other.offset - own.offset);
        // How far the point is from the line midway between the two stones. With offsets (-0.02,
        // 0) and (0.08, 0), the midpoint is 0.03 away along x. The smallest such distance is the
        // joint.
        const float distance = glm::dot((own.offset + other.offset) * 0.5f, direction);
        if (distance < toJoint) {
            toJoint = distance;
            outward = direction;
        }
    }
    return Block(own.shade, toJoint, outward, 0.003f, 0.008f);
}

/// One block of a wall whose every second row is shifted by half a block.
struct Course {
    Course(Vec2 point, int columns, int rows)
    {
        const int row = static_cast<int>(point.y * rows);
        const Vec2 grid(point.x * columns + 0.5f * (row % 2), point.y * rows);
        const Vec2 local = glm::fract(grid) - 0.5f;
        toEdges = (0.5f - glm::abs(local)) / Vec2(columns, rows);
        outward = toEdges.x < toEdges.y ? Vec2(Sign(local.x), 0) : Vec2(0, Sign(local.y));
        // An odd row starts half a block in, so its last block is cut by the seam. With 8 columns
        // its index 8 wraps to 0, giving both halves the same shade. The number of rows must be
        // even for rows to alternate across the seam.
        variation = Hash(static_cast<int>(grid.x) % columns, row, 7);
    }

    float ToJoint() const { return std::min(toEdges.x, toEdges.y); }

    Vec2 toEdges;
    Vec2 outward;
    float variation;
};

float Bricks(Vec2 point)
{
    const Course brick(point, 8, 16);
    return Lerp(1.0f, Block(0.94f + 0.13f * brick.variation, brick.ToJoint(), brick.outward, 0.002f, 0.004f), 0.75f);
}

float Plates(Vec2 point)
{
    const Course plate(point, 4, 6);
    const float face = Block(0.97f + 0.06f * plate.variation, plate.ToJoint(), plate.outward, 0.002f, 0.005f);
    // Edge distances are the same in all four corners, so one test places four rivets.
    const float toRivet = glm::distance(plate.toEdges, Vec2(0.024f));
    return Lerp(Lerp(face, 0.78f, Step(0.008f - toRivet)), 1.16f, Step(0.0052f - toRivet));
}

TexturePtr MakePattern(float warmth, float (*brightness)(Vec2))
{
    auto texture = std::make_shared<Texture>(kSize, kSize, [=] { return Paint(warmth, brightness); });
    texture->wrap = TextureWrap::Repeat;
    texture->mipmaps = true;
    return texture;
}

} // namespace

const TexturePtr& PatternTexture(SurfacePattern pattern)
{
    // The order must follow `SurfacePattern`, whose value is the index. A value beyond the last
    // throws.
    static const std::array<TexturePtr, 5> textures{nullptr, MakePattern(0.35f, Soil), MakePattern(-0.1f, Rock),
                                                    MakePattern(0, Bricks), MakePattern(0, Plates)};
    return textures.at(static_cast<size_t>(pattern));
}

} // namespace platform
