#pragma once

#include "game/Vocabulary.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"

namespace game::level {

/// The play surface: on an interface object that covers the screen, beneath every button, it hands the fingers that
/// reach it to the touch service.
class TouchesHandler final : public Component, public IPointerListener {
public:
    bool TakesDrags() const override { return true; }
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
};

} // namespace game::level
