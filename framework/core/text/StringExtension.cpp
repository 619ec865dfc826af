/*
 * Filters, converts and parses text without changing its input. Work that depends on whole
 * characters goes through `Characters`, which splits UTF-8 into code points with their original
 * bytes; digits, separators and control characters are ASCII and are handled as bytes. The number
 * parsers share `Parse`, which yields nothing on failure, and each wrapper turns that into the
 * caller's default.
 */
#include "framework/core/text/StringExtension.h"

#include "platform/core/Utf8.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cwctype>
#include <optional>

namespace framework::core::StringExtension {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// `bytes` is a view into the text that was split, so that text must outlive the character.
struct Character {
    char32_t code;
    std::string_view bytes;
};

/// A byte that starts no UTF-8 sequence counts as a character of its own.
std::vector<Character> Characters(std::string_view text)
{
    std::vector<Character> characters;
    while (!text.empty()) {
        const std::string_view before = text;
        const char32_t code = platform::Utf8::Take(text);
        // `Take` has shortened `text` by one character; the difference in size tells how many
        // bytes that was.
        characters.push_back({code, before.substr(0, before.size() - text.size())});
    }
    return characters;
}

/// By Unicode's rules, whatever the player's language is.
char32_t ToLower(char32_t code)
{
    // Created once on first use and kept for the life of the program. If the system lacks this
    // locale, the current one decides.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return unicode ? towlower_l(code, unicode) : std::towlower(code);
}

std::string ShortenDigits(std::string_view digits)
{
    if (digits.size() <= 3)
        return std::string(digits);

    const bool isMillions = digits.size() > 6;
    // `keep` counts the digits before the cut. Digits are cut off, not rounded: "1999" becomes
    // "1.9k".
    const std::size_t keep = digits.size() - (isMillions ? 6 : 3);
    std::string shortened(digits.substr(0, keep));
    // One decimal is added only to one or two leading digits, and only if it is not zero:
    // "1234567" gives "1.2M", "123456" gives "123k" and "1000" gives "1k".
    if (keep <= 2 && digits[keep] != '0')
        shortened += {'.', digits[keep]};
    return shortened + (isMillions ? 'M' : 'k');
}

template <class Number>
std::optional<Number> Parse(std::string_view text)
{
    // Text of white space alone ends up empty here, and `from_chars` then reports an error.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    text = text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
    // `from_chars` accepts no leading plus, so it is removed. In "+-5" it stays, which makes the
    // parse fail instead of giving -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leftover characters and values out of range both count as failure: "12a" is no int, and
    // "70000" is no 16-bit number.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::string GetShortNumberForm(std::string_view s)
{
    std::string result;
    while (!s.empty()) {
        // Without further digits both positions become the end of the text, so the rest is copied
        // and the loop ends.
        const std::size_t start = std::min(s.find_first_of(kDigits), s.size());
        const std::size_t end = std::min(s.find_first_not_of(kDigits, start), s.size());
        result += s.substr(0, start);
        result += ShortenDigits(s.substr(start, end - start));
        s.remove_prefix(end);
    }
    return result;
}

std::string RemoveCharsControl(std::string_view s)
{
    std::string result(s);
    // The cast keeps the bytes of non-ASCII characters, which are negative where `char` is signed
    // and would otherwise pass as below 32.
    std::erase_if(result, [](char c) { return static_cast<unsigned char>(c) < ASCII_WS && c != ASCII_NL; });
    return result;
}

std::string RemoveChars(std::string_view s, char32_t removeChar)
{
    std::string result;
    for (const Character& character : Characters(s)) {
        if (character.code != removeChar)
            result += character.bytes;
    }
    return result;
}

std::string RemoveCharsNewline(std::string_view s)
{
    return RemoveChars(s, ASCII_NL);
}

std::string RemoveCharsWhiteSpace(std::string_view s)
{
    return RemoveChars(s, ASCII_WS);
}

std::string PascalToSnakeCase(std::string_view s)
{
    std::string result;
    result.reserve(s.size() + STANDARD_VARIABLE_NAME_MAX_WORDS_COUNT);
    for (const Character& character : Characters(s)) {
        const char32_t lower = ToLower(character.code);
        // A character that lowercasing leaves alone is no capital, so its original bytes are
        // copied.
        if (lower == character.code) {
            result += character.bytes;
            continue;
        }
        // No underscore goes before the first word.
        if (!result.empty())
            result += UNDERSCORE_SYMBOL;
        platform::Utf8::Append(result, lower);
    }
    return result;
}

std::string ReplaceLastOccurrence(std::string_view source, std::string_view find, std::string_view replace)
{
    std::string result(source);
    // An empty `find` matches at the very end, so `replace` is then appended.
    if (const std::size_t position = source.rfind(find); position != std::string_view::npos)
        result.replace(position, find.size(), replace);
    return result;
}

float ParseFloat(std::string_view str, float defaultValue)
{
    const std::size_t wholeEnd = std::min(str.find_first_of(".eE"), str.size());
    // Commas are dropped only before the point or exponent: "1,234.5" is read as 1234.5, while
    // "1.2,3" gives the default.
    const std::string plain = RemoveChars(str.substr(0, wholeEnd), ',').append(str.substr(wholeEnd));
    return Parse<float>(plain).value_or(defaultValue);
}

int ParseInt(std::string_view str, int defaultValue)
{
    return Parse<int>(str).value_or(defaultValue);
}

std::uint16_t ParseUShort(std::string_view str, std::uint16_t defaultValue)
{
    return Parse<std::uint16_t>(str).value_or(defaultValue);
}

int IndexOf(std::string_view s, const std::function<bool(char32_t)>& callback)
{
    const std::vector<Character> characters = Characters(s);
    const auto found = std::ranges::find_if(characters, callback, &Character::code);
    return found == characters.end() ? -1 : static_cast<int>(found - characters.begin());
}

int LastIndexOf(std::string_view s, const std::function<bool(char32_t)>& callback)
{
    const std::vector<Character> characters = Characters(s);
    const auto found = std::ranges::find_if(characters.rbegin(), characters.rend(), callback, &Character::code);
    // With no match `found` equals `rend()`, so the result is 0 - 1 = -1. A match on the last of
    // four characters gives 4 - 1 = 3.
    return static_cast<int>(characters.rend() - found) - 1;
}

std::vector<std::string> Split(std::string_view s, std::string_view separators)
{
    std::vector<std::string> pieces;
    for (std::size_t end; (end = s.find_first_of(separators)) != std::string_view::npos; s.remove_prefix(end + 1))
        pieces.emplace_back(s.substr(0, end));
    // The remainder is added even when empty, so the result has at least one piece: "a," gives "a"
    // and "".
    pieces.emplace_back(s);
    return pieces;
}

} // namespace framework::core::StringExtension
