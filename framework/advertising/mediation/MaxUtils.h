#pragma once

#include "framework/advertising/AdTypes.h"
#include "platform/sdk/ads/AdMediation.h"

namespace framework::advertising {

/// The texts that the mediation modules attach to their events.
class MaxUtils {
public:
    /// Takes note of the application's version.
    static void Initialize();
    /// The impression-revenue record as a JSON object of texts; what the SDK does not know is null.
    static std::string GetRevenueInfo(AdModule adModule, const sdk::AdImpression& impression);
    static std::string Describe(const sdk::AdFailure& failure);
};

} // namespace framework::advertising
