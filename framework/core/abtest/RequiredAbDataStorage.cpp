/*
 * Keeps the listed class names together with the types seen in this run, so that names can be
 * turned back into types.
 */
#include "framework/core/abtest/RequiredAbDataStorage.h"

#include <algorithm>

namespace framework::core {

void RequiredAbDataStorage::AddTestData(ServiceType type)
{
    // Checked apart from the name, which may already be listed while its type is still unknown.
    if (std::ranges::count(knownTypes_, type) == 0)
        knownTypes_.push_back(type);
    if (std::ranges::count(requiredAbDataClasses, type.FullName()) == 0)
        requiredAbDataClasses.push_back(type.FullName());
}

void RequiredAbDataStorage::RemoveTestData(ServiceType type)
{
    std::erase(requiredAbDataClasses, type.FullName());
}

std::vector<ServiceType> RequiredAbDataStorage::GetAllTestDataTypes() const
{
    std::vector<ServiceType> types;
    for (const std::string& name : requiredAbDataClasses) {
        const auto known = std::ranges::find(knownTypes_, name, &ServiceType::FullName);
        // An unset entry keeps the result in step with the names.
        types.push_back(known == knownTypes_.end() ? ServiceType() : *known);
    }
    return types;
}

} // namespace framework::core
