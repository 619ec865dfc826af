#pragma once

#include "framework/advertising/placements/AdPlacementSpec.h"

#include <map>

namespace framework::advertising {

/// The placements by ad kind and name.
class AdPlacementsController {
public:
    /// Null for an unknown one.
    const AdPlacementSpec* GetPlacement(AdModule adModule, const std::string& placementName) const;
    /// Replaces one of the same kind and name.
    void AddPlacement(AdPlacementSpec placementSpec);
    /// An unknown name is entered as a placement derived from the kind's "Default".
    bool IsAdModuleByPlacementAvailable(AdModule adModule, const std::string& placementName);

private:
    std::map<AdModule, std::map<std::string, AdPlacementSpec>> advertisingPlacements_;
};

} // namespace framework::advertising
