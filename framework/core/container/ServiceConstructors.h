#pragma once

#include "framework/core/container/ServiceType.h"

namespace framework::core {

/// One constructor that the container may call. A parameter is a `std::shared_ptr<Abstraction>`, a
/// `ServiceList<Abstraction>` or a plain value.
template <class... Parameters>
struct Constructor {};

/// A class offers its constructors for injection with
/// `using Constructors = ServiceConstructors<Constructor<std::shared_ptr<IClock>>, Constructor<>>;`.
/// One that declares nothing offers its default constructor, if it has a public one.
template <class... Constructors>
struct ServiceConstructors {};

namespace detail {

template <class T>
struct InjectedParameter {
    using Service = T;
    static T From(const ServiceObject& argument) { return argument ? *argument.Cast<T>() : T(); }
};

template <class T>
struct InjectedParameter<std::shared_ptr<T>> {
    using Service = T;
    static std::shared_ptr<T> From(const ServiceObject& argument) { return argument.Cast<T>(); }
};

template <class T, class... Parameters, std::size_t... Index>
ServiceObject Construct([[maybe_unused]] std::span<const ServiceObject> arguments, std::index_sequence<Index...>)
{
    return std::make_shared<T>(InjectedParameter<Parameters>::From(arguments[Index])...);
}

template <class T, class... Parameters>
ConstructorInfo DescribeConstructor(Constructor<Parameters...>)
{
    return {{ServiceType::Of<typename InjectedParameter<Parameters>::Service>()...},
            [](std::span<const ServiceObject> arguments) {
                return Construct<T, Parameters...>(arguments, std::index_sequence_for<Parameters...>());
            }};
}

template <class T, class... Constructors>
std::vector<ConstructorInfo> DescribeConstructors(ServiceConstructors<Constructors...>)
{
    return {DescribeConstructor<T>(Constructors())...};
}

template <class T>
std::vector<ConstructorInfo> ConstructorsOf()
{
    if constexpr (requires { typename T::Constructors; })
        return DescribeConstructors<T>(typename T::Constructors());
    else if constexpr (std::is_default_constructible_v<T>)
        return {DescribeConstructor<T>(Constructor<>())};
    else
        return {};
}

template <class T>
inline constexpr ServiceTypeInfo kConstructibleTypeInfo = DescribeType<T>(&ConstructorsOf<T>);

} // namespace detail

template <class T>
ServiceType ServiceType::Constructible()
{
    return ServiceType(&detail::kConstructibleTypeInfo<T>);
}

} // namespace framework::core
