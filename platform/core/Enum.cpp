/*
 * Builds a table of names and values from an enum's declaration text, then answers lookups by
 * linear search, where the first declared member wins when several share a value.
 */
#include "platform/core/Enum.h"

#include <algorithm>

namespace platform {
namespace {

std::string_view Trimmed(std::string_view text)
{
    // For a blank text both searches find nothing: the whole view is removed, and npos + 1 wraps
    // to 0.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

} // namespace

EnumTable::EnumTable(std::string_view declaration)
{
    // Starts at -1 so that a first member without a value gets 0: "None, Left = 4, Right" gives 0,
    // 4 and 5.
    int value = -1;
    while (!Trimmed(declaration).empty()) {
        const std::string_view member = declaration.substr(0, declaration.find(','));
        declaration.remove_prefix(std::min(member.size() + 1, declaration.size()));
        const size_t equals = member.find('=');
        value = equals == member.npos ? value + 1 : std::stoi(std::string(member.substr(equals + 1)), nullptr, 0);
        members_.push_back({Trimmed(member.substr(0, equals)), value});
    }
}

std::string EnumTable::NameOf(int value) const
{
    const auto member = std::ranges::find(members_, value, &Member::value);
    return member == members_.end() ? std::to_string(value) : std::string(member->name);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const
{
    const auto member = std::ranges::find(members_, name, &Member::name);
    return member == members_.end() ? std::nullopt : std::optional(member->value);
}

bool EnumTable::Contains(int value) const
{
    return std::ranges::find(members_, value, &Member::value) != members_.end();
}

} // namespace platform
