/*
 * Breaks styled characters into lines and gives each character a pen position in the block. The
 * text is first cut into lines, then the widest is measured, and only then are they placed,
 * because alignment needs the final width. Lines are views into the caller's characters, which are
 * copied only when placed. Placing a line also adds its height to the block, so the lines must be
 * placed from top to bottom.
 */
#include "platform/ui/text/TextLayout.h"

#include <algorithm>

#include "platform/ui/text/Font.h"

namespace platform {
namespace {

using Characters = std::span<const StyledCharacter>;

constexpr float kPictureAdvance = 1.15f;

bool IsSpace(const StyledCharacter& character)
{
    return character.code == U' ';
}

Characters Trimmed(Characters line)
{
    while (!line.empty() && IsSpace(line.front()))
        line = line.subspan(1);
    while (!line.empty() && IsSpace(line.back()))
        line = line.first(line.size() - 1);
    return line;
}

class Typesetter {
public:
    Typesetter(Font& font, const TextLayoutOptions& options) : font_(font), options_(options) {}

    TextLayout LayOut(Characters text) const
    {
        const std::vector<Characters> lines = BreakLines(text);
        TextLayout layout;
        layout.lineCount = static_cast<int>(lines.size());
        for (const Characters line : lines)
            layout.size.x = std::max(layout.size.x, Width(line));
        for (const Characters line : lines)
            Place(line, layout);
        return layout;
    }

private:
    float Advance(Characters line, size_t index) const
    {
        const StyledCharacter& character = line[index];
        float advance = character.picture.empty() ? font_.Advance(character.code) : kPictureAdvance;
        // Tracking and kerning belong to the gap before the next character, so the last of a line
        // has neither. Until the return all is in font sizes: 0.5 plus 0.1 of tracking, at font
        // size 48 and scale 2, gives 57.6.
        if (index + 1 < line.size()) {
            advance += options_.tracking + font_.Kerning(character.code, line[index + 1].code);
        }
        return advance * options_.fontSize * character.scale;
    }

    float Width(Characters line) const
    {
        float width = 0;
        for (size_t i = 0; i < line.size(); ++i)
            width += Advance(line, i);
        return width;
    }

    /// How many characters of `paragraph` go on its first line. A word wider than the line keeps a
    /// line to itself rather than being cut.
    size_t FirstLineLength(Characters paragraph) const
    {
        if (options_.wrapWidth <= 0)
            return paragraph.size();
        float width = 0;
        // Zero also means that no space has been met: the paragraph arrives trimmed, so a space
        // cannot be at index 0.
        size_t lastSpace = 0;
        for (size_t i = 0; i < paragraph.size(); ++i) {
            if (IsSpace(paragraph[i]))
                lastSpace = i;
            width += Advance(paragraph, i);
            // With characters 10 wide and a limit of 50, "aaa bbb" passes the limit at index 5 and
            // breaks at the space, 3. If the first word alone is too wide, the loop runs on to the
            // space after it and breaks there.
            if (width > options_.wrapWidth && lastSpace > 0)
                return lastSpace;
        }
        return paragraph.size();
    }

    std::vector<Characters> BreakLines(Characters text) const
    {
        std::vector<Characters> lines;
        while (!text.empty()) {
            const size_t length = std::ranges::find(text, U'\n', &StyledCharacter::code) - text.begin();
            Characters paragraph = Trimmed(text.first(length));
            // The body runs at least once, so that a blank paragraph still yields an empty line.
            do {
                const size_t taken = FirstLineLength(paragraph);
                lines.push_back(Trimmed(paragraph.first(taken)));
                paragraph = Trimmed(paragraph.subspan(taken));
            } while (!paragraph.empty());
            // Skips the line feed as well; the last paragraph may have none. A single line feed at
            // the very end therefore adds no empty line.
            text = text.subspan(std::min(length + 1, text.size()));
        }
        return lines;
    }

    void Place(Characters line, TextLayout& layout) const
    {
        // The largest character sets the height of the whole line; an empty line counts as scale
        // 1.
        const float scale = line.empty() ? 1 : std::ranges::max_element(line, {}, &StyledCharacter::scale)->scale;
        const float size = options_.fontSize * scale;
        const float height = size * options_.lineSpacing;
        // The baseline is negative because y points up. With size 48, spacing 1.1 and a capital
        // height of 0.7, the line is 52.8 high and the baseline 43.2 below its top, which leaves
        // 9.6 above and below the capitals.
        Vec2 pen((layout.size.x - Width(line)) * options_.alignment,
                 -layout.size.y - (height + size * font_.CapHeight()) / 2);
        for (size_t i = 0; i < line.size(); ++i) {
            const float advance = Advance(line, i);
            layout.characters.push_back({line[i], pen, options_.fontSize * line[i].scale, advance});
            pen.x += advance;
        }
        layout.size.y += height;
    }

    Font& font_;
    const TextLayoutOptions& options_;
};

} // namespace

TextLayout LayOutText(std::span<const StyledCharacter> text, Font& font, const TextLayoutOptions& options)
{
    return Typesetter(font, options).LayOut(text);
}

} // namespace platform
