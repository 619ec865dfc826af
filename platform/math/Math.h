#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

// Space is left-handed: x right, y up, z away from the camera. Angles are in degrees. For the plain operations use
// GLM (`glm::length`, `glm::dot`, `glm::distance`); those here are safe for degenerate input.
namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// Accepts min > max: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max)
{
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value)
{
    return Clamp(value, 0, 1);
}
/// The sign of 0 is +1.
constexpr float Sign(float value)
{
    return value >= 0 ? 1.0f : -1.0f;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t)
{
    return from + (to - from) * t;
}
/// `t` is clamped to [0, 1].
template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, in [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Equal but for rounding error.
bool Approximately(float a, float b);
/// Halves go to the even neighbour.
int RoundToInt(float value);
/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

float MoveTowards(float from, float to, float maxDistance);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

/// A vector too short to have a direction gives zero.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
/// The unsigned angle between two directions; 0 when either is zero.
float Angle(Vec2 from, Vec2 to);
float Angle(Vec3 from, Vec3 to);
/// Counter-clockwise is positive.
float SignedAngle(Vec2 from, Vec2 to);
Vec2 Rotated(Vec2 vector, float degrees);
/// Turns the direction and interpolates the length; `t` is clamped.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z to `forward`; a zero direction gives the identity.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// By the shortest way; `t` is clamped.
Quat Slerp(Quat from, Quat to, float t);
float Angle(Quat from, Quat to);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Scales, then rotates, then translates.
Mat4 Trs(Vec3 position, Quat rotation, Vec3 scale);

} // namespace platform
