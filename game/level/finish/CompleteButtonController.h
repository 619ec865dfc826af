#pragma once

#include "game/Vocabulary.h"
#include "platform/scene/Component.h"

namespace platform {
class Camera;
}

namespace game::level {

class BaseCharacter;
class CompleteButton;

/// Offers the finish button once somebody is in the car and the main prisoner has stood on screen for a while.
class CompleteButtonController final : public Component {
public:
    struct Setup {
        Ref<CompleteButton> completeButton;
        /// Wall-clock seconds of standing before the button shows, and further ones before it bounces.
        float startShowingDelay = 1.5f;
        float startBouncingDelay = 3;
    };

    explicit CompleteButtonController(Setup setup) : setup_(std::move(setup)) {}

private:
    void OnCreate() override;
    void OnUpdate() override;
    bool IsOnScreen(const BaseCharacter& character) const;

    Setup setup_;
    Ref<Camera> mainCamera_;
};

} // namespace game::level
