#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Control.h"

namespace platform {

class Picture;

/// A value between two limits, shown as a bar that fills from the left. Interactable, it follows the finger.
class Slider final : public Control {
public:
    struct Setup {
        /// A picture with a horizontal fill.
        Ref<Picture> fill;
        float min = 0;
        float max = 1;
        float value = 0;
        bool interactable = false;
    };

    explicit Slider(Setup setup) : Control(setup.interactable), setup_(std::move(setup)) {}

    Event<float> OnValueChanged;

    float Value() const { return setup_.value; }
    /// Clamped to the limits.
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& pointer) override { Follow(pointer); }
    bool TakesDrags() const override { return CanBeUsed(); }
    void OnDrag(const PointerEvent& pointer) override { Follow(pointer); }

private:
    void OnCreate() override { ShowValue(); }
    void Follow(const PointerEvent& pointer);
    void ShowValue();

    Setup setup_;
};

} // namespace platform
