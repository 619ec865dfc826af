#pragma once

#include "framework/core/container/ServiceType.h"
#include "framework/core/singletons/ScriptableSingleton.h"

namespace framework::core {

/// A base that marks an A/B data class as one the product requires.
struct RequiredAbData {};

/// The settings asset that lists the A/B data classes a product requires, by qualified name.
class RequiredAbDataStorage final : public ScriptableSingleton<RequiredAbDataStorage> {
public:
    void AddTestData(ServiceType type);
    void RemoveTestData(ServiceType type);
    /// One entry per listed name; it is unset for a class that was never added in this run.
    std::vector<ServiceType> GetAllTestDataTypes() const;

    std::vector<std::string> requiredAbDataClasses;

private:
    std::vector<ServiceType> knownTypes_;
};

} // namespace framework::core
