#pragma once

#include "game/Vocabulary.h"
#include "platform/scene/Component.h"

namespace platform {
class Body2D;
}

namespace game::level {

class CharacterAnimationController;
class InGameCar;

/// Carries a prisoner along the car's route and into it.
class CharacterFinalBehaviour final : public Component {
public:
    struct Setup {
        Ref<CharacterAnimationController> characterAnimationController;
        Ref<Body2D> body;
    };

    explicit CharacterFinalBehaviour(Setup setup) : setup_(std::move(setup)) {}

    /// `enteredCallback` runs at the route's second point, `finishCallback` at its end.
    void EnterExit(InGameCar& car, Callback<> enteredCallback, Callback<> finishCallback);

private:
    Setup setup_;
};

} // namespace game::level
