#pragma once

#include "framework/core/abtest/IAbTestData.h"
#include "framework/core/startup/IInitializableService.h"

namespace framework::core {

/// The remote switch for the whole application.
struct RemoteAvailabilityAbTestData : IAbTestData {
    bool isApplicationEnabled = true;
};

/// Stops start-up, behind a popup that cannot be closed, when an A/B test has switched the application off.
class RemoteAvailabilityService final : public IInitializableService {
public:
    using InitQueueService = InitQueueServiceAttribute<3>;

    void InitializeService(IServiceContainer& container, Callback<> onCompleteCallback,
                           InitializationErrorCallback onErrorCallback) override;
};

} // namespace framework::core
