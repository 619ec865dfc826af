#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/tween/Tween.h"

namespace platform {

class Transform;

/// How a rotation gets to its Euler angles.
enum class Turn {
    Shortest,
    /// Through every degree between the present angles and the new ones, so (0, 0, 720) is two turns.
    Beyond360
};

struct ShakeSetup {
    float duration = 0.5f;
    /// The largest offset.
    float strength = 1;
    /// Swings a second.
    int vibrato = 10;
    /// How many degrees a swing may stray from straight back.
    float randomness = 90;
    bool snapsToWholeUnits = false;
    bool fadesOut = true;
};

/// Makes, finds and runs tweens. Each has an owner, which is also its id until `WithId` says otherwise. A tween ends
/// silently when its owner or the object it animates is gone, so its callbacks may capture the owner.
///
///     Tweens::Kill(this);
///     Tweens::Scale(this, GetTransform(), 1, 0.3f).Eased(Ease::OutBack).Delayed(0.1f).OnComplete([this] { ... });
///     Tweens::Sequence(this).Append(Tweens::Move(...)).Join(Tweens::Fade(...)).Wait(1).Call(callback).Unscaled();
///
/// A duration of zero or less completes at the next update, never inside the call.
class Tweens {
public:
    using Owner = const Trackable*;

    /// Any value: `get` is read when the tween starts.
    static Tween Float(Owner owner, std::function<float()> get, std::function<void(float)> set, float to,
                       float duration);
    static Tween Float(Owner owner, float from, float to, float duration, std::function<void(float)> set);
    /// Rounds to the nearest whole number.
    static Tween Int(Owner owner, std::function<int()> get, std::function<void(int)> set, int to, float duration);
    static Tween Vector(Owner owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration);
    static Tween Tint(Owner owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
                      float duration);

    /// A float property of `target`: `Tweens::Property(this, *slider, &Slider::Value, &Slider::SetValue, 1, 0.5f)`.
    template <class T, class Getter, class Setter>
    static Tween Property(Owner owner, T& target, Getter get, Setter set, float to, float duration)
    {
        const auto read = [&target, get] { return (target.*get)(); };
        const auto write = [&target, set](float value) { (target.*set)(value); };
        return Animating(target, Float(owner, read, write, to, duration));
    }
    /// The alpha of anything with `Alpha` and `SetAlpha`.
    template <class T>
    static Tween Fade(Owner owner, T& target, float alpha, float duration)
    {
        return Property(owner, target, &T::Alpha, &T::SetAlpha, alpha, duration);
    }
    /// Moves a 2D body, in the physics steps.
    template <class Body>
    static Tween MoveBody(Owner owner, Body& body, Vec2 to, float duration)
    {
        const auto read = [&body] { return Vec3(body.Position(), 0); };
        const auto write = [&body](Vec3 value) { body.MovePosition(Vec2(value)); };
        return Animating(body, Vector(owner, read, write, Vec3(to, 0), duration)).InFixedSteps();
    }

    static Tween Move(Owner owner, Transform& transform, Vec3 worldPosition, float duration);
    static Tween MoveLocal(Owner owner, Transform& transform, Vec3 localPosition, float duration);
    static Tween Scale(Owner owner, Transform& transform, Vec3 scale, float duration);
    static Tween Scale(Owner owner, Transform& transform, float uniformScale, float duration);
    /// One axis of the local scale (0 is x), leaving the others to other tweens.
    static Tween ScaleAxis(Owner owner, Transform& transform, int axis, float scale, float duration);
    static Tween Rotate(Owner owner, Transform& transform, Quat worldRotation, float duration);
    static Tween Rotate(Owner owner, Transform& transform, Vec3 degrees, float duration, Turn turn = Turn::Shortest);
    static Tween RotateLocal(Owner owner, Transform& transform, Vec3 degrees, float duration,
                             Turn turn = Turn::Shortest);
    /// Shakes the local position in x and y, and ends where it began.
    static Tween Shake(Owner owner, Transform& transform, const ShakeSetup& shake);

    static platform::Sequence Sequence(Owner owner);
    /// Calls back after `seconds` of unscaled time (`.Unscaled(false)` for game time). Completing it drops the call.
    static Tween After(Owner owner, float seconds, TweenCallback callback);

    /// Ends the tweens with that id where they stand. Safe inside any callback.
    static void Kill(const Trackable* id);
    /// Kills with completion: jumps them to their ends and runs their callbacks, nested ones too, at once. A tween
    /// that such a callback starts is left running. An endless tween just ends.
    static void Complete(const Trackable* id);
    static void KillByTarget(const Trackable* target);
    static void CompleteByTarget(const Trackable* target);
    static bool IsRunning(const Trackable* id);
    static int RunningCount();

private:
    friend class Engine;

    static void Update();
    static void FixedUpdate();
    static void KillAll();

    static Tween Start(std::shared_ptr<detail::TweenNode> node);
    /// Makes `subject` the target of the tween and ties the tween's life to it.
    static Tween Animating(const Trackable& subject, Tween tween);
};

} // namespace platform
