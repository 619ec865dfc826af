/*
 * Gives enums names at run time by keeping the source text of their member list. The macros
 * declare the enum together with an EnumDeclaration overload that returns this text, and
 * EnumTable::Of parses it on first use. The free functions and the fmt formatter go through that
 * table, casting between the enum and int.
 */
#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose members can be named, parsed, listed and formatted. Values are integer literals.
///
///     NAMED_ENUM(Direction, None = 0, Left, Right);
#define NAMED_ENUM(Name, ...)                                                                                          \
    enum class Name { __VA_ARGS__ };                                                                                   \
    [[maybe_unused]] constexpr const char* EnumDeclaration(Name)                                                       \
    {                                                                                                                  \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    static_assert(true)

/// The same inside a class.
#define NAMED_MEMBER_ENUM(Name, ...)                                                                                   \
    enum class Name { __VA_ARGS__ };                                                                                   \
    friend constexpr const char* EnumDeclaration(Name)                                                                 \
    {                                                                                                                  \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    static_assert(true)

namespace platform {

// Argument-dependent lookup finds EnumDeclaration beside the enum, or as a friend of the class
// that holds it.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value)
{
    EnumDeclaration(value);
};

/// The members of one enumeration, in declaration order.
class EnumTable {
public:
    struct Member {
        // Points into the declaration text, which must outlive the table; Of passes a string
        // literal, which lasts for the whole run.
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of()
    {
        // Built once per enum, even when threads race for the first call. Only the type of E{}
        // matters, to pick the overload.
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    const std::vector<Member>& Members() const { return members_; }
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;
    bool Contains(int value) const;

private:
    std::vector<Member> members_;
};

/// The member's name, or the decimal number when no member has that value.
template <NamedEnum E>
std::string EnumName(E value)
{
    return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

// The match is exact, including case, and numbers are not accepted, so the decimal fallback of
// EnumName does not parse back.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name)
{
    const auto value = EnumTable::Of<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
bool IsEnumMember(E value)
{
    return EnumTable::Of<E>().Contains(static_cast<int>(value));
}

// Follows declaration order; members that share a value each add an entry.
template <NamedEnum E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const auto& member : EnumTable::Of<E>().Members())
        values.push_back(static_cast<E>(member.value));
    return values;
}

} // namespace platform

// Inheriting the string formatter lets width and alignment apply to the name, as in {:>8}.
template <class E>
struct fmt::formatter<E, char, std::enable_if_t<platform::NamedEnum<E>>> : fmt::formatter<fmt::string_view> {
    auto format(E value, fmt::format_context& context) const
    {
        return fmt::formatter<fmt::string_view>::format(platform::EnumName(value), context);
    }
};
