#pragma once

#include "game/level/objects/car/Car.h"
#include "platform/math/Curve.h"

namespace game::builder {

/// Drives its object to one point.
class MovementBehaviour final : public Component {
public:
    struct Setup {
        Ref<Transform> targetPoint;
        float duration = 0;
        Curve curve;
    };

    explicit MovementBehaviour(Setup setup) : setup_(std::move(setup)) {}

    void Move(Callback<> finishCallback);

private:
    Setup setup_;
};

/// The player's own car, which brings the workers.
class BuilderCar final : public level::Car {
public:
    struct Setup {
        Car::Setup car;
        Ref<MovementBehaviour> movementBehaviour;
        /// Where the workers appear, and where they walk first.
        Ref<Transform> charactersSpawnPoint;
        Ref<Transform> charactersExitPoint;
    };

    explicit BuilderCar(Setup setup) : Car(setup.car), setup_(std::move(setup)) {}

    Transform& CharactersSpawnPoint() const { return *setup_.charactersSpawnPoint; }
    Transform& CharactersExitPoint() const { return *setup_.charactersExitPoint; }

    /// Calls back when it has parked.
    void EnterLocation(Callback<> finishCallback);

private:
    void OnCreate() override;

    Setup setup_;
};

} // namespace game::builder
