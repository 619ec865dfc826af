/*
 * Keeps a parameter's value in one of seven typed cells, picked by its kind. SetParameterType
 * derives the kind from a C++ type, and both Value and SetValue reach the matching cell through
 * VisitCell. Changing the kind does not clear or convert the cells.
 */
#include "framework/core/serialization/SerializedValue.h"

#include "framework/core/Errors.h"
#include "platform/core/TypeName.h"

#include <map>

namespace framework::core {
namespace {

/// Calls `visit` with the cell that the parameter's kind uses, if it has one.
template <class Parameter, class Visitor>
void VisitCell(Parameter& parameter, Visitor visit)
{
    switch (parameter.parameterType) {
    case SerializedType::Boolean:
        return visit(parameter.boolValue);
    case SerializedType::Integer:
        return visit(parameter.intValue);
    case SerializedType::Float:
        return visit(parameter.floatValue);
    case SerializedType::String:
        return visit(parameter.stringValue);
    case SerializedType::ObjectReference:
        return visit(parameter.objectValue);
    case SerializedType::Vector2:
        return visit(parameter.vector2Value);
    case SerializedType::Vector3:
        return visit(parameter.vector3Value);
    // Kinds such as Rect, and the zero kind of a default-constructed parameter, end here without a
    // visit: Value then gives an empty result and SetValue changes nothing and does not throw.
    default:
        return;
    }
}

} // namespace

SerializedValue::SerializedValue(std::type_index type, std::string name) : parameterName(std::move(name))
{
    SetParameterType(type);
}

SerializedValue SerializedValue::Of(const std::any& value, std::string name)
{
    // An empty value reports the type void, which the type table lacks, so this throws a
    // KeyNotFoundError.
    SerializedValue parameter(value.type(), std::move(name));
    parameter.SetValue(value);
    return parameter;
}

void SerializedValue::SetParameterType(std::type_index type)
{
    static const std::map<std::type_index, SerializedType> typeDict = {
        {typeid(bool), SerializedType::Boolean},
        {typeid(int), SerializedType::Integer},
        {typeid(float), SerializedType::Float},
        {typeid(std::string), SerializedType::String},
        {typeid(Ref<Object>), SerializedType::ObjectReference},
        {typeid(Vec2), SerializedType::Vector2},
        {typeid(Vec3), SerializedType::Vector3}};
    const auto found = typeDict.find(type);
    if (found == typeDict.end())
        throw KeyNotFoundError("A parameter cannot be a " + FullTypeName(type) + ".");
    parameterType = found->second;
}

std::any SerializedValue::Value() const
{
    std::any value;
    VisitCell(*this, [&](const auto& cell) { value = cell; });
    return value;
}

void SerializedValue::SetValue(const std::any& value)
{
    // An empty value resets a string to "" or a reference to null; for the other kinds with a cell
    // it is an error.
    const bool mayBeAbsent =
        parameterType == SerializedType::String || parameterType == SerializedType::ObjectReference;
    VisitCell(*this, [&]<class Cell>(Cell& cell) {
        // The cast does not convert: a double given to a Float parameter ends in the
        // InvalidCastError.
        if (const Cell* given = std::any_cast<Cell>(&value))
            cell = *given;
        else if (mayBeAbsent && !value.has_value())
            cell = Cell();
        else
            throw InvalidCastError("'" + parameterName + "' is a " + EnumName(parameterType) + ".");
    });
}

} // namespace framework::core
