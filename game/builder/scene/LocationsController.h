#pragma once

#include "framework/core/serialization/SerializableDictionary.h"
#include "game/builder/BuilderTypes.h"
#include "game/builder/scene/Location.h"

namespace game::builder {

using LocationByLocationTypeDictionary = SerializableDictionary<LocationType, Ref<Location>>;

/// The scene's locations, which both modes show.
class LocationsContainer final : public Component {
public:
    struct Setup {
        LocationByLocationTypeDictionary locations;
    };

    explicit LocationsContainer(Setup setup) : setup_(std::move(setup)) {}

    const LocationByLocationTypeDictionary& Locations() const { return setup_.locations; }
    /// Null for one that the scene lacks.
    Location* Find(LocationType type) const;

private:
    Setup setup_;
};

/// Makes the locations look as the saved game has them, for one mode.
class LocationsController : public Component {
public:
    struct Setup {
        Ref<LocationsContainer> locationsContainer;
    };

    explicit LocationsController(Setup setup) : setup_(std::move(setup)) {}

    LocationsContainer& Container() const { return *setup_.locationsContainer; }

    /// Locks every location.
    virtual void Initialize();
    virtual void Dispose();
    /// Those in which everything is built.
    void ShowUnlockedLocations();

protected:
    /// Shows the location that is being built, and gives it; null when there is none.
    Location* ShowCurrentLocation(bool showNewBuilding);

private:
    Setup setup_;
};

} // namespace game::builder
