/*
 * Shows a 0 to 1 fraction on a slider that is hidden by scale.
 */
#pragma once

#include "game/Vocabulary.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Slider.h"

namespace game::ui {

/// The bar over a fighter.
class HealthBar final : public Component {
public:
    struct Setup {
        Ref<Slider> slider;
    };

    explicit HealthBar(Setup setup) : setup_(std::move(setup)) {}

    float CurrentProgress() const { return setup_.slider->Value(); }
    // Out-of-range values are clamped: 1.2 becomes 1 and -0.1 becomes 0.
    void SetCurrentProgress(float progress) { setup_.slider->SetValue(Clamp01(progress)); }
    void Show() { setup_.slider->GetTransform().SetLocalScale(Vec3(1)); }
    // Zero scale leaves the object active, so progress can still be set while hidden.
    void Hide() { setup_.slider->GetTransform().SetLocalScale(Vec3(0)); }

private:
    Setup setup_;
};

} // namespace game::ui
