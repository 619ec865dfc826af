/*
 * Inline helpers that mix Vec2 with Vec3, replace, negate, compare or clamp components, and scale
 * rectangles. Mixed-size overloads go through ToVector2, which drops z, or ToVector3, which sets
 * it to 0. The first argument usually fixes the size of the result.
 */
#pragma once

#include "framework/Vocabulary.h"
#include "platform/math/Geometry.h"
#include "platform/math/Math.h"

namespace framework::core {

/// Component-wise operations. Each returns a new vector.
namespace VectorExtension {

[[nodiscard]] inline Vec2 ToVector2(Vec3 v)
{
    return {v.x, v.y};
}

[[nodiscard]] inline Vec3 ToVector3(Vec2 v)
{
    return {v, 0};
}

// Keeps v.z, since the widened other adds 0 there.
[[nodiscard]] inline Vec3 Add(Vec3 v, Vec2 other)
{
    return v + ToVector3(other);
}

// The z of other has no effect on the result.
[[nodiscard]] inline Vec2 Add(Vec2 v, Vec3 other)
{
    return v + ToVector2(other);
}

// As in Add, v.z passes through unchanged.
[[nodiscard]] inline Vec3 Sub(Vec3 v, Vec2 other)
{
    return v - ToVector3(other);
}

[[nodiscard]] inline Vec2 Sub(Vec2 v, Vec3 other)
{
    return v - ToVector2(other);
}

[[nodiscard]] inline Vec3 Translate(Vec3 v, float deltaX, float deltaY, float deltaZ)
{
    return v + Vec3(deltaX, deltaY, deltaZ);
}

[[nodiscard]] inline Vec3 Translate(Vec3 v, Vec3 offset)
{
    return v + offset;
}

[[nodiscard]] inline Vec3 Translate(Vec3 v, Vec2 offset)
{
    return Add(v, offset);
}

[[nodiscard]] inline Vec2 Translate(Vec2 v, float deltaX, float deltaY)
{
    return v + Vec2(deltaX, deltaY);
}

[[nodiscard]] inline Vec2 Translate(Vec2 v, Vec2 offset)
{
    return v + offset;
}

// Unlike the two-delta overload this widens the result: v counts as lying at z = 0, so deltaZ
// becomes z itself. (1, 2) moved by (3, 4, 5) gives (4, 6, 5).
[[nodiscard]] inline Vec3 Translate(Vec2 v, float deltaX, float deltaY, float deltaZ)
{
    return {v.x + deltaX, v.y + deltaY, deltaZ};
}

[[nodiscard]] inline Vec3 SetX(Vec3 v, float value)
{
    return {value, v.y, v.z};
}

[[nodiscard]] inline Vec3 SetY(Vec3 v, float value)
{
    return {v.x, value, v.z};
}

[[nodiscard]] inline Vec3 SetZ(Vec3 v, float value)
{
    return {v.x, v.y, value};
}

[[nodiscard]] inline Vec2 SetX(Vec2 v, float value)
{
    return {value, v.y};
}

[[nodiscard]] inline Vec2 SetY(Vec2 v, float value)
{
    return {v.x, value};
}

[[nodiscard]] inline Vec3 FlipX(Vec3 v)
{
    return SetX(v, -v.x);
}

[[nodiscard]] inline Vec3 FlipY(Vec3 v)
{
    return SetY(v, -v.y);
}

[[nodiscard]] inline Vec3 FlipZ(Vec3 v)
{
    return SetZ(v, -v.z);
}

[[nodiscard]] inline Vec2 FlipX(Vec2 v)
{
    return SetX(v, -v.x);
}

[[nodiscard]] inline Vec2 FlipY(Vec2 v)
{
    return SetY(v, -v.y);
}

/// True when every component differs by strictly less than `epsilon`.
[[nodiscard]] inline bool CompareTo(Vec2 a, Vec2 b, float epsilon)
{
    // The comparison is strict, so an epsilon of 0 gives false even for equal vectors, as does a
    // NaN component.
    return std::abs(a.x - b.x) < epsilon && std::abs(a.y - b.y) < epsilon;
}

[[nodiscard]] inline bool CompareTo(Vec3 a, Vec3 b, float epsilon)
{
    return CompareTo(ToVector2(a), ToVector2(b), epsilon) && std::abs(a.z - b.z) < epsilon;
}

[[nodiscard]] inline Vec2 Clamp(Vec2 v, float a, float b)
{
    // The qualification is needed because the Clamp overloads of this namespace hide the scalar
    // one.
    return {platform::Clamp(v.x, a, b), platform::Clamp(v.y, a, b)};
}

[[nodiscard]] inline Vec3 Clamp(Vec3 v, float a, float b)
{
    return {Clamp(ToVector2(v), a, b), platform::Clamp(v.z, a, b)};
}

} // namespace VectorExtension

namespace RectExtension {

// Moves both corners along their lines from the pivot, which itself stays fixed. A rectangle from
// (0, 0) to (10, 10) scaled by 2 about (5, 5) runs from (-5, -5) to (15, 15). The interpolation
// must be unclamped for scales above 1; a scale of 0 collapses both corners onto the pivot.
[[nodiscard]] inline Rect ScaleSizeBy(const Rect& rect, float scale, Vec2 pivotPoint)
{
    return Rect::FromMinMax(LerpUnclamped(pivotPoint, rect.Min(), scale), LerpUnclamped(pivotPoint, rect.Max(), scale));
}

// The centre stays in place while the size changes.
[[nodiscard]] inline Rect ScaleSizeBy(const Rect& rect, float scale)
{
    return ScaleSizeBy(rect, scale, rect.Center());
}

} // namespace RectExtension

} // namespace framework::core
