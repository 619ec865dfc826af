#pragma once

#include "game/Vocabulary.h"
#include "platform/scene/Component.h"

#include <vector>

namespace platform {
class Animator;
class Body3D;
} // namespace platform

namespace game::level {

/// Holds the 3D bodies of a model still and at their depth, until the model is to fall as they take it.
class CharacterRagdollBehaviour final : public Component {
public:
    struct Setup {
        Ref<Animator> animator;
    };

    explicit CharacterRagdollBehaviour(Setup setup) : setup_(std::move(setup)) {}

    /// Hands the model to its bodies, or back to its animator.
    void EnableRagdoll(bool isEnable);

private:
    void OnCreate() override;

    Setup setup_;
    std::vector<Ref<Body3D>> bodies_;
};

} // namespace game::level
