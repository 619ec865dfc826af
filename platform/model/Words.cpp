/*
 * Splits a line into words once and hands them out in order, with the number readers all built on
 * Word, which moves on by one and fails at the end.
 */
#include "platform/model/Words.h"

#include <charconv>
#include <sstream>

namespace platform {

std::optional<float> ParseNumber(std::string_view text)
{
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, and it accepts "inf" and "nan", hence
    // all three checks.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

Words::Words(const DataNode& line) : line_(line)
{
    std::istringstream text(line.As<std::string>());
    for (std::string word; text >> word;) {
        // Commas only help the reader to see which numbers belong together.
        if (word.ends_with(','))
            word.pop_back();
        words_.push_back(word);
    }
}

bool Words::Take(std::string_view word)
{
    const bool matches = !AtEnd() && words_[next_] == word;
    next_ += matches;
    return matches;
}

std::string Words::Word()
{
    if (AtEnd())
        Fail("ends too early");
    return words_[next_++];
}

bool Words::HasNumber() const
{
    // Only looks, so NumberOr leaves a word that is no number for the next call.
    return !AtEnd() && ParseNumber(words_[next_]);
}

float Words::Number()
{
    const std::string word = Word();
    const auto number = ParseNumber(word);
    if (!number)
        Fail(fmt::format("has '{}' where a number belongs", word));
    return *number;
}

int Words::Count()
{
    const float number = Number();
    if (number < 1 || number > 256 || number != std::floor(number))
        Fail(fmt::format("has {} where a count from 1 to 256 belongs", number));
    return static_cast<int>(number);
}

Vec2 Words::Pair()
{
    // Braces evaluate from left to right, so the first word becomes x; function arguments would
    // not promise that.
    return {Number(), Number()};
}

Vec3 Words::Triple()
{
    return {Number(), Number(), Number()};
}

} // namespace platform
