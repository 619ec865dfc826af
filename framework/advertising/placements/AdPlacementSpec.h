#pragma once

#include "framework/advertising/placements/AdAvailabilityParameter.h"

#include <vector>

namespace framework::advertising {

/// A placement: it is available when its parameters, in order of priority, and then its checker all say yes.
class AdPlacementSpec {
public:
    AdPlacementSpec(AdModule placementModule, std::string placementName,
                    std::vector<AdAvailabilityParameter> availabilityParameters, AdAvailabilityCheck checker);
    /// Adds its own tests to a copy of the base's, as they are now.
    AdPlacementSpec(std::string placementName, const AdPlacementSpec& base,
                    std::vector<AdAvailabilityParameter> availabilityParameters, AdAvailabilityCheck checker);

    AdModule PlacementModule() const { return placementModule_; }
    const std::string& PlacementName() const { return placementName_; }
    const std::vector<AdAvailabilityParameter>& AdAvailabilityParameters() const { return parameters_; }
    const AdAvailabilityCheck& PlacementAvailabilityChecker() const { return checker_; }

    bool IsAvailable() const;

private:
    AdModule placementModule_;
    std::string placementName_;
    std::vector<AdAvailabilityParameter> parameters_;
    AdAvailabilityCheck checker_;
};

} // namespace framework::advertising
