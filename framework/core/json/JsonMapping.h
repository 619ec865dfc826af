#pragma once

#include "framework/Vocabulary.h"
#include "framework/core/Errors.h"
#include "framework/core/json/JsonTree.h"
#include "platform/core/DateTime.h"

#include <charconv>
#include <functional>
#include <optional>
#include <typeindex>

// Maps C++ values to JSON and back: bools, numbers, characters, texts, enumerations, date-times, `JsonTree`,
// optionals, vectors, maps, and records, which list their fields:
//
//     static FieldList<Score> Fields() { return {{"name", &Score::name}, {"points", &Score::points}}; }

namespace framework::core {

/// Both readers give up on anything nested deeper.
inline constexpr int kMaxJsonDepth = 128;

enum class JsonDialect {
    /// Enumeration keys by name, absent fields as null; whatever does not fit its type is an error.
    Standard,
    /// Enumeration keys by number, absent fields left out; a mistyped field is dropped and a bad number is 0.
    Extended
};

template <class T>
JsonTree ToJson(const T& value, JsonDialect dialect);

/// Throws `InvalidCastError` or `FormatError` when the JSON does not describe a T.
template <class T>
T FromJson(const JsonTree& json, JsonDialect dialect);

/// What a field is, beside its name and value.
struct FieldTraits {
    /// Only public fields are part of a record's JSON.
    bool isPublic = true;
    bool isSerialized = true;
    /// Marker types, for `SerializeUtility`.
    std::vector<std::type_index> attributes;
};

/// One named field of a record.
template <class Record>
struct Field {
    template <class Value, class Owner>
    Field(std::string name, Value Owner::*member, FieldTraits traits = {})
        : name(std::move(name)), traits(std::move(traits)),
          get([member](const Record& record, JsonDialect dialect) { return ToJson(record.*member, dialect); }),
          set([member](Record& record, const JsonTree& json, JsonDialect dialect) {
              record.*member = FromJson<Value>(json, dialect);
          })
    {}

    template <class Base>
    explicit Field(const Field<Base>& inherited)
        : name(inherited.name), traits(inherited.traits), get(inherited.get), set(inherited.set)
    {}

    /// Sets the field as the extended reader does: null or a value of another type leaves it as it is.
    void SetIfItFits(Record& record, const JsonTree& json) const
    {
        try {
            if (!json.IsNull())
                set(record, json, JsonDialect::Extended);
        } catch (const InvalidCastError&) {
        }
    }

