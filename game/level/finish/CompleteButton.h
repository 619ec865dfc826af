/*
 * Holds the button's timings and state; callers ask for showing, hiding or bouncing, and OnUpdate
 * starts a bounce only when the button is at rest.
 */
#pragma once

#include "game/Vocabulary.h"
#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

namespace game::level {

/// Animates the button that ends a level early: it grows in, shrinks out and bounces for attention. It starts hidden.
class CompleteButton final : public Component {
public:
    struct Setup {
        // Overshoots before settling: with the default 0.35 seconds, it passes 1.12 of full size
        // at about 0.245 seconds and ends at 1.
        Curve showCurve = Curve::Smooth({{0, 0}, {0.7f, 1.12f}, {1, 1}});
        float showDelay = 0;
        float showDuration = 0.35f;
        Curve hideCurve = Curve::EaseInOut();
        float hideDelay = 0;
        float hideDuration = 0.2f;
        Curve bounceCurve = Curve::EaseInOut();
        // The scale at the peak of a bounce, measured against a shown button's 1.
        float bounceScale = 1.12f;
        float bounceDuration = 0.4f;
    };

    explicit CompleteButton(Setup setup) : setup_(std::move(setup)) {}

    /// Hidden or hiding.
    bool IsHidden() const { return isHidden_; }
    bool IsBouncing() const { return isBouncing_; }
    // True through the delay as well as the movement itself.
    bool IsChangingState() const { return isChangingState_; }
    bool BouncingRequest() const { return bouncingRequest_; }
    // A lasting request: bounces repeat until it is cleared, and one already under way still
    // finishes.
    void SetBouncingRequest(bool shouldBounce) { bouncingRequest_ = shouldBounce; }

    void Show();
    void Hide();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ChangeState(bool isHidden, float duration, float delay, const Curve& curve);

    Setup setup_;
    bool isHidden_ = true;
    bool isBouncing_ = false;
    bool isChangingState_ = false;
    bool bouncingRequest_ = false;
};

} // namespace game::level
