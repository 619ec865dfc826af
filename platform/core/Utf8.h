#pragma once

#include <string>
#include <string_view>

namespace platform::Utf8 {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Takes one character off the front of a text that is not empty. A broken sequence costs one byte and reads as
/// `kReplacementCharacter`.
char32_t Take(std::string_view& text);

void Append(std::string& text, char32_t code);

} // namespace platform::Utf8
