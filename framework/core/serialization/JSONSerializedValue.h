#pragma once

#include "framework/core/json/Json.h"
#include "platform/core/TypeName.h"

#include <map>

namespace framework::core {

/// A value of any JSON-mapped type, stored as its text beside the name of its type.
class JSONSerializedValue {
public:
    /// Lets stored values of this type load. Setting a value registers its type too.
    template <class T>
    static void RegisterType()
    {
        Register(FullTypeName(typeid(T)), CodecOf<T>());
    }

    /// Empty when nothing has been set or loaded.
    const std::any& Value() const { return value_; }

    /// Changes made through the pointer are stored by the next `OnBeforeSerialize`. Null unless the value is a T.
    template <class T>
    T* ValueAs()
    {
        return std::any_cast<T>(&value_);
    }

    template <class T>
    void SetValue(T value)
    {
        RegisterType<T>();
        value_ = std::move(value);
        OnBeforeSerialize();
    }

    /// Brings `json` and `type` in line with the value.
    void OnBeforeSerialize();
    /// Reads the value from `json`, as a `JsonTree` when `type` is empty or unknown. Null is a `FormatError`.
    void OnAfterDeserialize();

    std::string json;
    std::string type;

private:
    struct Codec {
        JsonTree (*write)(const std::any& value);
        std::any (*read)(const JsonTree& tree);
    };

    template <class T>
    static Codec CodecOf()
    {
        return {[](const std::any& value) { return ToJson(std::any_cast<const T&>(value), JsonDialect::Extended); },
                [](const JsonTree& tree) { return std::any(FromJson<T>(tree, JsonDialect::Extended)); }};
    }

    static std::map<std::string, Codec>& Codecs();
    static void Register(const std::string& typeName, Codec codec) { Codecs().emplace(typeName, codec); }
    static Codec FindCodec(const std::string& typeName);

    std::any value_;
};

} // namespace framework::core
