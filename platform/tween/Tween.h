#pragma once

#include "platform/core/Callback.h"
#include "platform/tween/Ease.h"

#include <functional>
#include <memory>

namespace platform {

namespace detail {
class TweenNode;
}

/// What a repeating tween does at the end of a pass: starts over, runs back, or goes on from where it arrived.
NAMED_ENUM(LoopType, Restart = 0, Yoyo = 1, Incremental = 2);

/// An id for one kind of tween, where the owner alone is too coarse: `Tweens::Kill(&fadeId_)`.
struct TweenId : Trackable {};

/// A lambda, a `Callback` or `{this, &X::Method}`. It is bound to the owner of the tween that it is given to.
class TweenCallback {
public:
    TweenCallback() = default;
    TweenCallback(std::nullptr_t) {}
    template <class F>
    requires(std::is_invocable_v<F&> && !std::is_same_v<F, TweenCallback>) TweenCallback(F function)
        : function_(std::move(function))
    {}
    template <class Owner, class F>
    TweenCallback(Owner* owner, F methodOrLambda) : function_(Callback<>(owner, std::move(methodOrLambda)))
    {}

private:
    friend class detail::TweenNode;
    std::function<void()> function_;
};

/// A handle to one tween or sequence, made by `Tweens`. The tween starts by itself at the next update, whether or not
/// the handle is kept; once it has ended, the handle does nothing. Set it up in the frame it was made in.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    /// The default is `Ease::OutQuad`, and for a sequence `Ease::Linear`.
    Tween Eased(Ease ease) const;
    /// The curve is read over [0, 1] and may overshoot. An empty one is linear.
    Tween Eased(Curve curve) const;
    /// Waits before it starts. The start value is read when the wait ends.
    Tween Delayed(float seconds) const;
    /// `passes` counts the first one too. An endless tween never completes.
    Tween Looped(int passes = kForever, LoopType type = LoopType::Restart) const;
    /// Keeps running at time scale 0. A sequence decides this for everything in it.
    Tween Unscaled(bool isUnscaled = true) const;
    /// Advances with the physics steps, as does any sequence that holds it.
    Tween InFixedSteps() const;
    /// The key for `Tweens::Kill` and `Tweens::Complete`; the owner until this is called.
    Tween WithId(const Trackable* id) const;
    /// The key for `Tweens::KillByTarget`: the animated transform or object until this is called.
    Tween WithTarget(const Trackable* target) const;

    /// When the delay has ended.
    Tween OnStart(TweenCallback callback) const;
    /// After each new value.
    Tween OnUpdate(TweenCallback callback) const;
    Tween OnComplete(TweenCallback callback) const;

    /// Until it completes, is killed or loses its owner.
    bool IsRunning() const;
    /// Seconds from its making to its end, delay and loops included; infinite when endless.
    float TotalDuration() const;
    /// Ends it where it stands, without callbacks.
    void Kill() const;
    /// Jumps to the end and runs the callbacks, at once.
    void Complete() const;

protected:
    friend class Sequence;
    friend class Tweens;
    explicit Tween(std::weak_ptr<detail::TweenNode> node) : node_(std::move(node)) {}

    std::weak_ptr<detail::TweenNode> node_;
};

/// Tweens, pauses and calls on one timeline. What is put into it stops being a tween of its own: its id no longer
/// finds it. Add the steps first, then chain the settings of `Tween`.
class Sequence : public Tween {
public:
    Sequence() = default;

    /// Starts when everything before it has ended.
    Sequence Append(const Tween& tween) const;
    /// Starts together with the last appended step.
    Sequence Join(const Tween& tween) const;
    Sequence Wait(float seconds) const;
    Sequence Call(TweenCallback callback) const;

private:
    friend class Tweens;
    explicit Sequence(std::weak_ptr<detail::TweenNode> node) : Tween(std::move(node)) {}

    Sequence Add(const Tween& tween, bool isJoined) const;
};

} // namespace platform
