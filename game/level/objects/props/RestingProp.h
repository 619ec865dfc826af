#pragma once

#include "game/shell/loop/Updater.h"
#include "platform/physics2d/Physics2D.h"

namespace game::level {

class BaseCharacter;

/// Furniture that stands on its origin, on the floor of a room. It rests while something solid lies under the middle
/// of its base; dug out from under, it falls like anything loose until it lands, and a hard landing breaks it. It is
/// solid to nothing, so it never stands in anyone's way. A bunk is fixed to the back wall for as long as its sleeper
/// sits on it.
class RestingProp final : public Component, public shell::IFixedUpdatable {
public:
    struct Setup {
        /// Of its base.
        float width = 2;
        /// False for what is fixed where it stands, which only tells whether anything still holds it.
        bool isLoose = true;
        /// What holds it up.
        LayerMask mask = Layers::Mask(Layers::kGround, Layers::kObstacle);
        float gravityScale = 1;
        float maxFallSpeed = 15;
        /// Holds it up while still sitting.
        Ref<BaseCharacter> sitter;
        /// It breaks when it lands at this speed or faster, with that effect and sound; 0 when it never breaks.
        float breakingSpeed = 0;
        std::string breakingEffect;
        /// From the middle of the base to where the effect plays.
        Vec3 breakingEffectOffset{0};
        std::string breakingSound;
    };

    explicit RestingProp(Setup setup) : setup_(setup) {}

    /// Whether its sitter sits on, or something solid lies just under the middle half of its base.
    bool IsHeld() const;
    bool IsFalling() const { return fallSpeed_ > 0; }
    bool IsBroken() const { return isBroken_; }

    void CustomFixedUpdate(float fixedDeltaTime) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// How far it can drop, up to `distance`, before its base meets something.
    float Clearance(float distance) const;
    void Land();

    Setup setup_;
    float fallSpeed_ = 0;
    bool isBroken_ = false;
};

} // namespace game::level