    std::string name;
    FieldTraits traits;
    std::function<JsonTree(const Record&, JsonDialect)> get;
    std::function<void(Record&, const JsonTree&, JsonDialect)> set;
};

template <class Record>
using FieldList = std::vector<Field<Record>>;

/// A derived record's own fields followed by those of its base.
template <class Record, class Base>
FieldList<Record> WithBaseFields(FieldList<Record> fields)
{
    for (const Field<Base>& inherited : Base::Fields())
        fields.emplace_back(inherited);
    return fields;
}

namespace detail {

template <class T>
concept JsonOptional = std::is_same_v<T, std::optional<typename T::value_type>>;

template <class T>
concept JsonList = std::is_same_v<T, std::vector<typename T::value_type>>;

template <class T>
concept JsonMap = requires
{
    typename T::mapped_type;
};

/// Nothing unless the whole text is a number that fits.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// The text of a key, which is a text or a number.
const std::string& KeyText(const JsonTree& key);
/// `names` is null for an enumeration that has none.
int ReadEnum(const JsonTree& json, const EnumTable* names, JsonDialect dialect);
DateTime ReadDateTime(const JsonTree& json);
[[noreturn]] void ThrowBadNumber(const std::string& text);

template <class Number>
Number ReadNumber(const std::string& text, bool isStrict)
{
    const std::optional<Number> number = ParseNumber<Number>(text);
    if (!number && isStrict)
        ThrowBadNumber(text);
    return number.value_or(0);
}

template <class Key>
JsonTree WriteKey(const Key& key, JsonDialect dialect)
{
    if constexpr (NamedEnum<Key>) {
        if (dialect == JsonDialect::Standard)
            return EnumName(key);
    }
    return ToJson(key, dialect);
}

template <class Key>
Key ReadKey(const JsonTree& key, JsonDialect dialect)
{
    if constexpr (std::is_same_v<Key, std::string>)
        return KeyText(key);
    else if constexpr (std::is_arithmetic_v<Key>)
        return ReadNumber<Key>(KeyText(key), true);
    else
        return FromJson<Key>(key, dialect);
}

template <class Record>
JsonTree WriteRecord(const Record& record, JsonDialect dialect)
{
    JsonTree::Object members;
    for (const auto& field : Record::Fields()) {
        if (!field.traits.isPublic)
            continue;
        JsonTree value = field.get(record, dialect);
        if (!value.IsNull() || dialect == JsonDialect::Standard)
            members.emplace_back(field.name, std::move(value));
    }
    return members;
}

template <class Record>
Record ReadRecord(const JsonTree& json, JsonDialect dialect)
{
    if (!json.If<JsonTree::Object>())
        json.ThrowWrongKind();
    Record record{};
    for (const auto& field : Record::Fields()) {
        const JsonTree* member = field.traits.isPublic ? json.Find(field.name) : nullptr;
        if (member && dialect == JsonDialect::Extended)
            field.SetIfItFits(record, *member);
        else if (member)
            field.set(record, *member, dialect);
    }
    return record;
}

} // namespace detail

template <class T>
JsonTree ToJson(const T& value, JsonDialect dialect)
{
    if constexpr (std::is_same_v<T, JsonTree> || std::is_same_v<T, bool>) {
        return JsonTree(value);
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_integral_v<T>) {
        return JsonTree::Number{std::to_string(value)};
    } else if constexpr (std::is_same_v<T, float>) {
        return JsonTree::FromFloat(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return JsonTree::FromDouble(value);
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(std::is_same_v<std::underlying_type_t<T>, int>, "Enumerations are stored as 32-bit integers");
        return ToJson(static_cast<int>(value), dialect);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return JsonTree(JsonTree::Custom{value});
    } else if constexpr (detail::JsonOptional<T>) {
        return value ? ToJson(*value, dialect) : JsonTree();
    } else if constexpr (detail::JsonList<T>) {
        JsonTree::Array elements;
        for (const auto& element : value)
            elements.push_back(ToJson(element, dialect));
        return elements;
    } else if constexpr (detail::JsonMap<T>) {
        JsonTree::Object members;
        for (const auto& [key, member] : value)
            members.emplace_back(detail::WriteKey(key, dialect), ToJson(member, dialect));
        return members;
    } else {
        return detail::WriteRecord(value, dialect);
    }
}

template <class T>
T FromJson(const JsonTree& json, JsonDialect dialect)
{
    // A text or a collection has no absent state: null stands for the empty one.
    if constexpr (std::is_same_v<T, std::string> || detail::JsonOptional<T> || detail::JsonList<T> ||
                  detail::JsonMap<T>) {
        if (json.IsNull())
            return T();
    }

    if constexpr (std::is_same_v<T, JsonTree>) {
        return json;
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        return json.As<T>();
    } else if constexpr (std::is_same_v<T, char>) {
        return json.As<std::string>()[0];
    } else if constexpr (std::is_arithmetic_v<T>) {
        return detail::ReadNumber<T>(json.As<JsonTree::Number>().text, dialect == JsonDialect::Standard);
    } else if constexpr (NamedEnum<T>) {
        return static_cast<T>(detail::ReadEnum(json, &EnumTable::Of<T>(), dialect));
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(detail::ReadEnum(json, nullptr, dialect));
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return detail::ReadDateTime(json);
    } else if constexpr (detail::JsonOptional<T>) {
        return FromJson<typename T::value_type>(json, dialect);
    } else if constexpr (detail::JsonList<T>) {
        T list;
        for (const JsonTree& element : json.As<JsonTree::Array>())
            list.push_back(FromJson<typename T::value_type>(element, dialect));
        return list;
    } else if constexpr (detail::JsonMap<T>) {
        T map;
        for (const auto& [key, member] : json.As<JsonTree::Object>())
            map.insert_or_assign(detail::ReadKey<typename T::key_type>(key, dialect),
                                 FromJson<typename T::mapped_type>(member, dialect));
        return map;
    } else {
        return detail::ReadRecord<T>(json, dialect);
    }
}

} // namespace framework::core
