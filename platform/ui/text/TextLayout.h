#pragma once

#include <span>
#include <vector>

#include "platform/math/Math.h"
#include "platform/ui/text/RichText.h"

namespace platform {

class Font;

/// A character at its place in a block of text. The block's origin is its top-left corner, y up.
struct PlacedCharacter {
    StyledCharacter character;
    /// The left end of the character's baseline.
    Vec2 pen{0};
    float size = 0;
    float advance = 0;
};

struct TextLayout {
    std::vector<PlacedCharacter> characters;
    Vec2 size{0};
    int lineCount = 0;
};

struct TextLayoutOptions {
    float fontSize = 48;
    /// The height of a line in font sizes. Capitals sit in the middle of it.
    float lineSpacing = 1.1f;
    /// Extra room after each character, in font sizes.
    float tracking = 0;
    /// Lines break at the last space that keeps them within this; 0 breaks at line feeds only.
    float wrapWidth = 0;
    /// Where shorter lines sit in the block: 0 left, 0.5 centre, 1 right.
    float alignment = 0;
};

TextLayout LayOutText(std::span<const StyledCharacter> text, Font& font, const TextLayoutOptions& options);

} // namespace platform
