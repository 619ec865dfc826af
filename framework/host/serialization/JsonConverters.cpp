#include "framework/host/serialization/JsonConverters.h"

#include "platform/core/TypeName.h"

namespace framework::host {

namespace {

thread_local const JsonSerializerSettings* activeSettings = nullptr;

const JsonConverter& ConverterOf(std::type_index type)
{
    if (activeSettings) {
        for (const auto& converter : activeSettings->converters) {
            if (converter->CanConvert(type))
                return *converter;
        }
    }
    throw NotSupportedError(fmt::format("The serializer's settings have no converter for '{}'.", FullTypeName(type)));
}

/// Every component of null is 0.
float ReadComponent(const JsonTree& json, const char* name)
{
    if (json.IsNull())
        return 0;
    const JsonTree* member = json.Find(name);
    if (!member)
        throw InvalidCastError(fmt::format("The JSON value has no member '{}'.", name));
    return FromJson<float>(*member, JsonDialect::Standard);
}

} // namespace

JsonTree ColorConverter::WriteJson(const std::any& value) const
{
    if (!value.has_value())
        return {};
    if (!CanConvert(value.type()))
        throw InvalidCastError(fmt::format("'{}' is not a colour.", FullTypeName(value.type())));
    const auto* bytes = std::any_cast<Color32>(&value);
    const Color color = bytes ? bytes->ToColor() : std::any_cast<Color>(value);
    return JsonTree::Object{{"a", JsonTree::FromFloat(color.a)},
                            {"r", JsonTree::FromFloat(color.r)},
                            {"g", JsonTree::FromFloat(color.g)},
                            {"b", JsonTree::FromFloat(color.b)}};
}

std::any ColorConverter::ReadJson(const JsonTree& json, std::type_index objectType) const
{
    const Color color{ReadComponent(json, "r"), ReadComponent(json, "g"), ReadComponent(json, "b"),
                      ReadComponent(json, "a")};
    if (objectType == typeid(Color32))
        return Color32::From(color);
    return color;
}

bool VectorConverter::CanConvert(std::type_index type) const
{
    return (EnableVector2 && type == typeid(Vec2)) || (EnableVector3 && type == typeid(Vec3)) ||
           (EnableVector4 && type == typeid(Vec4));
}

JsonTree VectorConverter::WriteJson(const std::any& value) const
{
    if (const auto* vector = std::any_cast<Vec2>(&value))
        return WriteVector(vector->x, vector->y);
    if (const auto* vector = std::any_cast<Vec3>(&value))
        return WriteVector(vector->x, vector->y, vector->z);
    if (const auto* vector = std::any_cast<Vec4>(&value))
        return WriteVector(vector->x, vector->y, vector->z, vector->w);
    return {};
}

std::any VectorConverter::ReadJson(const JsonTree& json, std::type_index objectType) const
{
    const Vec2 xy(ReadComponent(json, "x"), ReadComponent(json, "y"));
    if (objectType == typeid(Vec2))
        return xy;
    const Vec3 xyz(xy, ReadComponent(json, "z"));
    if (objectType == typeid(Vec3))
        return xyz;
    return Vec4(xyz, ReadComponent(json, "w"));
}

JsonTree VectorConverter::WriteVector(float x, float y, std::optional<float> z, std::optional<float> w)
{
    JsonTree::Object members{{"x", JsonTree::FromFloat(x)}, {"y", JsonTree::FromFloat(y)}};
    if (z)
        members.emplace_back("z", JsonTree::FromFloat(*z));
    if (z && w)
        members.emplace_back("w", JsonTree::FromFloat(*w));
    return members;
}

JsonConverterScope::JsonConverterScope(const JsonSerializerSettings& settings)
    : outer_(std::exchange(activeSettings, &settings))
{}

JsonConverterScope::~JsonConverterScope()
{
    activeSettings = outer_;
}

JsonTree JsonConverterScope::Write(const std::any& value)
{
    return ConverterOf(value.type()).WriteJson(value);
}

std::any JsonConverterScope::Read(const JsonTree& json, std::type_index type)
{
    return ConverterOf(type).ReadJson(json, type);
}

} // namespace framework::host
