#pragma once

#include "game/Vocabulary.h"
#include "platform/animation/Animator.h"

namespace game::rewards {

/// Marks the animator state in which an announcer plays.
class ShopItemAnnouncerStateMachineBehavior final : public StateBehaviour {
public:
    Event<ShopItemAnnouncerStateMachineBehavior&> OnCompleted;

    void OnExit() override { OnCompleted.Raise(*this); }
};

/// Says that the coins do not suffice. It plays once and removes itself.
class ShopItemAnnouncer final : public Component {
public:
    struct Setup {
        Ref<Animator> animator;
    };

    explicit ShopItemAnnouncer(Setup setup) : setup_(std::move(setup)) {}

private:
    void OnCreate() override;
    void Behavior_OnCompleted(ShopItemAnnouncerStateMachineBehavior& behavior);

    Setup setup_;
};

} // namespace game::rewards
