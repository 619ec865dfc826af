/*
 * Converts between JsonTree and nlohmann's ordered document, which does the actual parsing and
 * printing. Write builds a library document recursively and dumps it, and Parse has the library
 * build one and copies it into a tree. Custom values occur only on the way out, where they become
 * text or whatever their converter yields; a parsed tree holds plain kinds alone.
 */
#include "framework/core/json/StandardJson.h"

#include "framework/core/Errors.h"
#include "framework/core/json/Json.h"
#include "framework/core/json/JsonLibrary.h"

#include <nlohmann/json.hpp>

namespace framework::core {
namespace {

using nlohmann::ordered_json;

ordered_json NumberToLibrary(const JsonTree::Number& number)
{
    // The library types its numbers, so the text must choose one: real, signed when it starts with
    // a minus, otherwise unsigned, which leaves room for values above the signed 64-bit maximum.
    // Text that yields no number becomes 0.
    if (number.isReal)
        return detail::ParseNumber<double>(number.text).value_or(0.0);
    if (number.text.starts_with('-'))
        return detail::ParseNumber<std::int64_t>(number.text).value_or(0);
    return detail::ParseNumber<std::uint64_t>(number.text).value_or(0);
}

// The parser calls this while it reads, so deep input fails before FromLibrary, which recurses
// once per level, ever sees it.
bool LimitDepth(int depth, ordered_json::parse_event_t, ordered_json&)
{
    if (depth > kMaxJsonDepth)
        throw FormatError("The JSON text is nested too deeply.");
    return true;
}

} // namespace

std::string ExactIsoText(DateTime date)
{
    std::string text = date.ToIsoString();
    // Padding to seven digits keeps the place value: 5000 ticks become ".0005000". Whole seconds
    // get no fraction.
    if (const std::int64_t fraction = date.Ticks() % TimeSpan::kTicksPerSecond)
        text += fmt::format(".{:07}", fraction);
    if (date.Kind() != DateTimeKind::Local)
        return date.Kind() == DateTimeKind::Utc ? text + "Z" : text;
    // The sign comes from the whole offset, because the hours of -00:30 are 0 and carry none.
    const TimeSpan offset = date - date.ToUniversalTime();
    return text + fmt::format("{}{:02}:{:02}", offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                              std::abs(offset.Minutes()));
}

ordered_json ToLibrary(const JsonTree& value)
{
    if (const auto* custom = value.If<JsonTree::Custom>()) {
        if (const auto* date = std::any_cast<DateTime>(&custom->value))
            return ExactIsoText(*date);
        // The converter's result passes through here again, so it may itself hold custom values,
        // but it must end in plain kinds or the recursion does not stop.
        return ToLibrary(Json::ConverterOf(custom->value.type()).Serialize(custom->value));
    }
    if (const auto* text = value.If<std::string>())
        return *text;
    if (const auto* flag = value.If<bool>())
        return *flag;
    if (const auto* number = value.If<JsonTree::Number>())
        return NumberToLibrary(*number);
    if (const auto* elements = value.If<JsonTree::Array>()) {
        ordered_json array = ordered_json::array();
        for (const JsonTree& element : *elements)
            array.push_back(ToLibrary(element));
        return array;
    }
    if (const auto* members = value.If<JsonTree::Object>()) {
        ordered_json object = ordered_json::object();
        // A repeated key overwrites the value but keeps the first position: a:1, b:2, a:3 becomes
        // a:3, b:2.
        for (const auto& [key, member] : *members)
            object[detail::KeyText(key)] = ToLibrary(member);
        return object;
    }
    return nullptr;
}

JsonTree FromLibrary(const ordered_json& json)
{
    if (json.is_string())
        return json.get<std::string>();
    if (json.is_boolean())
        return JsonTree(json.get<bool>());
    // dump would print a non-finite number as null, so these take the path that spells them out.
    if (json.is_number_float() && !std::isfinite(json.get<double>()))
        return JsonTree::FromDouble(json.get<double>());
    if (json.is_number())
        return JsonTree::Number{json.dump(), json.is_number_float()};
    if (json.is_array()) {
        JsonTree::Array elements;
        for (const ordered_json& element : json)
            elements.push_back(FromLibrary(element));
        return elements;
    }
    if (json.is_object()) {
        JsonTree::Object members;
        for (const auto& [key, member] : json.items())
            members.emplace_back(key, FromLibrary(member));
        return members;
    }
    return {};
}

std::string StandardJson::Write(const JsonTree& value)
{
    // No indent gives compact output, non-ASCII text stays as UTF-8, and invalid UTF-8 becomes the
    // replacement character instead of an exception.
    return ToLibrary(value).dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

JsonTree StandardJson::Parse(std::string_view text)
{
    try {
        return FromLibrary(ordered_json::parse(text, &LimitDepth));
    } catch (const ordered_json::exception& error) {
        throw FormatError(error.what());
    }
}

} // namespace framework::core
