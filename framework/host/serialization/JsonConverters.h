#pragma once

#include "framework/core/json/JsonMapping.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"

namespace framework::host {

/// Gives some types another JSON form than the list of their members.
class JsonConverter {
public:
    virtual ~JsonConverter() = default;

    virtual bool CanConvert(std::type_index type) const = 0;
    /// An empty value is written as null.
    virtual JsonTree WriteJson(const std::any& value) const = 0;
    virtual std::any ReadJson(const JsonTree& json, std::type_index objectType) const = 0;
};

/// Both kinds of colour as `{"a", "r", "g", "b"}`, each channel in 0..1. Null reads as all zero.
class ColorConverter final : public JsonConverter {
public:
    bool CanConvert(std::type_index type) const override { return type == typeid(Color) || type == typeid(Color32); }
    JsonTree WriteJson(const std::any& value) const override;
    std::any ReadJson(const JsonTree& json, std::type_index objectType) const override;
};

/// Vectors as `{"x", "y", "z", "w"}`, as far as they go. Null reads as zero.
class VectorConverter final : public JsonConverter {
public:
    VectorConverter() = default;
    VectorConverter(bool enableVector2, bool enableVector3, bool enableVector4)
        : EnableVector2(enableVector2), EnableVector3(enableVector3), EnableVector4(enableVector4)
    {}

    bool EnableVector2 = true;
    bool EnableVector3 = true;
    bool EnableVector4 = true;

    bool CanConvert(std::type_index type) const override;
    JsonTree WriteJson(const std::any& value) const override;
    std::any ReadJson(const JsonTree& json, std::type_index objectType) const override;

    static JsonTree WriteVector(float x, float y, std::optional<float> z = {}, std::optional<float> w = {});
};

/// How a serializer maps values. A member that is read always replaces what the constructor put there.
struct JsonSerializerSettings {
    /// The first that accepts a type is used.
    std::vector<std::shared_ptr<const JsonConverter>> converters;
};

/// While it lives, the JSON mapping on this thread converts with these settings.
class JsonConverterScope {
public:
    explicit JsonConverterScope(const JsonSerializerSettings& settings);
    ~JsonConverterScope();
    JsonConverterScope(const JsonConverterScope&) = delete;
    JsonConverterScope& operator=(const JsonConverterScope&) = delete;

    /// A type that no converter of the innermost scope accepts is a `NotSupportedError`.
    static JsonTree Write(const std::any& value);
    static std::any Read(const JsonTree& json, std::type_index type);

private:
    const JsonSerializerSettings* outer_;
};

} // namespace framework::host

/// Lets fields of `Type` be mapped, through a converter. Use it outside any namespace.
#define JSON_THROUGH_CONVERTER(Type)                                                                                   \
    template <>                                                                                                        \
    inline framework::core::JsonTree framework::core::ToJson(const Type& value, JsonDialect)                           \
    {                                                                                                                  \
        return host::JsonConverterScope::Write(value);                                                                 \
    }                                                                                                                  \
    template <>                                                                                                        \
    inline Type framework::core::FromJson(const JsonTree& json, JsonDialect)                                           \
    {                                                                                                                  \
        return std::any_cast<Type>(host::JsonConverterScope::Read(json, typeid(Type)));                                \
    }                                                                                                                  \
    static_assert(true)

JSON_THROUGH_CONVERTER(platform::Color);
JSON_THROUGH_CONVERTER(platform::Color32);
JSON_THROUGH_CONVERTER(platform::Vec2);
JSON_THROUGH_CONVERTER(platform::Vec3);
JSON_THROUGH_CONVERTER(platform::Vec4);
