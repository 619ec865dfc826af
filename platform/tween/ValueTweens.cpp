/*
 * Builds tweens from two nested functions held by a ValueNode: the outer one reads the present
 * value, and the inner one that it returns writes the value for a given progress, 0 at the start
 * and 1 at the end. Progress may pass either end, so values are extrapolated, except along a
 * shake's path. The makers for a Transform capture it by reference, so they hand their tween to
 * Animating, which ties its life to that transform.
 */
#include "platform/core/Random.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenNode.h"
#include "platform/tween/Tweens.h"

namespace platform {
namespace {

using detail::ValueNode;

template <class T>
std::shared_ptr<ValueNode> Interpolation(Tweens::Owner owner, std::function<T()> get, std::function<void(T)> set, T to,
                                         float duration)
{
    // `get` is called once, when the outer function runs. From 2 to 6, an amount of 0.25 sets 3
    // and 1.1 sets 6.4, while exactly 1 sets `to` itself, free of rounding error.
    return std::make_shared<ValueNode>(owner->Life(), duration, [get, set, to] {
        return [set, to, from = get()](float amount) { set(amount == 1 ? to : LerpUnclamped(from, to, amount)); };
    });
}

/// Unlike `Slerp`, goes on beyond both ends, as overshooting eases and incremental loops need.
Quat TurnPartWay(Quat from, Quat to, float amount)
{
    // A quaternion and its negative are the same rotation, and the one with w not below zero turns
    // by at most 180 degrees. A turn of 270 degrees has w = cos 135 = -0.71; negated, it is 90
    // degrees the other way.
    Quat change = glm::normalize(to * glm::conjugate(from));
    if (change.w < 0)
        change = -change;
    const Vec3 axis(change.x, change.y, change.z);
    // The sine of half the angle. Sine and w of 0.71 each give 2 * 45 = 90 degrees, so an amount
    // of 1.1 turns by 99. Near zero there is no axis to divide out, and both ends practically
    // coincide.
    const float sine = glm::length(axis);
    return sine < 1e-6f ? to : glm::angleAxis(2 * std::atan2(sine, change.w) * amount, axis / sine) * from;
}

/// The rotation of a transform in one of its two spaces.
struct RotationAccess {
    Quat (Transform::*get)() const;
    void (Transform::*set)(Quat);
};
constexpr RotationAccess kWorldRotation{&Transform::Rotation, &Transform::SetRotation};
constexpr RotationAccess kLocalRotation{&Transform::LocalRotation, &Transform::SetLocalRotation};

std::shared_ptr<ValueNode> ShortestTurn(Tweens::Owner owner, Transform& transform, RotationAccess access, Quat to,
                                        float duration)
{
    return std::make_shared<ValueNode>(owner->Life(), duration, [&transform, access, to] {
        return [&transform, access, to, from = (transform.*access.get)()](float amount) {
            (transform.*access.set)(TurnPartWay(from, to, amount));
        };
    });
}

std::shared_ptr<ValueNode> EulerTurn(Tweens::Owner owner, Transform& transform, RotationAccess access, Vec3 degrees,
                                     float duration, Turn turn)
{
    // Only the final orientation counts here, so 720 degrees is the same as 0.
    if (turn == Turn::Shortest)
        return ShortestTurn(owner, transform, access, FromEuler(degrees), duration);
    const auto read = [&transform, access] {
        // Rounding can turn 0 into 359.999, which would add a whole turn.
        const Vec3 angles = ToEuler((transform.*access.get)());
        // `step` gives 1 for each angle from 359.99 up and 0 below, so 359.999 becomes -0.001
        // while 350 stays.
        return angles - 360.0f * glm::step(359.99f, angles);
    };
    const auto write = [&transform, access](Vec3 angles) { (transform.*access.set)(FromEuler(angles)); };
    return Interpolation<Vec3>(owner, read, write, degrees, duration);
}

/// The offsets a shake swings through, from rest to rest.
std::vector<Vec2> ShakePath(const ShakeSetup& shake)
{
    static RandomGenerator random;
    // At least two swings, so that one offset lies between the two rests. With the default setup
    // 10 * 0.5 gives 5 swings: rest, four offsets of strength 1, 0.8, 0.6 and 0.4, and rest again.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(shake.vibrato) * shake.duration));
    std::vector<Vec2> path{Vec2(0)};
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 0; i + 1 < swings; ++i) {
        const float fade = shake.fadesOut ? 1 - static_cast<float>(i) / static_cast<float>(swings) : 1;
        path.push_back(Rotated({shake.strength * fade, 0}, angle));
        angle += 180 + random.Range(-shake.randomness, shake.randomness);
    }
    path.emplace_back(0);
    return path;
}

Vec2 PointOnPath(const std::vector<Vec2>& path, float amount)
{
    // Every leg takes an equal share of the progress. With six points, 0.5 gives position 2.5, the
    // middle of leg 2. At 1 the position is 5, and the cap keeps leg 4 with a remainder of 1,
    // which is the last point.
    const float position = Clamp01(amount) * static_cast<float>(path.size() - 1);
    const size_t leg = std::min(static_cast<size_t>(position), path.size() - 2);
    return Lerp(path[leg], path[leg + 1], EvaluateEase(Ease::InOutSine, position - static_cast<float>(leg)));
}

} // namespace

