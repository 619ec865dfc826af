/*
 * Holds the parts of the JSON mapping that need no template: keys, enumerations, date-times and
 * the bad number error.
 */
#include "framework/core/json/JsonMapping.h"

#include "framework/core/json/JSONCustomConverter.h"

namespace framework::core::detail {

const std::string& KeyText(const JsonTree& key)
{
    const auto* number = key.If<JsonTree::Number>();
    return number ? number->text : key.As<std::string>();
}

int ReadEnum(const JsonTree& json, const EnumTable* names, JsonDialect dialect)
{
    if (const auto* number = json.If<JsonTree::Number>())
        return ReadNumber<int>(number->text, dialect == JsonDialect::Standard);
    const std::string& text = json.As<std::string>();
    const std::optional<int> named = names ? names->ValueOf(text) : std::nullopt;
    // A text that is no known name may still be a number, so "3" gives 3; anything else throws in
    // both dialects.
    return named ? *named : ReadNumber<int>(text, true);
}

DateTime ReadDateTime(const JsonTree& json)
{
    // The extended parser has already converted tagged objects. Otherwise a plain ISO text is
    // tried, and the rest goes to the converter, which expects an object with "iso".
    if (const auto* custom = json.If<JsonTree::Custom>())
        return std::any_cast<DateTime>(custom->value);
    const auto* text = json.If<std::string>();
    if (const std::optional<DateTime> date = text ? DateTime::ParseIso(*text) : std::nullopt)
        return *date;
    return std::any_cast<DateTime>(JSONDateTimeConverter().Deserialize(json));
}

void ThrowBadNumber(const std::string& text)
{
    throw FormatError(fmt::format("'{:.40}' is not a value of the requested type.", text));
}

} // namespace framework::core::detail
