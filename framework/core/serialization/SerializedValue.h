#pragma once

#include "framework/Vocabulary.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

#include <any>
#include <typeindex>

namespace framework::core {

NAMED_ENUM(SerializedType, Boolean = 1, Integer, Float, String, ObjectReference, Vector2, Vector3, Vector4, Rect,
           AnimationCurve, Bounds, Gradient, Quaternion, Generic);

/// A named parameter holding a bool, int, float, `std::string`, `Ref<Object>`, `Vec2` or `Vec3`. Types must match
/// exactly: choosing another is a `KeyNotFoundError`, setting another an `InvalidCastError`.
struct SerializedValue {
    SerializedValue() = default;
    SerializedValue(std::type_index type, std::string name);
    static SerializedValue Of(const std::any& value, std::string name);

    void SetParameterType(std::type_index type);
    /// Empty for the kinds that have no cell here.
    std::any Value() const;
    void SetValue(const std::any& value);

    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    Ref<Object> objectValue;
    Vec2 vector2Value{0};
    Vec3 vector3Value{0};
    SerializedType parameterType{};
    std::string parameterName;
};

} // namespace framework::core
