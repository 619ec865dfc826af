/*
 * Keeps the placements in two levels, ad kind and then name, and answers whether one is available.
 * A question about an unknown name can add an entry: the placement is derived from the kind's
 * default one and kept, so the next question finds it directly.
 */
#include "framework/advertising/placements/AdPlacementsController.h"

#include "framework/core/debug/CustomDebug.h"

namespace framework::advertising {
namespace {

std::string NotFoundMessage(AdModule adModule, const std::string& placementName)
{
    return fmt::format("Can't find {0} placement for {1}", adModule, placementName);
}

} // namespace

const AdPlacementSpec* AdPlacementsController::GetPlacement(AdModule adModule, const std::string& placementName) const
{
    // `find` rather than `[]`, because a lookup must not create the kind: the availability check
    // tells an unknown kind from an unknown name by whether this entry exists.
    const auto placements = advertisingPlacements_.find(adModule);
    if (placements == advertisingPlacements_.end())
        return nullptr;
    const auto found = placements->second.find(placementName);
    return found == placements->second.end() ? nullptr : &found->second;
}

void AdPlacementsController::AddPlacement(AdPlacementSpec placementSpec)
{
    // Copied first, because the key must not depend on the spec that is moved in the same call.
    const std::string name = placementSpec.PlacementName();
    advertisingPlacements_[placementSpec.PlacementModule()].insert_or_assign(name, std::move(placementSpec));
}

bool AdPlacementsController::IsAdModuleByPlacementAvailable(AdModule adModule, const std::string& placementName)
{
    if (const AdPlacementSpec* placement = GetPlacement(adModule, placementName))
        return placement->IsAvailable();
    // A kind without any placement has no default to fall back on, so the answer is no and nothing
    // is entered.
    if (!advertisingPlacements_.contains(adModule)) {
        CustomDebug::LogError(NotFoundMessage(adModule, placementName));
        return false;
    }

    if (adModule == AdModule::Interstitial)
        CustomDebug::LogWarning(NotFoundMessage(adModule, placementName) +
                                ". Default placements configuration will be used");
    const AdPlacementSpec* base = GetPlacement(adModule, AdPlacementType::DefaultPlacement);
    if (!base) {
        CustomDebug::LogError(NotFoundMessage(adModule, AdPlacementType::DefaultPlacement));
        return false;
    }
    // With no tests of its own, it behaves as the default does now but passes its own name to the
    // tests. Replacing the default later does not change it.
    AddPlacement(AdPlacementSpec(placementName, *base, {}, nullptr));
    // Looked up again because the spec now lives in the map.
    return GetPlacement(adModule, placementName)->IsAvailable();
}

} // namespace framework::advertising
