#pragma once

#include "game/Vocabulary.h"
#include "platform/scene/Component.h"

namespace platform {
class Animator;
}

namespace game::level {

/// Drives a car model's animator through the bool "riding" and the trigger "reaction".
class CarModelAnimationController final : public Component {
public:
    struct Setup {
        Ref<Animator> animator;
    };

    explicit CarModelAnimationController(Setup setup) : setup_(std::move(setup)) {}

    bool IsRiding() const;
    void SetIsRiding(bool isRiding);
    /// Rocks as a prisoner gets in.
    void ReactToEntrance();

private:
    Setup setup_;
};

/// The root of one car skin's template.
class CarModel final : public Component {
public:
    struct Setup {
        Ref<Transform> smokeEffectAnchor;
        Ref<CarModelAnimationController> animationController;
        /// The car's length along the way it drives.
        float width = 0;
    };

    explicit CarModel(Setup setup) : setup_(std::move(setup)) {}

    Transform& SmokeEffectAnchor() const { return *setup_.smokeEffectAnchor; }
    CarModelAnimationController& AnimationController() const { return *setup_.animationController; }
    float Width() const { return setup_.width; }

private:
    Setup setup_;
};

} // namespace game::level
