#pragma once

#include "framework/advertising/IAdvertisingNecessaryInfo.h"
#include "framework/advertising/placements/AdAvailabilityParameter.h"
#include "framework/advertising/placements/AdPlacementModel.h"
#include "framework/advertising/tuning/IAdvertisingAbTestData.h"

#include <memory>

namespace framework::advertising {

class IAdvertisingService;

/// What the application tells the advertising manager. The game facts and the tuning records are not owned and have
/// to last for the whole run.
class IAdvertisingManagerSettings {
public:
    virtual ~IAdvertisingManagerSettings() = default;

    std::vector<std::shared_ptr<IAdvertisingService>> adServices;
    IAdvertisingNecessaryInfo* advertisingInfo = nullptr;
    std::vector<IAdvertisingAbTestData*> abTestData;
    /// The game's own, beside the predefined ones.
    std::vector<AdAvailabilityParameter> adAvailabilityParameters;
    std::vector<AdPlacementModel> advertisingPlacements;
};

/// The record to register under `IAdvertisingManagerSettings` before start-up.
class AdvertisingManagerSettings final : public IAdvertisingManagerSettings {};

} // namespace framework::advertising
