#pragma once

#include <any>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace framework::host {

/// A dotted version of any length. Parts keep the text they were written with, which decides equality and breaks
/// ties in the order: "1.02" < "1.2" < "1.2.0" < "1.10".
class ExtendedVersion {
public:
    static constexpr char VersionSeparator = '.';

    /// No part, or one that is no number, is an `ArgumentError`; a negative one an `ArgumentOutOfRangeError`.
    explicit ExtendedVersion(std::vector<int> versionNumbers);
    explicit ExtendedVersion(std::string_view text);

    const std::vector<int>& Numbers() const { return intRepresentation_; }
    std::string StringRepresentation() const;
    std::string ToString() const { return StringRepresentation(); }

    /// -1, 0 or 1.
    int CompareTo(const ExtendedVersion& other) const;
    /// Every version comes after an empty object; an object of another type is an `ArgumentError`.
    int CompareTo(const std::any& object) const;
    bool Equals(const ExtendedVersion& other) const
    {
        return splitStringRepresentation_ == other.splitStringRepresentation_;
    }
    bool Equals(const std::any& object) const;
    std::int32_t GetHashCode() const;
    /// The same numbers in their plain spelling, so the clone of "1.01" is "1.1". A copy keeps the spelling.
    ExtendedVersion Clone() const { return ExtendedVersion(intRepresentation_); }

    bool operator==(const ExtendedVersion& other) const { return Equals(other); }
    std::strong_ordering operator<=>(const ExtendedVersion& other) const { return CompareTo(other) <=> 0; }

private:
    std::vector<std::string> splitStringRepresentation_;
    std::vector<int> intRepresentation_;
};

} // namespace framework::host