Tween Tweens::Float(Owner owner, std::function<float()> get, std::function<void(float)> set, float to, float duration)
{
    return Start(Interpolation(owner, std::move(get), std::move(set), to, duration));
}

Tween Tweens::Float(Owner owner, float from, float to, float duration, std::function<void(float)> set)
{
    const auto read = [from] { return from; };
    return Float(owner, read, std::move(set), to, duration);
}

Tween Tweens::Int(Owner owner, std::function<int()> get, std::function<void(int)> set, int to, float duration)
{
    return Start(std::make_shared<ValueNode>(owner->Life(), duration, [get, set, to] {
        // A double holds every 32-bit int exactly, which a float does not above 16777216, so the
        // end value comes out exact without a case of its own.
        return [set, to, from = static_cast<double>(get())](float amount) {
            set(static_cast<int>(std::lrint(from + (to - from) * amount)));
        };
    }));
}

Tween Tweens::Vector(Owner owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration)
{
    return Start(Interpolation(owner, std::move(get), std::move(set), to, duration));
}

Tween Tweens::Tint(Owner owner, std::function<Color()> get, std::function<void(Color)> set, Color to, float duration)
{
    return Start(Interpolation(owner, std::move(get), std::move(set), to, duration));
}

Tween Tweens::Move(Owner owner, Transform& transform, Vec3 worldPosition, float duration)
{
    const auto read = [&transform] { return transform.Position(); };
    const auto write = [&transform](Vec3 value) { transform.SetPosition(value); };
    return Animating(transform, Vector(owner, read, write, worldPosition, duration));
}

Tween Tweens::MoveLocal(Owner owner, Transform& transform, Vec3 localPosition, float duration)
{
    const auto read = [&transform] { return transform.LocalPosition(); };
    const auto write = [&transform](Vec3 value) { transform.SetLocalPosition(value); };
    return Animating(transform, Vector(owner, read, write, localPosition, duration));
}

Tween Tweens::Scale(Owner owner, Transform& transform, Vec3 scale, float duration)
{
    const auto read = [&transform] { return transform.LocalScale(); };
    const auto write = [&transform](Vec3 value) { transform.SetLocalScale(value); };
    return Animating(transform, Vector(owner, read, write, scale, duration));
}

Tween Tweens::Scale(Owner owner, Transform& transform, float uniformScale, float duration)
{
    return Scale(owner, transform, Vec3(uniformScale), duration);
}

Tween Tweens::ScaleAxis(Owner owner, Transform& transform, int axis, float scale, float duration)
{
    const auto read = [&transform, axis] { return transform.LocalScale()[axis]; };
    const auto write = [&transform, axis](float value) {
        // The scale is read again at each write, so changes made to the other axes meanwhile
        // survive.
        Vec3 scales = transform.LocalScale();
        scales[axis] = value;
        transform.SetLocalScale(scales);
    };
    return Animating(transform, Float(owner, read, write, scale, duration));
}

Tween Tweens::Rotate(Owner owner, Transform& transform, Quat worldRotation, float duration)
{
    return Animating(transform, Start(ShortestTurn(owner, transform, kWorldRotation, worldRotation, duration)));
}

Tween Tweens::Rotate(Owner owner, Transform& transform, Vec3 degrees, float duration, Turn turn)
{
    return Animating(transform, Start(EulerTurn(owner, transform, kWorldRotation, degrees, duration, turn)));
}

Tween Tweens::RotateLocal(Owner owner, Transform& transform, Vec3 degrees, float duration, Turn turn)
{
    return Animating(transform, Start(EulerTurn(owner, transform, kLocalRotation, degrees, duration, turn)));
}

Tween Tweens::Shake(Owner owner, Transform& transform, const ShakeSetup& shake)
{
    auto node = std::make_shared<ValueNode>(owner->Life(), shake.duration, [&transform, shake] {
        // The path and the resting position are fixed when the outer function runs. The path's
        // last offset is zero, which brings the transform back to `rest`.
        return [&transform, shake, path = ShakePath(shake), rest = transform.LocalPosition()](float amount) {
            const Vec2 offset = PointOnPath(path, amount);
            transform.SetLocalPosition(rest + Vec3(shake.snapsToWholeUnits ? glm::round(offset) : offset, 0));
        };
    });
    // PointOnPath already eases each leg; another ease over the whole would make the swings uneven
    // in length.
    return Animating(transform, Start(std::move(node))).Eased(Ease::Linear);
}

} // namespace platform
