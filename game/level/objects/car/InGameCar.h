#pragma once

#include "game/level/objects/car/Car.h"

namespace game::ui {
class MoveAnimator;
}

namespace game::level {

class LevelFinishWidgetController;

/// The end of one leg of the way into the car.
class EnterRoutePoint final : public Component {
public:
    struct Setup {
        float duration = 0;
    };

    explicit EnterRoutePoint(Setup setup) : setup_(setup) {}

    float Duration() const { return setup_.duration; }

private:
    Setup setup_;
};

/// The getaway car of a level, in the player's present skin.
class InGameCar final : public Car {
public:
    struct Setup {
        Ref<Transform> modelAnchor;
        Ref<ui::MoveAnimator> moveAnimator;
        /// A prisoner counts as having left at the second point.
        std::vector<Ref<EnterRoutePoint>> enterRoute;
        Ref<LevelFinishWidgetController> starsWidgetController;
        std::vector<std::string> entranceSounds;
    };

    explicit InGameCar(Setup setup) : Car({setup.modelAnchor}), setup_(std::move(setup)) {}

    const std::vector<Ref<EnterRoutePoint>>& EnterRoute() const { return setup_.enterRoute; }
    LevelFinishWidgetController* StarsWidgetController() const { return setup_.starsWidgetController; }

    /// Rocks for every prisoner, and cheers for the first.
    void ReactToEntrance();
    /// Drives to the right by `distance` and one and a half car lengths.
    void GoAway(float distance, Callback<> finishCallback);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Setup setup_;
    bool isEntranceSoundPlayed_ = false;
};

} // namespace game::level
