/*
 * Turns a date-time into a tagged object and back. The tag written by Serialize is the one the
 * name lookup matches, so changing it would leave earlier text as plain objects. Callers pick the
 * converter by type first, since the cast in Serialize throws for any other type.
 */
#include "framework/core/json/JSONCustomConverter.h"

#include "framework/Vocabulary.h"
#include "framework/core/Errors.h"
#include "platform/core/DateTime.h"

namespace framework::core {
namespace {

constexpr const char* kDateTimeTag = "DateTime";

} // namespace

bool JSONDateTimeConverter::IsCanBeDeserialized(std::string_view typeName) const
{
    return typeName == kDateTimeTag;
}

bool JSONDateTimeConverter::IsCanBeDeserialized(std::type_index type) const
{
    return type == typeid(DateTime);
}

JsonTree JSONDateTimeConverter::Serialize(const std::any& value) const
{
    const std::string iso = std::any_cast<DateTime>(value).ToUniversalTime().ToIsoString() + "Z";
    return JsonTree::Object{{"__type", kDateTimeTag}, {"iso", iso}};
}

std::any JSONDateTimeConverter::Deserialize(const JsonTree& object) const
{
    const JsonTree* iso = object.Find("iso");
    if (!iso)
        object.ThrowWrongKind();
    const std::optional<DateTime> value = DateTime::ParseIso(iso->As<std::string>());
    if (!value)
        throw FormatError("'" + iso->As<std::string>() + "' is not a date-time.");
    // Text marked as UTC is shifted to local time; other text is returned as parsed.
    return value->Kind() == DateTimeKind::Utc ? value->ToLocalTime() : *value;
}

} // namespace framework::core
