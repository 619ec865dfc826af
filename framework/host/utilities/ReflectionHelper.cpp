#include "framework/host/utilities/ReflectionHelper.h"

namespace framework::host {

namespace {

const ValueMemberInfo* Find(const std::vector<ValueMemberInfo>& members, const MemberOwner& object,
                            std::string_view name)
{
    for (const ValueMemberInfo& member : members) {
        if (member.name == name && member.isStatic != object.has_value())
            return &member;
    }
    return nullptr;
}

void Write(const ValueMemberInfo* member, const MemberOwner& object, const std::any& value)
{
    if (member && member->set)
        member->set(object, value);
}

} // namespace

const ValueMemberInfo* ReflectionHelper::GetPropertyInfo(const MemberTable* type, const MemberOwner& object,
                                                         std::string_view name)
{
    return type ? Find(type->properties, object, name) : nullptr;
}

const ValueMemberInfo* ReflectionHelper::GetFieldInfo(const MemberTable* type, const MemberOwner& object,
                                                      std::string_view name)
{
    return type ? Find(type->fields, object, name) : nullptr;
}

void ReflectionHelper::SetPropertyValue(const MemberTable* type, const MemberOwner& object, std::string_view name,
                                        const std::any& value)
{
    Write(GetPropertyInfo(type, object, name), object, value);
}

void ReflectionHelper::SetFieldValue(const MemberTable* type, const MemberOwner& object, std::string_view name,
                                     const std::any& value)
{
    Write(GetFieldInfo(type, object, name), object, value);
}

std::any ReflectionHelper::BindMethod(const MemberTable* type, std::string_view name, BindingFlags flags,
                                      const MemberOwner& object)
{
    if (!type)
        return {};
    for (const MethodInfo& method : type->methods) {
        if (method.name == name && (flags | method.flags) == flags)
            return method.bind(object);
    }
    return {};
}

} // namespace framework::host
