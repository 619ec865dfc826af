#pragma once

#include "platform/core/Trackable.h"

#include <array>
#include <cstring>
#include <functional>

namespace platform {

/// What makes two callbacks "the same": their owner, and their method or function.
/// A lambda equals only the copies of the callback it was given to.
class CallbackIdentity {
public:
    CallbackIdentity() = default;
    template <class Pointer>
    CallbackIdentity(const Lifetime& owner, Pointer code) : owner_(owner)
    {
        static_assert(sizeof code <= sizeof code_);
        std::memcpy(code_.data(), &code, sizeof code);
    }
    static CallbackIdentity Unique(const Lifetime& owner);

    const Lifetime& Owner() const { return owner_; }
    bool operator==(const CallbackIdentity&) const = default;

private:
    Lifetime owner_;
    std::array<std::uintptr_t, 2> code_{};
};

/// Marks a capturing lambda that needs no owner, because it holds only values and handles.
template <class F>
struct Unowned {
    explicit Unowned(F f) : function(std::move(f)) {}
    F function;
};

/// A function bound to an owner. Calling it does nothing when it is empty or its owner is gone.
///
///     {this, &Door::Open}      {this, [this] { Open(); }}      &FreeFunction      Unowned([ref] { ... })
///
/// A capturing lambda does not convert on its own: whoever stores one has to say how long it stays valid.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    requires std::is_convertible_v<F, void (*)(Args...)> Callback(F function)
        : function_(static_cast<void (*)(Args...)>(function)),
          identity_(Lifetime{}, static_cast<void (*)(Args...)>(function))
    {}

    template <class F>
    requires std::is_invocable_v<F&, Args...> Callback(Unowned<F> unowned)
        : function_(std::move(unowned.function)), identity_(CallbackIdentity::Unique({}))
    {}

    template <class Owner, class F>
    requires(!std::is_member_function_pointer_v<F> && std::is_invocable_v<F&, Args...>)
        Callback(const Owner* owner, F function)
        : function_(std::move(function)), identity_(CallbackIdentity::Unique(LifetimeOf(*owner)))
    {}

    template <class Owner, class Method>
    requires(std::is_member_function_pointer_v<Method>&& std::is_invocable_v<Method, Owner*, Args...>)
        Callback(Owner* owner, Method method)
        : function_([owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }),
          identity_(LifetimeOf(*owner), method)
    {}

    /// True when a call would run something.
    explicit operator bool() const { return function_ && !identity_.Owner().HasEnded(); }

    /// The function may reassign or destroy this callback while it runs.
    void operator()(Args... args) const
    {
        if (!*this)
            return;
        const auto running = function_;
        running(std::forward<Args>(args)...);
    }

    const CallbackIdentity& Identity() const { return identity_; }
    bool operator==(const Callback& other) const { return identity_ == other.identity_; }

private:
    std::function<void(Args...)> function_;
    CallbackIdentity identity_;
};

extern template class Callback<>;

} // namespace platform
