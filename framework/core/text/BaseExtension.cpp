/*
 * Converts version numbers to and from dotted text, with -1 standing for a part that was left out
 * in both directions.
 */
#include "framework/core/text/BaseExtension.h"

#include "framework/core/Errors.h"
#include "framework/core/text/StringExtension.h"

namespace framework::core::BaseExtension {

std::string Version::ToString() const
{
    std::vector<int> parts{major, minor, build, revision};
    // Left-out parts vanish here: {1, 2, 3, -1} prints as "1.2.3".
    std::erase(parts, -1);
    return fmt::format("{}", fmt::join(parts, "."));
}

Version ToVersion(std::string_view v)
{
    std::vector<int> parts;
    // A piece that is no number becomes -1, so the range check below rejects it together with real
    // negatives: "1..2" gives 1, -1, 2 and throws.
    for (const std::string& piece : StringExtension::Split(v, "."))
        parts.push_back(StringExtension::ParseInt(piece, -1));
    if (parts.size() < 2 || parts.size() > 4 || std::ranges::min(parts) < 0)
        throw FormatError(fmt::format("'{}' is not a version number.", v));

    parts.resize(4, -1);
    return {parts[0], parts[1], parts[2], parts[3]};
}

} // namespace framework::core::BaseExtension
