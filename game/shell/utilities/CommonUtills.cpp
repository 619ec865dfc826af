/*
 * Implements stateless helpers for plane and line geometry, curve integration, deferred callbacks,
 * clock texts and scene objects. The hull is built in two steps that share one turn test: points
 * are sorted around the leftmost one, then walked while right turns are dropped. The scene helpers
 * act on the objects passed in, and only the touch lookup may fall back on the game's main camera.
 */
#include "game/shell/utilities/CommonUtills.h"

#include "framework/core/Errors.h"
#include "game/level/camera/CameraManager.h"
#include "game/shell/managers/IGameManager.h"
#include "platform/physics3d/Body3D.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

#include <numeric>

namespace game::shell {
namespace {

/// Negative when `b` lies clockwise of `a`, seen from `origin`.
float Turn(Vec2 origin, Vec2 a, Vec2 b)
{
    // The z of a cross product: from (0,0), a = (1,0) and b = (0,1) give 1, a left turn. Points in
    // one line give 0.
    return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

/// The leftmost point, then the others counter-clockwise around it.
std::vector<int> SortAroundLeftmost(std::span<const Vec2> points)
{
    std::vector<int> order(points.size());
    std::iota(order.begin(), order.end(), 0);
    // Needs at least one point, which the caller has checked. Of several leftmost points the first
    // is taken.
    std::swap(order[0], order[std::ranges::min_element(points, {}, &Vec2::x) - points.begin()]);

    // Turning is no strict ordering for points that coincide with the origin, which rules out std::sort.
    for (size_t i = 1; i < order.size(); ++i)
        for (size_t j = i + 1; j < order.size(); ++j)
            if (Turn(points[order[0]], points[order[i]], points[order[j]]) < 0)
                std::swap(order[i], order[j]);
    return order;
}

/// Rewrites slots such as "{0:D2}", at least two digits, in the formatter's own syntax.
std::string ToFormatString(std::string_view mask)
{
    std::string format(mask);
    // Turns "{0:D2}" into "{0:02}" by overwriting the D. The slot number must be a single digit,
    // or the slot stays as it was.
    for (size_t slot = format.find('{'); slot != std::string::npos; slot = format.find('{', slot + 1))
        if (slot + 2 < format.size() && format.compare(slot + 2, 2, ":D") == 0)
            format[slot + 3] = '0';
    return format;
}

} // namespace

std::vector<int> CommonUtills::GrahamIndexes(std::span<const Vec2> points)
{
    if (points.size() < 2)
        throw std::out_of_range("A hull needs at least two points.");

    std::vector<int> hull;
    for (const int next : SortAroundLeftmost(points)) {
        // Drops the last corner while it would make a right turn. With (0,0), (4,0), (3,1), (4,4),
        // reaching the last point gives -4 at (3,1), which is removed, leaving indices 0, 1, 3.
        // Testing for below 0 keeps points on a straight edge.
        while (hull.size() >= 2 && Turn(points[hull[hull.size() - 2]], points[hull.back()], points[next]) < 0)
            hull.pop_back();
        hull.push_back(next);
    }
    return hull;
}

bool CommonUtills::IsPointInPolygon(std::span<const Vec3> dots, Vec2 dot)
{
    bool isInside = false;
    for (size_t i = 0; i < dots.size(); ++i) {
        const Vec3 to = dots[i];
        const Vec3 from = dots[(i + dots.size() - 1) % dots.size()];
        // Counts the edges crossed to the left of the point; an odd number means inside. Putting
        // equal heights on one side counts a shared corner once and skips level edges, which would
        // divide by zero below.
        const bool spansHeight = (to.y <= dot.y) != (from.y <= dot.y);
        if (spansHeight && (from.x - to.x) * (dot.y - to.y) / (from.y - to.y) + to.x < dot.x)
            isInside = !isInside;
    }
    return isInside;
}

Vec3 CommonUtills::Clamp(Vec3 v, Vec3 min, Vec3 max)
{
    // The corners are sorted per component first, because glm::clamp needs min not above max.
    return glm::clamp(v, glm::min(min, max), glm::max(min, max));
}

std::optional<Vec3> CommonUtills::LineLineIntersection(Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2, Vec3 lineVec2)
{
    constexpr float kTolerance = 0.0001f;
    const Vec3 offset = linePoint2 - linePoint1;
    const Vec3 normal = glm::cross(lineVec1, lineVec2);
    const float normalSquared = glm::dot(normal, normal);

    // Lines that meet share a plane, so the offset has no part along the normal. A normal near
    // zero means parallel lines and would spoil the division below.
    const bool areCoplanar = std::abs(glm::dot(offset, normal)) < kTolerance;
    if (!areCoplanar || normalSquared <= kTolerance)
        return std::nullopt;
    return linePoint1 + lineVec1 * (glm::dot(glm::cross(offset, lineVec2), normal) / normalSquared);
}

float CommonUtills::ClosestToLine(Vec3 point, Vec3 from, Vec3 to)
{
    const Vec3 line = to - from;
    return glm::dot(line, point - from) / glm::dot(line, line);
}

float CommonUtills::IntegrateCurve(const Curve& curve, float startTime, float endTime, int steps)
{
    const float step = (endTime - startTime) / steps;
    // The two ends count half and inner samples fully. Values 0, 1, 4 at times 0, 1, 2 give 2 + 1
    // = 3.
    float sum = (curve.Evaluate(startTime) + curve.Evaluate(endTime)) / 2;
    for (int i = 1; i < steps; ++i)
        sum += curve.Evaluate(startTime + step * i);
    return step * sum;
}

// The callback is taken by value so that the suspended routine holds its own copy.
Routine CommonUtills::CallInEndOfFrame(Callback<> callback)
{
    co_await EndOfFrame();
    callback();
}

Routine CommonUtills::CallAfterNextUpdate(Callback<> callback)
{
    co_await NextFrame();
    callback();
}

std::string CommonUtills::ToTotalHHMMSS(TimeSpan timeSpan, std::string_view mask)
{
    const TimeSpan span = std::max(timeSpan, TimeSpan());
    // Total hours, not the hour of the day: one day and six hours give 30.
    const std::int64_t hours = span.Ticks() / TimeSpan::kTicksPerHour;
    return fmt::format(fmt::runtime(ToFormatString(mask)), hours, span.Minutes(), span.Seconds());
}

Vec3 CommonUtills::WorldTouchPositionOnObject(Vec2 screenPosition, const SceneObject& object, Camera* camera)
{
    if (!camera)
        camera = Game().Camera()->MainCamera();
    if (!camera)
        throw InvalidOperationError("There is no camera to look through.");
    // Measured along world z only, whatever way the camera is turned.
    const float depth = object.GetTransform().Position().z - camera->GetTransform().Position().z;
    return camera->ScreenToWorldPoint(Vec3(screenPosition, depth));
}

void CommonUtills::PositionizeRigidbody(Body3D* rigidbody, Vec3 position)
{
    if (!rigidbody)
        return;
    // Remembered so that the body leaves in the mode it came in.
    const bool wasKinematic = rigidbody->IsKinematic();
    rigidbody->SetKinematic(false);
    rigidbody->SetPosition(position);
    rigidbody->SetKinematic(wasKinematic);
}

void CommonUtills::SetObjectActive(SceneObject& object, bool active)
{
    if (object.IsActiveSelf() != active)
        object.SetActive(active);
}

} // namespace game::shell
