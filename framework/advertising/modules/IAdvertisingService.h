#pragma once

#include "framework/advertising/modules/IEventAds.h"
#include "framework/core/startup/IInitializable.h"

#include <memory>
#include <vector>

namespace framework::advertising {

/// One ad network. It owns a module for each format it offers.
class IAdvertisingService : public IInitializable {
public:
    using Modules = std::vector<std::unique_ptr<IEventAds>>;

    /// A service that answers false is never started or asked for ads.
    virtual bool IsSupportedByCurrentPlatform() const = 0;
    /// Prefixes its analytics events.
    virtual std::string ServiceName() const = 0;
    /// Fixed from construction on.
    virtual const Modules& SupportedAdsModules() const = 0;
};

} // namespace framework::advertising
