#pragma once

#include "platform/core/Trackable.h"

#include <concepts>
#include <stdexcept>

namespace platform {

/// Thrown when an empty handle is dereferenced. The frame loop logs it and goes on.
struct EmptyRefError : std::logic_error {
    using std::logic_error::logic_error;
};

namespace detail {
[[noreturn]] void ThrowEmptyRef(const char* where);
}

/// A weak handle: reads as null once its target is destroyed, and never matches a later object at that address.
/// Anything kept beyond the current call is a `Ref`; arguments and results are plain pointers and references.
/// `T` may be an interface, and may be incomplete where the handle is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target)
    {
        if (target)
            life_ = LifetimeOf(*target);
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.Get()))
    {}

    T* Get() const { return life_.HasEnded() ? nullptr : target_; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        T* target = Get();
        if (!target)
            detail::ThrowEmptyRef(__PRETTY_FUNCTION__);
        return target;
    }

private:
    T* target_ = nullptr;
    Lifetime life_;
};

} // namespace platform
