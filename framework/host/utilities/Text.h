/*
 * Tests text for blankness and strips a leading UTF-8 byte order mark, through views that the
 * caller's characters must outlive.
 */
#pragma once

#include <string_view>

namespace framework::host {

/// Empty, or white space only.
inline bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

inline std::string_view WithoutByteOrderMark(std::string_view text)
{
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

} // namespace framework::host
