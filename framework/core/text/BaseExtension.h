#pragma once

#include "framework/Vocabulary.h"

#include <algorithm>

namespace framework::core::BaseExtension {

/// A part that was left out is -1, so 1.2 sorts before 1.2.0.
struct Version {
    int major = 0;
    int minor = 0;
    int build = -1;
    int revision = -1;

    auto operator<=>(const Version&) const = default;
    std::string ToString() const;
};

/// Reads two to four numbers separated by dots; anything else throws FormatError.
Version ToVersion(std::string_view v);

/// In ascending order of their values read as unsigned numbers.
template <NamedEnum T>
std::vector<T> GetEnumValues()
{
    std::vector<T> values = EnumValues<T>();
    std::ranges::stable_sort(values, {}, [](T value) { return static_cast<unsigned>(value); });
    return values;
}

} // namespace framework::core::BaseExtension
