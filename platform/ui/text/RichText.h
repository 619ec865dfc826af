#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace platform {

/// One character, or one inline picture, with the markup that was in force at its place.
struct StyledCharacter {
    char32_t code = 0;
    std::optional<Color> color;
    float scale = 1;
    bool underlined = false;
    /// The asset path of an inline picture; empty for a character.
    std::string picture;
};

/// Decodes UTF-8 and applies the tags `<color=#rrggbb[aa]>`, `<size=N%>`, `<u>` (each closed by its
/// `</tag>`) and `<icon=ASSET>`. Anything else in angle brackets is ordinary text.
std::vector<StyledCharacter> ParseRichText(std::string_view markup);

/// What a reader sees of the markup: the text without its tags.
std::string StripRichText(std::string_view markup);

} // namespace platform
