/*
 * Turns markup into styled characters and, in the same pass, into plain text. The parser's
 * constructor does all the work: at each position it first tries to take a whole tag, and
 * otherwise takes one UTF-8 character and gives it the style in force. Open colours and sizes lie
 * on stacks, so closing one brings back the value around it. Both public functions run the full
 * parse and keep one of its two results.
 */
#include "platform/ui/text/RichText.h"

#include "platform/core/Utf8.h"

#include <charconv>

namespace platform {
namespace {

// The whole string must be a number that fits an int and is not negative: "12x", "-5" and an empty
// string all give nothing.
std::optional<int> ParseNumber(std::string_view digits)
{
    int value = 0;
    const char* const last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, value);
    if (error != std::errc() || end != last || value < 0)
        return std::nullopt;
    return value;
}

class Parser {
public:
    explicit Parser(std::string_view markup)
    {
        while (!markup.empty()) {
            if (TakeTag(markup))
                continue;
            const std::string_view before = markup;
            characters.push_back(Styled(Utf8::Take(markup)));
            // Take shortens the view, so the difference in size is the bytes it used; they are
            // copied as they stand, not encoded again.
            plain += before.substr(0, before.size() - markup.size());
        }
    }

    std::vector<StyledCharacter> characters;
    std::string plain;

private:
    StyledCharacter Styled(char32_t code) const
    {
        StyledCharacter character;
        character.code = code;
        character.underlined = underlined_;
        if (!colors_.empty())
            character.color = colors_.back();
        if (!scales_.empty())
            character.scale = scales_.back();
        return character;
    }

    bool TakeTag(std::string_view& markup)
    {
        if (markup.front() != '<')
            return false;
        const size_t end = markup.find('>');
        // On failure the view is left untouched, so the bracket becomes an ordinary character and
        // a real tag further on is still found.
        if (end == std::string_view::npos || !Apply(markup.substr(1, end - 1)))
            return false;
        markup.remove_prefix(end + 1);
        return true;
    }

    bool Apply(std::string_view tag)
    {
        if (tag.starts_with("color=")) {
            const std::optional<Color> color = Color::Parse(tag.substr(6));
            if (color)
                colors_.push_back(*color);
            return color.has_value();
        }
        if (tag.starts_with("size=") && tag.ends_with('%')) {
            // For "size=150%", nine characters long, this cuts three from index 5: "150", which
            // becomes a scale of 1.5.
            const std::optional<int> percent = ParseNumber(tag.substr(5, tag.size() - 6));
            if (percent)
                scales_.push_back(static_cast<float>(*percent) / 100);
            return percent.has_value();
        }
        if (tag.starts_with("icon=")) {
            characters.push_back(Styled(0));
            characters.back().picture = tag.substr(5);
        } else if (tag == "u" || tag == "/u") {
            // A flag, not a stack: one closing tag ends the underline however many were opened.
            underlined_ = tag == "u";
        } else if (tag == "/color") {
            if (!colors_.empty())
                colors_.pop_back();
        } else if (tag == "/size") {
            if (!scales_.empty())
                scales_.pop_back();
        } else {
            return false;
        }
        return true;
    }

    std::vector<Color> colors_;
    std::vector<float> scales_;
    bool underlined_ = false;
};

} // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view markup)
{
    return Parser(markup).characters;
}

std::string StripRichText(std::string_view markup)
{
    return Parser(markup).plain;
}

} // namespace platform
