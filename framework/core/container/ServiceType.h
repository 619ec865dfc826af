#pragma once

#include "platform/core/Trackable.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace framework::core {

class ServiceObject;
struct ConstructorInfo;

/// Asking for this type yields every implementation bound to `T`, in binding order.
template <class T>
using ServiceList = std::vector<std::shared_ptr<T>>;

/// What the container knows about a type at run time. There is one record per type.
struct ServiceTypeInfo {
    const std::type_info& id;
    /// Throws the address as a pointer to this type.
    void (*throwPointer)(void* address);
    /// Catches what another type's `throwPointer` throws: its base of this type, or nothing when it has none.
    std::optional<void*> (*catchPointer)(void (*throwPointer)(void*), void* address);
    bool isInstantiable;
    /// Set only on the record of `ServiceType::Constructible`.
    std::vector<ConstructorInfo> (*constructors)();
    /// Set only for a `ServiceList`.
    const ServiceTypeInfo* element;
    ServiceObject (*makeList)(const std::vector<ServiceObject>& elements);
};

/// The run-time identity of an abstraction or an implementation. A default-made one is unset.
class ServiceType {
public:
    ServiceType() = default;

    template <class T>
    static ServiceType Of();

    /// The same identity as `Of<T>`, together with T's constructors (see ServiceConstructors.h).
    template <class T>
    static ServiceType Constructible();

    explicit operator bool() const { return info_ != nullptr; }
    bool operator==(const ServiceType& other) const;
    std::type_index Key() const { return info_->id; }

    std::string DisplayName() const;
    std::string FullName() const;

    /// Whether `other` is this type or derives from it.
    bool IsAssignableFrom(ServiceType other) const;
    bool IsInstantiable() const { return info_->isInstantiable; }
    std::vector<ConstructorInfo> Constructors() const;

    /// The element type of a `ServiceList`; unset for any other type.
    ServiceType ElementType() const { return ServiceType(info_->element); }
    ServiceObject MakeList(const std::vector<ServiceObject>& elements) const;

private:
    friend class ServiceObject;

    explicit ServiceType(const ServiceTypeInfo* info) : info_(info) {}

    const ServiceTypeInfo* info_ = nullptr;
};

/// An object of any type, as the container holds it. It can be viewed as the type it was handed over as, or any of
/// that type's bases.
class ServiceObject {
public:
    ServiceObject() = default;

    template <class T>
    ServiceObject(std::shared_ptr<T> object) : ServiceObject(ServiceType::Of<T>(), std::move(object), {})
    {}

    /// Refers to an object that something else owns. A `Trackable` reads as empty once it is destroyed.
    template <class T>
    static ServiceObject Borrowed(T& object)
    {
        platform::Lifetime life;
        if constexpr (std::is_base_of_v<platform::Trackable, T>)
            life = platform::LifetimeOf(object);
        return {ServiceType::Of<T>(), std::shared_ptr<void>(std::shared_ptr<void>(), &object), std::move(life)};
    }

    explicit operator bool() const;
    /// Whether it was given an object, alive or not.
    bool IsSet() const { return state_ != nullptr; }
    /// The very same object, or both empty.
    bool operator==(const ServiceObject& other) const;
    ServiceType Type() const;

    /// Null when there is no object or it is not a T.
    template <class T>
    std::shared_ptr<T> As() const
    {
        return std::static_pointer_cast<T>(As(ServiceType::Of<T>()));
    }

    /// Null when there is no object; an object that is not a T is an `InvalidCastError`.
    template <class T>
    std::shared_ptr<T> Cast() const
    {
        return std::static_pointer_cast<T>(Cast(ServiceType::Of<T>()));
    }

    std::shared_ptr<void> As(ServiceType type) const;
    std::shared_ptr<void> Cast(ServiceType type) const;

private:
    struct State;

    ServiceObject(ServiceType type, std::shared_ptr<void> object, platform::Lifetime life);

    std::shared_ptr<State> state_;
};

/// One public constructor of an implementation type.
struct ConstructorInfo {
    std::vector<ServiceType> parameterTypes;
    ServiceObject (*invoke)(std::span<const ServiceObject> arguments);
};

namespace detail {

// A handler for `Base*` catches a thrown `Derived*`. That is the language's only way to convert between two types
// that are never named in the same place; `ServiceObject` keeps each answer, so it is paid for once.
template <class T>
void ThrowPointer(void* address)
{
    throw static_cast<T*>(address);
}

template <class T>
std::optional<void*> CatchPointer(void (*throwPointer)(void*), void* address)
{
    try {
        throwPointer(address);
    } catch (T* base) {
        return base;
    } catch (...) {
    }
    return std::nullopt;
}

template <class T>
constexpr ServiceTypeInfo DescribeType(std::vector<ConstructorInfo> (*constructors)() = nullptr)
{
    return {typeid(T),    &ThrowPointer<T>, &CatchPointer<T>, std::is_class_v<T> && !std::is_abstract_v<T>,
            constructors, nullptr,          nullptr};
}

template <class T>
inline constexpr ServiceTypeInfo kServiceTypeInfo = DescribeType<T>();

template <class T>
ServiceObject MakeServiceList(const std::vector<ServiceObject>& elements)
{
    auto list = std::make_shared<ServiceList<T>>();
    for (const ServiceObject& element : elements)
        list->push_back(element.Cast<T>());
    return list;
}

template <class T>
constexpr ServiceTypeInfo DescribeList()
{
    ServiceTypeInfo info = DescribeType<ServiceList<T>>();
    info.element = &kServiceTypeInfo<T>;
    info.makeList = &MakeServiceList<T>;
    return info;
}

template <class T>
inline constexpr ServiceTypeInfo kServiceTypeInfo<ServiceList<T>> = DescribeList<T>();

} // namespace detail

template <class T>
ServiceType ServiceType::Of()
{
    return ServiceType(&detail::kServiceTypeInfo<T>);
}

} // namespace framework::core
