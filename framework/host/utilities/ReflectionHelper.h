#pragma once

#include "framework/host/utilities/MemberTable.h"

#include <optional>

namespace framework::host {

/// Finds the members of a `MemberTable` by name: instance members when an object is given, static ones otherwise.
/// A missing member reads as nothing and ignores writes. A delegate must not outlive its object.
class ReflectionHelper {
public:
    static const ValueMemberInfo* GetPropertyInfo(const MemberTable* type, const MemberOwner& object,
                                                  std::string_view name);
    static const ValueMemberInfo* GetFieldInfo(const MemberTable* type, const MemberOwner& object,
                                               std::string_view name);

    /// A value of another type is an `InvalidCastError`.
    template <class T>
    static std::optional<T> GetPropertyValue(const MemberTable* type, const MemberOwner& object, std::string_view name)
    {
        return Read<T>(GetPropertyInfo(type, object, name), object);
    }

    template <class T>
    static std::optional<T> GetFieldValue(const MemberTable* type, const MemberOwner& object, std::string_view name)
    {
        return Read<T>(GetFieldInfo(type, object, name), object);
    }

    static void SetPropertyValue(const MemberTable* type, const MemberOwner& object, std::string_view name,
                                 const std::any& value);
    static void SetFieldValue(const MemberTable* type, const MemberOwner& object, std::string_view name,
                              const std::any& value);

    /// `Signature` must be the method's own. What cannot be bound gives an empty function or an `ArgumentError`.
    template <class Signature>
    static std::function<Signature> CreateDelegateToMethod(const MemberTable* objectType, std::string_view methodName,
                                                           BindingFlags bindingFlags, bool throwOnBindFailure,
                                                           const MemberOwner& objectInstance = {})
    {
        return As<Signature>(BindMethod(objectType, methodName, bindingFlags, objectInstance), throwOnBindFailure);
    }

    /// A static method as a `std::function` of its own signature; empty when there is none.
    static std::any CreateDelegateToMethod(const MemberTable* objectType, std::string_view methodName,
                                           BindingFlags bindingFlags)
    {
        return BindMethod(objectType, methodName, bindingFlags, {});
    }

    template <class Signature>
    static std::function<Signature> CreateDelegateToPropertyGet(const MemberTable* type, const MemberOwner& object,
                                                                std::string_view propertyName, bool throwOnBindFailure)
    {
        const ValueMemberInfo* property = GetPropertyInfo(type, object, propertyName);
        return As<Signature>(property ? property->bindGetter(object) : std::any(), throwOnBindFailure);
    }

    template <class Signature>
    static std::function<Signature> CreateDelegateToPropertySet(const MemberTable* type, const MemberOwner& object,
                                                                std::string_view propertyName, bool throwOnBindFailure)
    {
        const ValueMemberInfo* property = GetPropertyInfo(type, object, propertyName);
        const bool isWritable = property && property->bindSetter;
        return As<Signature>(isWritable ? property->bindSetter(object) : std::any(), throwOnBindFailure);
    }

private:
    static std::any BindMethod(const MemberTable* type, std::string_view name, BindingFlags flags,
                               const MemberOwner& object);

    template <class T>
    static std::optional<T> Read(const ValueMemberInfo* member, const MemberOwner& object)
    {
        const std::any value = member ? member->get(object) : std::any();
        return value.has_value() ? std::optional(CastObject<T>(value)) : std::nullopt;
    }

    template <class Signature>
    static std::function<Signature> As(const std::any& bound, bool throwOnBindFailure)
    {
        if (const auto* function = std::any_cast<std::function<Signature>>(&bound))
            return *function;
        if (throwOnBindFailure)
            throw ArgumentError("The member cannot be bound with that signature.");
        return nullptr;
    }
};

} // namespace framework::host
