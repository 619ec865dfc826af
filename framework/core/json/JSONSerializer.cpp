/*
 * Writes a tree as text by walking it depth first and appending to a single buffer. SerializeValue
 * picks the form by kind, and the array and object writers call it again for their contents.
 * Custom values are first turned into a plain tree by their converter, which JSONParser recognizes
 * by its tag when the text is read back.
 */
#include "framework/core/json/JSONSerializer.h"

#include "framework/core/json/Json.h"
#include "platform/core/Utf8.h"

#include <fmt/format.h>

namespace framework::core {
namespace {

std::string UnicodeEscape(unsigned code)
{
    if (code < 0x10000)
        return fmt::format("\\u{:04x}", code);
    // Splits a code point above FFFF into a surrogate pair; both halves are below 10000 hex, so
    // the recursion ends there. For 1F600 they are D83D and DE00.
    return UnicodeEscape(0xD800 + ((code - 0x10000) >> 10)) + UnicodeEscape(0xDC00 + (code & 0x3FF));
}

} // namespace

std::string JSONSerializer::Serialize(const JsonTree& value)
{
    JSONSerializer serializer;
    serializer.SerializeValue(value);
    return std::move(serializer.builder_);
}

void JSONSerializer::SerializeValue(const JsonTree& value)
{
    // ConverterOf throws for a type without a converter, which abandons the whole text.
    if (const auto* custom = value.If<JsonTree::Custom>())
        SerializeValue(Json::ConverterOf(custom->value.type()).Serialize(custom->value));
    else if (const auto* text = value.If<std::string>())
        SerializeString(*text);
    else if (const auto* flag = value.If<bool>())
        builder_ += *flag ? "true" : "false";
    else if (const auto* number = value.If<JsonTree::Number>())
        builder_ += number->text;
    else if (const auto* elements = value.If<JsonTree::Array>())
        SerializeArray(*elements);
    else if (const auto* members = value.If<JsonTree::Object>())
        SerializeObject(*members);
    else
        builder_ += "null";
}

void JSONSerializer::SerializeArray(const JsonTree::Array& elements)
{
    builder_ += '[';
    const char* separator = "";
    for (const JsonTree& element : elements) {
        // The exchange yields nothing before the first element and a comma before each later one.
        builder_ += std::exchange(separator, ",");
        SerializeValue(element);
    }
    builder_ += ']';
}

void JSONSerializer::SerializeObject(const JsonTree::Object& members)
{
    builder_ += '{';
    const char* separator = "";
    for (const auto& [key, value] : members) {
        builder_ += std::exchange(separator, ",");
        SerializeValue(key);
        builder_ += ':';
        SerializeValue(value);
    }
    builder_ += '}';
}

void JSONSerializer::SerializeString(std::string_view text)
{
    // Both tables must keep the same order, since the index found in one selects the letter from
    // the other.
    static constexpr std::u32string_view kEscaped = U"\"\\\b\f\n\r\t";
    static constexpr std::string_view kEscapes = "\"\\bfnrt";
    builder_ += '"';
    while (!text.empty()) {
        const char32_t code = platform::Utf8::Take(text);
        if (const auto index = kEscaped.find(code); index != std::u32string_view::npos)
            builder_ += {'\\', kEscapes[index]};
        else if (code >= 32 && code <= 126)
            builder_ += static_cast<char>(code);
        else
            builder_ += UnicodeEscape(code);
    }
    builder_ += '"';
}

} // namespace framework::core
