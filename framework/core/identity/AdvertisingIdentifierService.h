#pragma once

#include "framework/core/identity/IAdvertisingIdentifier.h"
#include "framework/core/startup/IInitializableService.h"

namespace framework::core {

/// Asks the platform for the advertising identifier at start-up and answers from its cache afterwards.
class AdvertisingIdentifierService final : public Trackable,
                                           public IAdvertisingIdentifier,
                                           public IInitializableService {
public:
    using InitQueueService = InitQueueServiceAttribute<-20000, IAdvertisingIdentifier>;

    void GetAdvertisingIdentifier(Callback<const std::string&> callback, bool shouldResetCachedId = false) override;
    Task<std::string> GetAdvertisingIdentifierAsync(int delay = 250, bool shouldResetCachedId = false) override;

    /// Completes without waiting for the platform's answer.
    void InitializeService(IServiceContainer& container, Callback<> onCompleteCallback,
                           InitializationErrorCallback onErrorCallback) override;

private:
    std::string advertisingIdentifier_;
};

} // namespace framework::core
