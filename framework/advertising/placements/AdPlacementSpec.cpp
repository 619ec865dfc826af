/*
 * Builds placements and runs their tests. A derived placement goes through the plain constructor
 * with its own and its base's parameters joined, so both kinds end up as one sorted list and one
 * checker, with no link back to the base.
 */
#include "framework/advertising/placements/AdPlacementSpec.h"

#include <algorithm>

namespace framework::advertising {
namespace {

using Parameters = std::vector<AdAvailabilityParameter>;

Parameters Joined(Parameters first, const Parameters& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// Both checks always run, because either may keep state.
AdAvailabilityCheck Both(AdAvailabilityCheck first, AdAvailabilityCheck second)
{
    return [first = std::move(first), second = std::move(second)](const std::string& placement) {
        // An empty check counts as passed, so either side may be missing.
        const bool passesFirst = !first || first(placement);
        const bool passesSecond = !second || second(placement);
        return passesFirst && passesSecond;
    };
}

} // namespace

AdPlacementSpec::AdPlacementSpec(AdModule placementModule, std::string placementName, Parameters availabilityParameters,
                                 AdAvailabilityCheck checker)
    : placementModule_(placementModule), placementName_(std::move(placementName)),
      parameters_(std::move(availabilityParameters)), checker_(std::move(checker))
{
    // Stable, so equal priorities keep their order of arrival. Own parameters are joined ahead of
    // the base's: an own 5 with a base's 0 and 5 runs as base 0, own 5, base 5.
    std::ranges::stable_sort(parameters_, {}, &AdAvailabilityParameter::priority);
}

AdPlacementSpec::AdPlacementSpec(std::string placementName, const AdPlacementSpec& base,
                                 Parameters availabilityParameters, AdAvailabilityCheck checker)
    : AdPlacementSpec(base.placementModule_, std::move(placementName),
                      Joined(std::move(availabilityParameters), base.parameters_),
                      Both(std::move(checker), base.checker_))
{}

bool AdPlacementSpec::IsAvailable() const
{
    const auto passes = [this](const AdAvailabilityParameter& parameter) {
        // Inherited tests also get this placement's name, not the base's.
        return parameter.IsAvailable(placementName_);
    };
    // Stops at the first no, so later parameters and the checker do not run then. Without
    // parameters the checker alone decides, and without a checker too the answer is yes.
    return std::ranges::all_of(parameters_, passes) && (!checker_ || checker_(placementName_));
}

} // namespace framework::advertising
