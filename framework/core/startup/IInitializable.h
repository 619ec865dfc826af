#pragma once

#include "framework/core/startup/InitializationStatus.h"

namespace framework::core {

/// The adapter of one outside SDK, as a `ServicesInitializer` starts it.
class IInitializable : public Trackable {
public:
    /// The service's report. Any thread.
    Event<IInitializable&, InitializationStatus> OnServiceInitialized;

    /// Whether `SetUserConsent` and `Initialize` may run on the worker thread.
    virtual bool IsAsyncInitializationEnabled() const = 0;
    /// What an asynchronous start has to do on the main thread first.
    virtual void PreInitialize() = 0;
    virtual void SetUserConsent(bool isConsentAvailable) = 0;
    virtual void Initialize() = 0;
};

} // namespace framework::core
