#pragma once

#include "framework/advertising/placements/AdAvailabilityParameter.h"

#include <vector>

namespace framework::advertising {

/// The description of a placement, by the names of its parameters.
struct AdPlacementModel {
    AdModule placementModule = AdModule::None;
    std::string placementName;
    /// The placement whose rules it inherits; empty for none.
    std::string existedPlacementName;
    std::vector<std::string> availabilityParametersKeys;
    /// An optional last test.
    AdAvailabilityCheck placementAvailabilityChecker;
};

} // namespace framework::advertising
