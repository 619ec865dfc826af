#pragma once

#include "game/rewards/chests/ChestRelays.h"

namespace platform {
class Animator;
}

namespace game::rewards {

/// The animated chest. The trigger "Open" must lead its animator through a state with the disappearance relay.
class ChestModel final : public Component {
public:
    static constexpr AnimatorKey OpenTriggerId = "Open";

    struct Setup {
        Ref<Transform> backgroundVfxAnchor;
        Ref<Transform> foregroundVfxAnchor;
        Ref<Animator> chestAnimator;
    };

    explicit ChestModel(Setup setup) : setup_(std::move(setup)) {}

    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }
    /// The callbacks run when the chest starts to disappear, and when it has and is hidden.
    void Open(Callback<> hideCallback, Callback<> hiddenCallback);
    /// There is nothing to undo: a model that is shown again starts closed.
    void Close() {}

    Transform& BackgroundVfxAnchor() const { return *setup_.backgroundVfxAnchor; }
    Transform& ForegroundVfxAnchor() const { return *setup_.foregroundVfxAnchor; }
    Ref<ChestAppearanceStateMachineBehaviour> AppearanceStateMachineBehaviour() const;
    Ref<ChestDisappearanceStateMachineBehaviour> DisappearanceStateMachineBehaviour() const;

private:
    void Behaviour_OnDisappearingStarted();
    void Behaviour_OnDisappearingEnded();

    Setup setup_;
    Callback<> hideCallback_;
    Callback<> hiddenCallback_;
};

} // namespace game::rewards
