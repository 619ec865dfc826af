/*
 * Ties the building events to the locations and the camera. The locations controller finds the
 * current location, sends its car in and shows or unlocks buildings in it; the outer controller
 * moves the camera from the start view to the car, then to the plot, then to the view of the whole
 * location. Both rest on the number of unlocked buildings, which serves as the index of the next
 * one.
 */
#include "game/builder/construction/ConstructorController.h"

#include "game/builder/BuilderManager.h"
#include "game/builder/construction/CharactersController.h"
#include "game/builder/screens/BuilderScreen.h"
#include "game/shell/managers/IGameManager.h"

namespace game::builder {

void ConstructorLocationsController::Initialize()
{
    LocationsController::Initialize();
    ShowUnlockedLocations();
    currentLocation_ = ShowCurrentLocation(true);
    // Without a location nothing is subscribed, so the handlers below can use currentLocation_
    // unchecked.
    if (!currentLocation_)
        return;
    currentLocation_->RunCharacters();
    BuilderScreen::OnSkinChosen.Subscribe(this, &ConstructorLocationsController::BuilderScreen_OnSkinChosen);
    BuilderManager::OnBuildingUnlockingStarted.Subscribe(
        this, &ConstructorLocationsController::BuilderManager_OnBuildingUnlockingStarted);
}

void ConstructorLocationsController::Dispose()
{
    BuilderScreen::OnSkinChosen.UnsubscribeAll(this);
    BuilderManager::OnBuildingUnlockingStarted.UnsubscribeAll(this);
    LocationsController::Dispose();
}

Building& ConstructorLocationsController::CurrentBuilding() const
{
    // With 2 buildings unlocked, index 2 is the third, the next to build. Call it only while a
    // location is set and has a building left.
    return *currentLocation_->Buildings().at(Game().Builder()->UnlockedBuildingsCount());
}

void ConstructorLocationsController::BuilderScreen_OnSkinChosen(int skinIndex, bool isPremium)
{
    currentLocation_->ShowBuildingAtIndex(Game().Builder()->UnlockedBuildingsCount(), skinIndex, isPremium);
}

void ConstructorLocationsController::BuilderManager_OnBuildingUnlockingStarted()
{
    // Relies on the count not yet including this building when the event is raised; otherwise the
    // index would point one too far.
    currentLocation_->UnlockBuildingAtIndex(Game().Builder()->UnlockedBuildingsCount());
}

void ConstructorController::Initialize()
{
    // Comes first because CurrentLocation is set in there.
    setup_.locationsController->Initialize();
    setup_.cameraController->Initialize();
    // Jumps to the start view, so that the glide to the car set further down begins from a known
    // pose. With no location the camera simply remains here.
    setup_.cameraController->SetFollowingTransformForced(*setup_.startPreviewAnchor);

    const Location* const location = setup_.locationsController->CurrentLocation();
    if (!location)
        return;
    setup_.cameraController->SetFollowingTransform(&location->CarCameraAnchor());
    CharactersController::OnAllCharactersSpawned.Subscribe(
        this, &ConstructorController::CharactersController_OnAllCharactersSpawned);
    BuilderManager::OnBuildingUnlockingStarted.Subscribe(
        this, &ConstructorController::BuilderManager_OnBuildingUnlockingStarted);
    BuilderManager::OnBuildingUnlocked.Subscribe(this, &ConstructorController::BuilderManager_OnBuildingUnlocked);
}

void ConstructorController::Dispose()
{
    setup_.cameraController->Dispose();
    setup_.locationsController->Dispose();
    CharactersController::OnAllCharactersSpawned.UnsubscribeAll(this);
    BuilderManager::OnBuildingUnlockingStarted.UnsubscribeAll(this);
    BuilderManager::OnBuildingUnlocked.UnsubscribeAll(this);
}

void ConstructorController::CharactersController_OnAllCharactersSpawned()
{
    setup_.cameraController->SetFollowingTransform(&setup_.locationsController->CurrentBuilding().CameraAnchor());
}

void ConstructorController::BuilderManager_OnBuildingUnlockingStarted()
{
    setup_.cameraController->StartUnlockingBuilding(setup_.locationsController->CurrentBuilding().WorldPosition());
}

void ConstructorController::BuilderManager_OnBuildingUnlocked()
{
    // Goes through CurrentLocation, which does not depend on the unlocked count as CurrentBuilding
    // does, so it also works after the last building.
    setup_.cameraController->SetFollowingTransform(
        &setup_.locationsController->CurrentLocation()->LocationPreviewCameraAnchor());
}

} // namespace game::builder
