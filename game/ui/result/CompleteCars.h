#pragma once

#include "game/level/objects/car/Car.h"
#include "platform/math/Math.h"

namespace game::ui {

/// The player's car, parked behind the dancers.
class CompleteCurrentCar : public level::Car {
public:
    using Car::Car;

private:
    void OnCreate() override;
};

/// The player's car, on show behind the chests.
class CompleteNewCar final : public CompleteCurrentCar {
public:
    using CompleteCurrentCar::CompleteCurrentCar;
};

/// Keeps the car on show turning.
class NewCarPresentingBehaviour final : public Component {
public:
    struct Setup {
        /// Where one cycle ends; the next goes on from there.
        Vec3 rotationAngles{0};
        float cycleDuration = 0;
    };

    explicit NewCarPresentingBehaviour(Setup setup) : setup_(setup) {}

private:
    void OnCreate() override;

    Setup setup_;
};

} // namespace game::ui
