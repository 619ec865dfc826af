/*
 * Converts between UTF-8 and code points, one character at a time. Decoding shortens the caller's
 * view, so a loop can call it until the view is empty.
 */
#include "platform/core/Utf8.h"

#include <bit>

namespace platform::Utf8 {

char32_t Take(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    // Only the lead byte goes before the checks, so after a broken sequence the next call starts
    // at the byte behind it.
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    // The leading one bits give the sequence length: 0xE2 has three, so two bytes follow. A stray
    // continuation byte gives 0 here.
    const auto trailing = static_cast<std::size_t>(std::countl_one(lead) - 1);
    if (trailing == 0 || trailing > 3 || text.size() < trailing)
        return kReplacementCharacter;
    // Keeps the lead's payload bits. E2 82 AC starts with 2 and grows by six bits a byte to
    // 0x20AC.
    char32_t code = lead & (0x3F >> trailing);
    for (const char byte : text.substr(0, trailing)) {
        if ((byte & 0xC0) != 0x80)
            return kReplacementCharacter;
        code = code << 6 | (byte & 0x3F);
    }

    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code > 0x10FFFF || isSurrogate)
        return kReplacementCharacter;
    text.remove_prefix(trailing);
    return code;
}

void Append(std::string& text, char32_t code)
{
    static constexpr unsigned kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    // For 0x20AC two bytes trail, so the lead is 0xE0 | 2 = 0xE2.
    text += static_cast<char>(kLeadBits[trailing] | code >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

} // namespace platform::Utf8
