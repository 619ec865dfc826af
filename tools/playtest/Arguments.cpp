/*
 * Turns the words of a command into numbers, points and choices. Every read goes through Word,
 * which moves the shared position on by one, so a read that fails on a malformed word has still
 * used that word up.
 */
#include "tools/playtest/Arguments.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace tools {

std::string Arguments::Word()
{
    if (IsEmpty())
        throw CommandError("an argument is missing");
    return words_[next_++];
}

std::string Arguments::Rest()
{
    std::string text = Word();
    while (!IsEmpty())
        text += " " + Word();
    return text;
}

float Arguments::Number()
{
    const std::string word = Word();
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The number must fill the whole word, so "1.5x" fails. "inf" and "nan" fail too, although
    // from_chars accepts them.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        throw CommandError(fmt::format("'{}' is not a number", word));
    return value;
}

platform::Vec2 Arguments::Point()
{
    const float x = Number();
    return {x, Number()};
}

int Arguments::Choice(const std::vector<std::string_view>& choices)
{
    const std::string word = Word();
    const auto choice = std::ranges::find(choices, word);
    if (choice == choices.end())
        throw CommandError(fmt::format("'{}' is not one of {}", word, fmt::join(choices, ", ")));
    return static_cast<int>(choice - choices.begin());
}

} // namespace tools
