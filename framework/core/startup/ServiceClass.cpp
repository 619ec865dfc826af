#include "framework/core/startup/ServiceClass.h"

#include <map>

namespace framework::core {
namespace {

std::map<std::string, ServiceClass>& Registry()
{
    static std::map<std::string, ServiceClass> registry;
    return registry;
}

} // namespace

void ServiceClass::Register(const ServiceClass& serviceClass)
{
    Registry().insert_or_assign(serviceClass.type.FullName(), serviceClass);
}

const ServiceClass* ServiceClass::Find(const std::string& qualifiedName)
{
    const auto found = Registry().find(qualifiedName);
    return found == Registry().end() ? nullptr : &found->second;
}

} // namespace framework::core
