/*
 * Brings the scene's locations in line with the builder manager's state. Initialize hides them
 * all, after which ShowUnlockedLocations and ShowCurrentLocation open those that the manager
 * names, with its skins and premium buildings, so Initialize has to run first.
 */
#include "game/builder/scene/LocationsController.h"

#include "game/builder/BuilderManager.h"
#include "game/shell/managers/IGameManager.h"

namespace game::builder {

Location* LocationsContainer::Find(LocationType type) const
{
    const Ref<Location>* const location = setup_.locations.TryGetValue(type);
    // Tells a missing entry, where the lookup itself gives null, from a stored reference.
    return location ? location->Get() : nullptr;
}

void LocationsController::Initialize()
{
    for (const auto& [type, location] : Container().Locations())
        location->Initialize();
}

void LocationsController::Dispose()
{
    for (const auto& [type, location] : Container().Locations())
        location->Dispose();
}

void LocationsController::ShowUnlockedLocations()
{
    BuilderManager& manager = *Game().Builder();
    // An unlocked location that this scene lacks is skipped without a message.
    for (const LocationType type : manager.UnlockedLocations())
        if (Location* const location = Container().Find(type))
            location->Show(manager.GetSkinsForLocation(type), manager.GetPremiumSkinsForLocation(type));
}

Location* LocationsController::ShowCurrentLocation(bool showNewBuilding)
{
    BuilderManager& manager = *Game().Builder();
    Location* const location = Container().Find(manager.CurrentLocation());
    // Unlike a completed location, this one gets the count of unlocked buildings, so the rest of
    // its plots stay empty.
    if (location)
        location->Show(manager.UnlockedBuildingsCount(), manager.CurrentLocationSkins(),
                       manager.CurrentLocationPremiumSkinsBuildings(), showNewBuilding);
    return location;
}

} // namespace game::builder
