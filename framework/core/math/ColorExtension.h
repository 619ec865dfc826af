#pragma once

#include "framework/Vocabulary.h"
#include "platform/math/Color.h"

namespace framework::core {

/// Operations on float colours. Each returns a new colour.
namespace ColorExtension {

/// Opaque.
Color RandomColor();

/// Lightness, hue (in degrees; 0 for a grey) and saturation of the HSL model.
float GetBrightness(Color color);
float GetHue(Color color);
float GetSaturation(Color color);

/// Adds `shift` to red, green and blue, within their range.
[[nodiscard]] Color Shift(Color c, float shift);
/// "#RRGGBBAA".
std::string ToHex(Color c);

[[nodiscard]] Color Set(Color c, float r, float g, float b, float a);
[[nodiscard]] Color SetR(Color c, float value);
[[nodiscard]] Color SetG(Color c, float value);
[[nodiscard]] Color SetB(Color c, float value);
[[nodiscard]] Color SetA(Color c, float value);

} // namespace ColorExtension

/// The same for eight-bit colours, and their packing as ARGB words.
namespace Color32Extension {

Color32 RandomColor();

float GetBrightness(Color32 color);
float GetHue(Color32 color);
float GetSaturation(Color32 color);

[[nodiscard]] Color32 Shift(Color32 c, int shift);
std::string ToHex(Color32 c);

[[nodiscard]] Color32 Set(Color32 c, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
[[nodiscard]] Color32 SetR(Color32 c, std::uint8_t value);
[[nodiscard]] Color32 SetG(Color32 c, std::uint8_t value);
[[nodiscard]] Color32 SetB(Color32 c, std::uint8_t value);
[[nodiscard]] Color32 SetA(Color32 c, std::uint8_t value);

std::uint32_t ToUInt(Color32 color);
std::int32_t ToInt(Color32 color);
Color32 ToColor32(std::uint32_t argb);

} // namespace Color32Extension

} // namespace framework::core
