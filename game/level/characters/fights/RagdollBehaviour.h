#pragma once

#include "game/Vocabulary.h"
#include "platform/scene/Component.h"

namespace platform {
class Ragdoll;
}

namespace game::level {

/// Gives a fighter's model over to its ragdoll for the length of a fight.
class RagdollBehaviour final : public Component {
public:
    struct Setup {
        Ref<Ragdoll> ragdoll;
    };

    explicit RagdollBehaviour(Setup setup) : setup_(std::move(setup)) {}

    /// Whether the model shows the ragdoll's pose.
    bool IsEnabled() const { return isEnabled_; }
    void SetIsEnabled(bool isEnabled);
    /// The fighter collapses.
    void ShowFatality();

private:
    Setup setup_;
    bool isEnabled_ = false;
};

} // namespace game::level
