#pragma once

#include "framework/core/abtest/IAbTestData.h"
#include "platform/tasks/Task.h"

#include <memory>
#include <string>
#include <vector>

namespace framework::core {

/// Supplies the A/B data records of the group this player is in. Optional: callers accept that there is none.
class IAbTestService {
public:
    virtual ~IAbTestService() = default;

    virtual bool IsReady() const = 0;
    virtual std::vector<std::shared_ptr<IAbTestData>> TestsData() const = 0;
    virtual void SetTestsData(std::vector<std::shared_ptr<IAbTestData>> testsData) = 0;
    virtual bool ShouldUseTestUrl() const = 0;
    virtual void SetShouldUseTestUrl(bool shouldUse) = 0;
    /// The manifest as the server sent it.
    virtual std::string RemoteManifestModel() const = 0;
    virtual std::string GetDefaultGroupName() const = 0;
    virtual std::string CurrentGroupName() const = 0;
    virtual platform::Task<> LoadServiceData() = 0;
    virtual void SetManifest(std::string model, std::string groupName, std::string groupData, std::string eTag) = 0;
    virtual void ResetAbTestData() = 0;

    /// The record of type T, or null.
    template <class T>
    std::shared_ptr<T> GetTestData() const
    {
        for (const auto& data : TestsData()) {
            if (auto match = std::dynamic_pointer_cast<T>(data))
                return match;
        }
        return nullptr;
    }
};

} // namespace framework::core
