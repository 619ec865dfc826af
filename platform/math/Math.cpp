/*
 * Vector, angle and rotation helpers that give a defined result where the plain formula would
 * divide by zero or leave the range of acos. Angles enter and leave in degrees and become radians
 * only where a trigonometric or GLM call needs them. The Vec2 forms of Normalized and Angle widen
 * to Vec3 and so share its thresholds. Matrices are indexed by column, then row, and the columns
 * of a rotation are the turned axes.
 */
#include "platform/math/Math.h"

#include "platform/math/Geometry.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

constexpr float kTinyLength = 1e-5f;

template <class V>
V MoveVectorTowards(V from, V to, float maxDistance)
{
    const float distance = glm::distance(from, to);
    // The test for 0 comes first, as a negative `maxDistance`, which steps away from `to`, would
    // otherwise divide by zero.
    return distance == 0 || distance <= maxDistance ? to : from + (to - from) * (maxDistance / distance);
}

Vec3 AnyPerpendicular(Vec3 direction)
{
    // The other vector must not be nearly parallel to `direction`, or the cross product would have
    // no length to normalise.
    return glm::normalize(glm::cross(direction, std::abs(direction.z) < 0.9f ? kForward : kUp));
}

} // namespace

bool Approximately(float a, float b)
{
    // The tolerance grows with the values: around 1000 it is 0.001. The tiny lower limit keeps 0
    // equal to 0, because the comparison is strict.
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(b - a) < std::max(tolerance, std::numeric_limits<float>::denorm_min() * 8);
}

int RoundToInt(float value)
{
    using Limits = std::numeric_limits<int>;
    // Clamped as a double, since a float cannot hold the largest int exactly and converting a
    // value out of range is undefined. NaN would pass through the clamp.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

float Repeat(float value, float length)
{
    const float wrapped = length > 0 ? value - std::floor(value / length) * length : 0;
    // Rounding can land on `length` itself: -1e-9 wrapped by 360 computes as 360 and has to become
    // 0.
    return wrapped < 0 || wrapped >= length ? 0 : wrapped;
}

float DeltaAngle(float from, float to)
{
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float MoveTowards(float from, float to, float maxDistance)
{
    return std::abs(to - from) <= maxDistance ? to : from + Sign(to - from) * maxDistance;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance)
{
    return MoveVectorTowards(from, to, maxDistance);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance)
{
    return MoveVectorTowards(from, to, maxDistance);
}

Vec2 Normalized(Vec2 vector)
{
    return Vec2(Normalized(Vec3(vector, 0)));
}

Vec3 Normalized(Vec3 vector)
{
    const float length = glm::length(vector);
    return length > kTinyLength ? vector / length : Vec3(0);
}

float Angle(Vec2 from, Vec2 to)
{
    return Angle(Vec3(from, 0), Vec3(to, 0));
}

float Angle(Vec3 from, Vec3 to)
{
    const float lengths = glm::length(from) * glm::length(to);
    // Rounding can push the cosine slightly past 1, where acos gives NaN.
    return lengths < 1e-15f ? 0 : std::acos(Clamp(glm::dot(from, to) / lengths, -1, 1)) * kRadToDeg;
}

float SignedAngle(Vec2 from, Vec2 to)
{
    // The sign is that of the 2D cross product; exactly opposite directions give +180.
    return Angle(from, to) * Sign(from.x * to.y - from.y * to.x);
}

Vec2 Rotated(Vec2 vector, float degrees)
{
    const float cos = std::cos(degrees * kDegToRad);
    const float sin = std::sin(degrees * kDegToRad);
    return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos};
}

Vec3 Slerp(Vec3 from, Vec3 to, float t)
{
    const Vec3 start = Normalized(from);
    const Vec3 end = Normalized(to);
    // A zero vector has no direction, and nearly equal ones have no dependable axis to turn about,
    // so these are interpolated in a straight line.
    if (start == Vec3(0) || end == Vec3(0) || glm::dot(start, end) > 0.99999f)
        return Lerp(from, to, t);
    const Vec3 axis = Normalized(glm::cross(start, end));
    // Opposite directions have a zero cross product, so any perpendicular axis serves for the half
    // turn.
    const Quat turn = AngleAxis(Angle(start, end) * Clamp01(t), axis == Vec3(0) ? AnyPerpendicular(start) : axis);
    return turn * start * Lerp(glm::length(from), glm::length(to), t);
}

Quat FromEuler(Vec3 degrees)
{
    const Vec3 radians = degrees * kDegToRad;
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation)
{
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sinX = Clamp(-m[2][1], -1, 1);
    Vec3 radians{std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])};
    // Looking straight up or down, y and z turn about the same axis.
    if (std::abs(sinX) > 0.999999f)
        radians = {Sign(sinX) * kPi / 2, std::atan2(-m[0][2], m[0][0]), 0};
    // Rounding noise just below 0 would otherwise wrap to almost 360.
    const auto degrees = [](float angle) { return std::abs(angle) < 1e-6f ? 0 : Repeat(angle * kRadToDeg, 360); };
    return {degrees(radians.x), degrees(radians.y), degrees(radians.z)};
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is parallel to the view. Looking nearly straight up or down, x stays as close to world
    // right as it can.
    if (x == Vec3(0))
        x = std::abs(z.y) > 0.999f ? glm::normalize(kRight - z * z.x) : AnyPerpendicular(z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t)
{
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float Angle(Quat from, Quat to)
{
    // The dot product is the cosine of half the angle. Its sign is dropped because a quaternion
    // and its negative are the same rotation.
    return 2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)) * kRadToDeg;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees)
{
    const float angle = Angle(from, to);
    // With 90 degrees to go and 30 allowed, a third of the way.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Trs(Vec3 position, Quat rotation, Vec3 scale)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const
{
    // With absolute entries the reach of each axis adds up: a unit cube turned 45 degrees about y
    // becomes about 1.41 wide in x and z. The matrix must be affine, as w is not divided out.
    const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return FromCenter(Vec3(matrix * Vec4(Center(), 1)), reach * Size());
}

} // namespace platform
