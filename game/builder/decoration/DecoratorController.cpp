/*
 * Runs the decoration mode: it shows the finished locations and the current one, aims the camera
 * at the place last worked on, and then waits for upgrades. Each upgrade reported by the builder
 * manager is looked up in the decorations container and handed to the camera controller, which
 * does the looking.
 */
#include "game/builder/decoration/DecoratorController.h"

#include "framework/core/debug/CustomDebug.h"
#include "game/builder/BuilderManager.h"
#include "game/shell/managers/IGameManager.h"

namespace game::builder {

void DecoratorLocationsController::Initialize()
{
    LocationsController::Initialize();
    // Has to follow the base Initialize, which hides every location.
    ShowUnlockedLocations();
    ShowCurrentLocation(false);
}

Vec3 DecoratorLocationsController::CurrentLocationPosition() const
{
    const BuilderManager& manager = *Game().Builder();
    const std::vector<LocationType> complete = manager.UnlockedLocations();
    // With nothing new left to build, the last completed location stands in for the current one.
    // If the scene lacks the chosen location, the result is the world origin.
    const bool isAllBuilt = !manager.HasNewLocations() && !complete.empty();
    const Location* const location = Container().Find(isAllBuilt ? complete.back() : manager.CurrentLocation());
    return location ? location->GetTransform().Position() : Vec3(0);
}

void DecoratorController::Initialize()
{
    setup_.locationsController->Initialize();
    setup_.cameraController->Initialize();
    setup_.cameraController->LookAtPosition(setup_.locationsController->CurrentLocationPosition(), true);
    builderManager_ = Game().Builder();
    builderManager_->OnDecorationUpgraded.Subscribe(this, &DecoratorController::BuilderManager_OnDecorationUpgraded);
}

void DecoratorController::Dispose()
{
    setup_.locationsController->Dispose();
    setup_.cameraController->Dispose();
    // Still null if this mode was only disabled and never initialized.
    if (builderManager_)
        builderManager_->OnDecorationUpgraded.UnsubscribeAll(this);
}

void DecoratorController::BuilderManager_OnDecorationUpgraded(BuilderManager&, DecorationType type, int)
{
    if (const Decoration* const decoration = setup_.container->Find(type))
        setup_.cameraController->LookAtDecoration(*decoration, type);
    else
        CustomDebug::LogErrorFormat("Can't find decoration of type: {0}!", type);
}

} // namespace game::builder
