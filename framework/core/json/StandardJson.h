#pragma once

#include "framework/core/json/JsonMapping.h"

namespace framework::core {

/// Strict, compact JSON through the JSON library: the form in which objects are stored in the preferences.
class StandardJson {
public:
    static std::string Write(const JsonTree& value);
    /// Text that is not strict JSON is a `FormatError`.
    static JsonTree Parse(std::string_view text);

    template <class T>
    static std::string Serialize(const T& value)
    {
        return Write(ToJson(value, JsonDialect::Standard));
    }

    /// Nothing for the text `null`. Throws when the text is malformed or does not describe a T.
    template <class T>
    static std::optional<T> Deserialize(std::string_view text)
    {
        return FromJson<std::optional<T>>(Parse(text), JsonDialect::Standard);
    }
};

} // namespace framework::core
