/*
 * Stores copies of the parameters under the pair of ad kind and name, and hands them out by
 * reference.
 */
#include "framework/advertising/placements/AdAvailabilityParametersLib.h"

#include "framework/core/Errors.h"
#include "framework/core/debug/CustomDebug.h"

namespace framework::advertising {

void AdAvailabilityParametersLib::Add(const AdAvailabilityParameter& parameter)
{
    // `second` is false when the key was already there. The new parameter is stored either way,
    // and only a replacement is logged.
    if (!adParameters_.insert_or_assign({parameter.parameterModule, parameter.parameterName}, parameter).second)
        CustomDebug::LogWarning(
            fmt::format("Update {0} placement {1} availability", parameter.parameterModule, parameter.parameterName));
}

void AdAvailabilityParametersLib::Add(const std::vector<AdAvailabilityParameter>& parameters)
{
    // Of two entries with the same kind and name in one list, the later one wins.
    for (const AdAvailabilityParameter& parameter : parameters)
        Add(parameter);
}

const AdAvailabilityParameter& AdAvailabilityParametersLib::GetAdAvailabilityParameter(AdModule adModule,
                                                                                       const std::string& key) const
{
    const auto found = adParameters_.find({adModule, key});
    if (found == adParameters_.end())
        throw KeyNotFoundError(fmt::format("There is no {} availability parameter named {}", adModule, key));
    // Refers into the map: adding other parameters leaves it valid, but adding one of the same
    // kind and name changes what it shows.
    return found->second;
}

} // namespace framework::advertising
