#include "framework/host/utilities/ExtendedVersion.h"

#include "framework/Vocabulary.h"
#include "framework/core/Errors.h"
#include "framework/core/text/StringExtension.h"
#include "framework/host/utilities/Text.h"
#include "platform/core/TypeName.h"

#include <fmt/format.h>

namespace framework::host {

namespace {

template <class Number>
[[noreturn]] void ThrowNegative(const char* parameter, const Number& number)
{
    throw ArgumentOutOfRangeError(
        fmt::format("{}: Negative version numbers like {} are not allowed!", parameter, number));
}

int ParsePart(const std::string& part)
{
    const int number = StringExtension::ParseInt(part, -1);
    if (number >= 0)
        return number;
    // A second default tells a text that is no number from a negative one.
    if (StringExtension::ParseInt(part, 0) == 0)
        throw ArgumentError("Can't parse version " + part + "!");
    ThrowNegative("subversion", part);
}

template <class T>
int Order(const T& left, const T& right)
{
    return (right < left) - (left < right);
}

} // namespace

ExtendedVersion::ExtendedVersion(std::vector<int> versionNumbers) : intRepresentation_(std::move(versionNumbers))
{
    if (intRepresentation_.empty())
        throw ArgumentError("At least one version number must be specified!");
    for (const int number : intRepresentation_) {
        if (number < 0)
            ThrowNegative("versionNumbers", number);
        splitStringRepresentation_.push_back(std::to_string(number));
    }
}

ExtendedVersion::ExtendedVersion(std::string_view text)
{
    if (IsBlank(text))
        throw ArgumentError("Empty version string is not allowed!");
    splitStringRepresentation_ = StringExtension::Split(text, {&VersionSeparator, 1});
    for (const std::string& part : splitStringRepresentation_)
        intRepresentation_.push_back(ParsePart(part));
}

std::string ExtendedVersion::StringRepresentation() const
{
    return fmt::format("{}", fmt::join(splitStringRepresentation_, fmt::string_view(&VersionSeparator, 1)));
}

int ExtendedVersion::CompareTo(const ExtendedVersion& other) const
{
    const std::size_t shared = std::min(intRepresentation_.size(), other.intRepresentation_.size());
    for (std::size_t i = 0; i < shared; ++i) {
        if (const int order = Order(intRepresentation_[i], other.intRepresentation_[i]))
            return order;
        if (const int order = Order(splitStringRepresentation_[i], other.splitStringRepresentation_[i]))
            return order;
    }
    return Order(intRepresentation_.size(), other.intRepresentation_.size());
}

int ExtendedVersion::CompareTo(const std::any& object) const
{
    if (!object.has_value())
        return 1;
    if (const auto* version = std::any_cast<ExtendedVersion>(&object))
        return CompareTo(*version);
    throw ArgumentError(fmt::format("Argument must be {0} instance!", FullTypeName(typeid(ExtendedVersion))));
}

bool ExtendedVersion::Equals(const std::any& object) const
{
    const auto* version = std::any_cast<ExtendedVersion>(&object);
    return version && Equals(*version);
}

std::int32_t ExtendedVersion::GetHashCode() const
{
    std::size_t sum = 0;
    for (const std::string& part : splitStringRepresentation_)
        sum += std::hash<std::string>()(part);
    return static_cast<std::int32_t>(sum);
}

} // namespace framework::host
