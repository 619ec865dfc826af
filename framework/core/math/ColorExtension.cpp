/*
 * Derives HSL components from colours, replaces or shifts channels, and packs eight-bit colours
 * into text or integers. The HSL readers for Color32 convert to float and call the Color versions,
 * while the float ToHex converts to Color32, so each formula exists once.
 */
#include "framework/core/math/ColorExtension.h"

#include "framework/core/math/NumericExtension.h"
#include "platform/core/Random.h"
#include "platform/math/Math.h"

namespace framework::core {
namespace ColorExtension {

Color RandomColor()
{
    return {Random::Value(), Random::Value(), Random::Value(), 1};
}

float GetBrightness(Color color)
{
    const auto [min, max] = std::minmax({color.r, color.g, color.b});
    return (max + min) / 2;
}

float GetHue(Color color)
{
    const auto [r, g, b, a] = color;
    // A grey has no hue, and its delta near 0 could not serve as divisor below.
    if (Approximately(r, g) && Approximately(g, b))
        return 0;

    const auto [min, max] = std::minmax({r, g, b});
    const float delta = max - min;
    // Starts from the case where blue is greatest. The hue counts sixths of a turn from red at 0,
    // green at 2 and blue at 4. For (1, 0, 0.5) red is greatest, giving -0.5 sixths or -30
    // degrees, which wraps to 330.
    float sixths = (r - g) / delta + 4;
    if (Approximately(r, max))
        sixths = (g - b) / delta;
    else if (Approximately(g, max))
        sixths = (b - r) / delta + 2;
    return sixths * 60 + (sixths < 0 ? 360 : 0);
}

float GetSaturation(Color color)
{
    const auto [min, max] = std::minmax({color.r, color.g, color.b});
    // Also keeps black and white from dividing by 0 in the next step.
    if (Approximately(max, min))
        return 0;
    // For (1, 0.5, 0.5) the brightness is 0.75, so the result is 0.5 / (2 - 1.5) = 1.
    return (max - min) / (GetBrightness(color) <= 0.5f ? max + min : 2 - max - min);
}

Color Shift(Color c, float shift)
{
    // Clamping loses information: 0.9 shifted by 0.3 and back by -0.3 ends at 0.7.
    return {Clamp01(c.r + shift), Clamp01(c.g + shift), Clamp01(c.b + shift), c.a};
}

std::string ToHex(Color c)
{
    return Color32Extension::ToHex(Color32::From(c));
}

Color Set(Color /*c*/, float r, float g, float b, float a)
{
    return {r, g, b, a};
}

Color SetR(Color c, float value)
{
    c.r = value;
    return c;
}

Color SetG(Color c, float value)
{
    c.g = value;
    return c;
}

Color SetB(Color c, float value)
{
    c.b = value;
    return c;
}

Color SetA(Color c, float value)
{
    c.a = value;
    return c;
}

} // namespace ColorExtension

namespace Color32Extension {

Color32 RandomColor()
{
    const auto channel = [] { return static_cast<std::uint8_t>(Random::Range(0, 256)); };
    return {channel(), channel(), channel(), 255};
}

float GetBrightness(Color32 color)
{
    return ColorExtension::GetBrightness(color.ToColor());
}

float GetHue(Color32 color)
{
    return ColorExtension::GetHue(color.ToColor());
}

float GetSaturation(Color32 color)
{
    return ColorExtension::GetSaturation(color.ToColor());
}

Color32 Shift(Color32 c, int shift)
{
    // The 64-bit channel keeps the sum from overflowing for any int shift, and clamping precedes
    // the narrowing, which would turn 250 + 10 into 4.
    const auto shifted = [shift](std::int64_t channel) {
        return static_cast<std::uint8_t>(NumericExtension::Clamp<std::int64_t>(channel + shift, 0, 255));
    };
    return {shifted(c.r), shifted(c.g), shifted(c.b), c.a};
}

std::string ToHex(Color32 c)
{
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

Color32 Set(Color32 /*c*/, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    return {r, g, b, a};
}

Color32 SetR(Color32 c, std::uint8_t value)
{
    c.r = value;
    return c;
}

Color32 SetG(Color32 c, std::uint8_t value)
{
    c.g = value;
    return c;
}

Color32 SetB(Color32 c, std::uint8_t value)
{
    c.b = value;
    return c;
}

Color32 SetA(Color32 c, std::uint8_t value)
{
    c.a = value;
    return c;
}

std::uint32_t ToUInt(Color32 color)
{
    // Alpha is widened first because shifting 128 or more by 24 does not fit a signed int. Opaque
    // red packs to 0xFFFF0000; alpha leads here but comes last in ToHex.
    return std::uint32_t{color.a} << 24 | color.r << 16 | color.g << 8 | color.b;
}

std::int32_t ToInt(Color32 color)
{
    // Keeps the bits, so colours with alpha of 128 or more are negative: opaque white is -1.
    return static_cast<std::int32_t>(ToUInt(color));
}

Color32 ToColor32(std::uint32_t argb)
{
    // The cast keeps the low byte only, which makes this the inverse of ToUInt.
    const auto byte = [argb](int shift) { return static_cast<std::uint8_t>(argb >> shift); };
    return {byte(16), byte(8), byte(0), byte(24)};
}

} // namespace Color32Extension
} // namespace framework::core
