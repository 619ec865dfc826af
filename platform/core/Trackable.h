#pragma once

#include <atomic>
#include <memory>
#include <type_traits>

namespace platform {

/// Tells whether one particular object still lives. It may outlive the object and never matches another one.
/// A default-made lifetime belongs to nobody and never ends.
class Lifetime {
public:
    Lifetime() = default;

    bool HasEnded() const { return alive_ && !alive_->load(std::memory_order_acquire); }
    bool HasOwner() const { return alive_ != nullptr; }
    bool operator==(const Lifetime& other) const { return alive_ == other.alive_; }

private:
    friend class Trackable;
    std::shared_ptr<std::atomic<bool>> alive_;
};

/// Base of everything that can be the target of a `Ref` or the owner of a callback, tween or routine.
/// A copy is another object, with a lifetime of its own.
class Trackable {
public:
    Trackable();
    Trackable(const Trackable&);
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable();

    const Lifetime& Life() const { return life_; }
    bool IsAlive() const { return !life_.HasEnded(); }

protected:
    /// Empties every handle to this object ahead of its destructor.
    void EndLife();

private:
    Lifetime life_;
};

namespace detail {
[[noreturn]] void ThrowNotTrackable();
}

/// The lifetime of `object`, which is a `Trackable` or an interface of one.
template <class T>
const Lifetime& LifetimeOf(const T& object)
{
    if constexpr (std::is_base_of_v<Trackable, T>) {
        return static_cast<const Trackable&>(object).Life();
    } else {
        static_assert(std::is_abstract_v<T>, "An owner must derive from platform::Trackable");
        const auto* trackable = dynamic_cast<const Trackable*>(&object);
        if (!trackable)
            detail::ThrowNotTrackable();
        return trackable->Life();
    }
}

} // namespace platform
