#pragma once

#include "framework/Vocabulary.h"
#include "framework/core/Errors.h"

#include <any>
#include <functional>

namespace framework::host {

/// Which methods a lookup sees: it needs one of the first two flags and one of the last two.
enum class BindingFlags { Instance = 1, Static = 2, Public = 4, NonPublic = 8 };

constexpr BindingFlags operator|(BindingFlags left, BindingFlags right)
{
    return static_cast<BindingFlags>(static_cast<int>(left) | static_cast<int>(right));
}

/// A pointer to the object whose member is meant, as the class that declares it; empty for a static member.
using MemberOwner = std::any;

/// Binds a function to an owner. The result holds a `std::function`, or nothing when the owner does not fit.
using MemberBinder = std::function<std::any(const MemberOwner&)>;

/// A field or a property. The writing halves are empty for one that is read-only.
struct ValueMemberInfo {
    std::string name;
    bool isStatic = false;
    std::function<std::any(const MemberOwner&)> get;
    std::function<void(const MemberOwner&, const std::any&)> set;
    MemberBinder bindGetter;
    MemberBinder bindSetter;
};

struct MethodInfo {
    std::string name;
    BindingFlags flags;
    MemberBinder bind;
};

/// What `object` holds, or an `InvalidCastError`.
template <class T>
const T& CastObject(const std::any& object)
{
    if (const T* value = std::any_cast<T>(&object))
        return *value;
    throw InvalidCastError("The value is not of the member's type.");
}

/// The members that a class lets be found by name. Built inside the class, it can list private ones too:
///
///     MemberTable()
///         .Field("size", &Box::size_)
///         .Property("Label", &Box::Label, &Box::SetLabel)
///         .Method("Open", &Box::Open)
class MemberTable {
public:
    std::vector<ValueMemberInfo> fields;
    std::vector<ValueMemberInfo> properties;
    std::vector<MethodInfo> methods;

    template <class Value, class Owner>
    MemberTable& Field(std::string name, Value Owner::*member)
    {
        fields.push_back({std::move(name), false,
                          [member](const MemberOwner& owner) { return std::any(CastObject<Owner*>(owner)->*member); },
                          [member](const MemberOwner& owner, const std::any& value) {
                              CastObject<Owner*>(owner)->*member = CastObject<Value>(value);
                          }});
        return *this;
    }

    template <class Value>
    MemberTable& Field(std::string name, Value* variable)
    {
        fields.push_back(
            {std::move(name), true, [variable](const MemberOwner&) { return std::any(*variable); },
             [variable](const MemberOwner&, const std::any& value) { *variable = CastObject<Value>(value); }});
        return *this;
    }

    /// The accessors are both methods or both static functions.
    template <class Getter, class Setter = std::nullptr_t>
    MemberTable& Property(std::string name, Getter getter, Setter setter = nullptr)
    {
        using Read = decltype(Bind(getter, {}));
        using Value = std::decay_t<typename Read::result_type>;
        ValueMemberInfo property{std::move(name), !std::is_member_pointer_v<Getter>};
        property.get = [getter](const MemberOwner& owner) { return std::any(Require(Bind(getter, owner))()); };
        property.bindGetter = BinderOf(getter);
        if constexpr (!std::is_null_pointer_v<Setter>) {
            property.set = [setter](const MemberOwner& owner, const std::any& value) {
                Require(Bind(setter, owner))(CastObject<Value>(value));
            };
            property.bindSetter = BinderOf(setter);
        }
        properties.push_back(std::move(property));
        return *this;
    }

    template <class Function>
    MemberTable& Method(std::string name, Function function, BindingFlags access = BindingFlags::Public)
    {
        const BindingFlags binding = std::is_member_pointer_v<Function> ? BindingFlags::Instance : BindingFlags::Static;
        methods.push_back({std::move(name), binding | access, BinderOf(function)});
        return *this;
    }

private:
    template <class Result, class... Args>
    static std::function<Result(Args...)> Bind(Result (*function)(Args...), const MemberOwner& owner)
    {
        return owner.has_value() ? nullptr : function;
    }

    template <class Result, class Owner, class... Args>
    static std::function<Result(Args...)> Bind(Result (Owner::*method)(Args...), const MemberOwner& owner)
    {
        return BindTo<Owner, Result(Args...)>(method, owner);
    }

    template <class Result, class Owner, class... Args>
    static std::function<Result(Args...)> Bind(Result (Owner::*method)(Args...) const, const MemberOwner& owner)
    {
        return BindTo<Owner, Result(Args...)>(method, owner);
    }

    template <class Owner, class Signature, class Pointer>
    static std::function<Signature> BindTo(Pointer method, const MemberOwner& owner)
    {
        Owner* const* object = std::any_cast<Owner*>(&owner);
        if (!object || !*object)
            return nullptr;
        return std::bind_front(method, *object);
    }

    template <class Function>
    static MemberBinder BinderOf(Function function)
    {
        return [function](const MemberOwner& owner) {
            auto bound = Bind(function, owner);
            return bound ? std::any(std::move(bound)) : std::any();
        };
    }

    template <class Bound>
    static Bound Require(Bound bound)
    {
        if (!bound)
            throw InvalidCastError("The object is not of the member's class.");
        return bound;
    }
};

} // namespace framework::host
