#pragma once

#include "game/Vocabulary.h"
#include "platform/core/Callback.h"
#include "platform/core/DateTime.h"
#include "platform/math/Curve.h"
#include "platform/math/Math.h"
#include "platform/tasks/Routine.h"

#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace platform {
class Body3D;
class Camera;
class SceneObject;
} // namespace platform

namespace game::shell {

/// The game's toolbox: plane geometry, deferred calls, clock texts and scene conveniences.
struct CommonUtills {
    /// The mask of `ToTotalHHMMSS` that gives "30:05:04".
    static constexpr const char* kClockMask = "{0:D2}:{1:D2}:{2:D2}";

    /// The convex hull of at least two points, as indices, counter-clockwise from the leftmost one. Points that lie on
    /// an edge stay in it.
    static std::vector<int> GrahamIndexes(std::span<const Vec2> points);

    /// Ignores z. A point on a bottom edge is inside, one on a top edge outside.
    static bool IsPointInPolygon(std::span<const Vec3> dots, Vec2 dot);

    /// Into the box between two corners, given in any order.
    static Vec3 Clamp(Vec3 v, Vec3 min, Vec3 max);

    /// Nothing for lines that are skew or parallel.
    static std::optional<Vec3> LineLineIntersection(Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2, Vec3 lineVec2);

    /// Where `point` projects onto the line: 0 at `from`, 1 at `to`, not clamped.
    static float ClosestToLine(Vec3 point, Vec3 from, Vec3 to);

    /// By the trapezoid rule, over at least one step.
    static float IntegrateCurve(const Curve& curve, float startTime, float endTime, int steps);

    /// Sorts `length` elements in place; `comparer` is negative when its first argument belongs first.
    template <class T, class Comparer>
    static void SortArray(std::vector<T>& array, int fromIndex, int length, Comparer comparer)
    {
        if (length <= 0)
            return;
        if (fromIndex < 0 || length > std::ssize(array) - fromIndex)
            throw std::out_of_range("The range to sort lies outside the array.");
        const auto first = array.begin() + fromIndex;
        std::sort(first, first + length, [&](const T& a, const T& b) { return comparer(a, b) < 0; });
    }

    /// Routines for the caller to start.
    static Routine CallInEndOfFrame(Callback<> callback);
    static Routine CallAfterNextUpdate(Callback<> callback);

    /// Formats whole hours (days included), minutes and seconds; all three are 0 for a span that is not positive.
    static std::string ToTotalHHMMSS(TimeSpan timeSpan, std::string_view mask = kClockMask);

    /// The world point under a screen position at the depth of `object`. Without a camera, the main one is used.
    static Vec3 WorldTouchPositionOnObject(Vec2 screenPosition, const SceneObject& object, Camera* camera = nullptr);

    /// Moves a body, kinematic or not; ignores null.
    static void PositionizeRigidbody(Body3D* rigidbody, Vec3 position);

    static void SetObjectActive(SceneObject& object, bool active);
};

} // namespace game::shell
