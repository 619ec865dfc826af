#pragma once

#include "game/builder/construction/ConstructorCameraController.h"
#include "game/builder/scene/IBuilderController.h"
#include "game/builder/scene/LocationsController.h"

namespace game::builder {

/// Shows the next building's plot, the skins that the player tries on it, and its building.
class ConstructorLocationsController final : public LocationsController {
public:
    using LocationsController::LocationsController;

    /// Also sends the car in.
    void Initialize() override;
    void Dispose() override;

    /// The one that the visit began in, even once it is complete; null when there was nothing to build.
    Location* CurrentLocation() const { return currentLocation_; }
    /// The next to build.
    Building& CurrentBuilding() const;

private:
    void BuilderScreen_OnSkinChosen(int skinIndex, bool isPremium);
    void BuilderManager_OnBuildingUnlockingStarted();

    Ref<Location> currentLocation_;
};

/// Stages the purchase of a building: the camera meets the car, turns to the plot, and at last shows the whole place.
class ConstructorController final : public Component, public IBuilderController {
public:
    struct Setup {
        Ref<ConstructorCameraController> cameraController;
        Ref<ConstructorLocationsController> locationsController;
        Ref<Transform> startPreviewAnchor;
    };

    explicit ConstructorController(Setup setup) : setup_(std::move(setup)) {}

    void Initialize() override;
    void Dispose() override;
    void Disable() override { setup_.cameraController->Dispose(); }

private:
    void CharactersController_OnAllCharactersSpawned();
    void BuilderManager_OnBuildingUnlockingStarted();
    void BuilderManager_OnBuildingUnlocked();

    Setup setup_;
};

} // namespace game::builder
