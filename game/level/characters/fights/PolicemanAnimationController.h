/*
 * Keeps the policeman's fighting flag and passes the animator's hits on: a hit goes out to
 * subscribers through OnHitPlayed, while a completed hit is handled inside.
 */
#pragma once

#include "game/Vocabulary.h"
#include "platform/core/Enum.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace platform {
class Animator;
}

namespace game::level {

/// Drives a policeman's animator, whose attack clips raise the events "OnHit" and "OnHitCompleted".
class PolicemanAnimationController final : public Component {
public:
    NAMED_MEMBER_ENUM(FightType, None, MeleeAttackDownward, InwardSlash, Lunge, MeleeAttackHorizontal);

    struct Setup {
        Ref<Animator> animator;
    };

    Event<> OnHitPlayed;

    explicit PolicemanAnimationController(Setup setup) : setup_(std::move(setup)) {}

    // Tells what was last asked for, not which clip the animator is playing.
    bool IsFighting() const { return isFighting_; }
    void SetIsFighting(bool isFighting);

    void OnHit() { OnHitPlayed.Raise(); }
    void OnHitCompleted();

private:
    void OnCreate() override;

    Setup setup_;
    bool isFighting_ = false;
};

} // namespace game::level
