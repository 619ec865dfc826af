#pragma once

#include "framework/advertising/placements/AdAvailabilityParameter.h"

#include <map>
#include <vector>

namespace framework::advertising {

/// The availability parameters by ad kind and name.
class AdAvailabilityParametersLib {
public:
    /// Replaces one of the same kind and name, with a warning.
    void Add(const AdAvailabilityParameter& parameter);
    void Add(const std::vector<AdAvailabilityParameter>& parameters);
    /// An unknown one is a `KeyNotFoundError`.
    const AdAvailabilityParameter& GetAdAvailabilityParameter(AdModule adModule, const std::string& key) const;

private:
    std::map<std::pair<AdModule, std::string>, AdAvailabilityParameter> adParameters_;
};

} // namespace framework::advertising
