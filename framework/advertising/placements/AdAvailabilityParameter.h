#pragma once

#include "framework/advertising/AdTypes.h"

#include <functional>

namespace framework::advertising {

/// Answers for a placement's name. It is kept for the whole run, so it may refer only to what lives as long.
using AdAvailabilityCheck = std::function<bool(const std::string& placement)>;

/// A named yes-or-no test that placements of one ad kind can use.
struct AdAvailabilityParameter {
    bool IsAvailable(const std::string& placement) const { return availabilityCheckFunc(placement); }

    AdModule parameterModule = AdModule::None;
    std::string parameterName;
    AdAvailabilityCheck availabilityCheckFunc;
    /// Lower runs earlier.
    int priority = 0;
};

} // namespace framework::advertising
