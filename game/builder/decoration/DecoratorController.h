#pragma once

#include "game/builder/decoration/DecorationsController.h"
#include "game/builder/decoration/DecoratorCameraController.h"
#include "game/builder/scene/IBuilderController.h"
#include "game/builder/scene/LocationsController.h"

namespace game::builder {

/// Shows what has been built so far, without a marked plot, car or workers.
class DecoratorLocationsController final : public LocationsController {
public:
    using LocationsController::LocationsController;

    void Initialize() override;
    /// Of the location that is being built, or else of the last one completed.
    Vec3 CurrentLocationPosition() const;
};

/// Lets the player look around the locations, and shows them each decoration they upgrade.
class DecoratorController final : public Component, public IBuilderController {
public:
    struct Setup {
        Ref<DecoratorLocationsController> locationsController;
        Ref<DecoratorCameraController> cameraController;
        Ref<DecorationsContainer> container;
    };

    explicit DecoratorController(Setup setup) : setup_(std::move(setup)) {}

    void Initialize() override;
    void Dispose() override;
    void Disable() override { setup_.cameraController->Dispose(); }

private:
    void BuilderManager_OnDecorationUpgraded(BuilderManager& manager, DecorationType type, int currentStage);

    Setup setup_;
    Ref<BuilderManager> builderManager_;
};

} // namespace game::builder
