/*
 * Parses colour text by reading its digits as one hexadecimal number; of "#ff000080" the low byte
 * 0x80 becomes an alpha of 128/255.
 */
#include "platform/math/Color.h"

#include <charconv>

namespace platform {

std::optional<Color> Color::Parse(std::string_view text)
{
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return std::nullopt;
    std::uint32_t value = 0;
    // Stopping before the end means that a character is no hexadecimal digit.
    if (std::from_chars(text.begin() + 1, text.end(), value, 16).ptr != text.end())
        return std::nullopt;
    return text.size() == 7 ? Hex(value) : Hex(value >> 8, (value & 255) / 255.0f);
}

} // namespace platform
