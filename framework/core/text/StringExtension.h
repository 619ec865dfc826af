#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Filters and parsers of UTF-8 text. Positions count characters, not bytes.
namespace framework::core::StringExtension {

inline constexpr char ASCII_NL = 10;
inline constexpr char ASCII_WS = 32;
inline constexpr char UNDERSCORE_SYMBOL = '_';
inline constexpr int STANDARD_VARIABLE_NAME_MAX_WORDS_COUNT = 5;

/// Cuts every run of more than three digits to thousands or millions: "Coins: 12345" becomes "Coins: 12.3k".
std::string GetShortNumberForm(std::string_view s);

/// Drops every control character but the line feed.
std::string RemoveCharsControl(std::string_view s);
std::string RemoveChars(std::string_view s, char32_t removeChar);
std::string RemoveCharsNewline(std::string_view s);
/// Drops spaces only, not tabs or line feeds.
std::string RemoveCharsWhiteSpace(std::string_view s);

/// Every capital starts a word: "ABTest" becomes "a_b_test".
std::string PascalToSnakeCase(std::string_view s);
std::string ReplaceLastOccurrence(std::string_view source, std::string_view find, std::string_view replace);

/// The parsers allow a sign and surrounding white space, and ParseFloat commas between thousands.
float ParseFloat(std::string_view str, float defaultValue = 0);
int ParseInt(std::string_view str, int defaultValue = 0);
std::uint16_t ParseUShort(std::string_view str, std::uint16_t defaultValue = 0);

inline bool IsNullOrEmpty(std::string_view s)
{
    return s.empty();
}

/// The position of the first or last character that `callback` accepts, or -1.
int IndexOf(std::string_view s, const std::function<bool(char32_t)>& callback);
int LastIndexOf(std::string_view s, const std::function<bool(char32_t)>& callback);

/// The pieces between any of the `separators`, empty ones included.
std::vector<std::string> Split(std::string_view s, std::string_view separators);

} // namespace framework::core::StringExtension
