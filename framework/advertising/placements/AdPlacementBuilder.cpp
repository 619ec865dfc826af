/*
 * Turns a description made of names into a placement that holds the tests themselves, taking
 * parameters from the library and the base from the controller. The result is only returned;
 * entering it into the controller is left to the caller.
 */
#include "framework/advertising/placements/AdPlacementBuilder.h"

#include "framework/core/Errors.h"

namespace framework::advertising {

AdPlacementSpec AdPlacementBuilder::CreatePlacementSpec(const AdPlacementModel& model) const
{
    std::vector<AdAvailabilityParameter> parameters;
    // Each parameter is copied, so replacing it in the library later does not alter placements
    // already built.
    for (const std::string& key : model.availabilityParametersKeys)
        parameters.push_back(availabilityParametersLib_.GetAdAvailabilityParameter(model.placementModule, key));
    if (model.existedPlacementName.empty())
        return {model.placementModule, model.placementName, std::move(parameters), model.placementAvailabilityChecker};

    // The base is sought under the model's own ad kind, so a placement cannot inherit from another
    // kind.
    const AdPlacementSpec* base = placementsController_.GetPlacement(model.placementModule, model.existedPlacementName);
    if (!base)
        throw ArgumentError(fmt::format("{0} placement with name {1} doesn't exist", model.placementModule,
                                        model.existedPlacementName));
    return {model.placementName, *base, std::move(parameters), model.placementAvailabilityChecker};
}

} // namespace framework::advertising
