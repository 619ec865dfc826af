#pragma once

#include "framework/advertising/placements/AdAvailabilityParametersLib.h"
#include "framework/advertising/placements/AdPlacementModel.h"
#include "framework/advertising/placements/AdPlacementsController.h"

namespace framework::advertising {

/// Makes placements from their descriptions.
class AdPlacementBuilder {
public:
    AdPlacementBuilder(const AdAvailabilityParametersLib& availabilityParametersLib,
                       const AdPlacementsController& placementsController)
        : availabilityParametersLib_(availabilityParametersLib), placementsController_(placementsController)
    {}

    /// Throws when the model names an unknown parameter or base placement.
    AdPlacementSpec CreatePlacementSpec(const AdPlacementModel& model) const;

private:
    const AdAvailabilityParametersLib& availabilityParametersLib_;
    const AdPlacementsController& placementsController_;
};

} // namespace framework::advertising
