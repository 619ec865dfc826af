#pragma once

#include "framework/core/json/JSONCustomConverter.h"
#include "framework/core/json/JSONParser.h"
#include "framework/core/json/JSONSerializer.h"
#include "framework/core/json/JsonMapping.h"

namespace framework::core {

/// The framework's own typed JSON: a lenient reader, and a writer whose text it reads back. JsonMapping.h lists the
/// types it takes; `JsonTree` stands for any value.
class Json {
public:
    template <class T>
    static std::string Serialize(const T& value)
    {
        return JSONSerializer::Serialize(ToJson(value, JsonDialect::Extended));
    }

    /// Nothing when the text is null, blank or breaks off. An empty text is a `FormatError`; a value that is not a T
    /// is an `InvalidCastError`.
    template <class T>
    static std::optional<T> Deserialize(std::string_view text)
    {
        return FromJson<std::optional<T>>(JSONParser::Parse(text), JsonDialect::Extended);
    }

    /// Null when no converter goes by that name.
    static const JSONCustomConverter* FindConverter(std::string_view typeName);
    static const JSONCustomConverter& ConverterOf(std::type_index type);
};

/// The operations of `Json` under their other names.
class JsonConvert {
public:
    template <class T>
    static std::string SerializeObject(const T& value)
    {
        return Json::Serialize(value);
    }

    template <class T>
    static std::optional<T> DeserializeObject(std::string_view text)
    {
        return Json::Deserialize<T>(text);
    }
};

} // namespace framework::core
