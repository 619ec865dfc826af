#pragma once

#include "game/Vocabulary.h"
#include "platform/device/Haptics.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"

namespace game::ui {

enum class ScaleType { None, ButtonPointerUp, ButtonPointerDown };

/// Stops whatever tween is running on its element when a finger comes down on it, lifts or slides off.
class ButtonScaleBehaviour final : public Component, public IPointerListener {
public:
    struct Setup {
        ScaleType pointerDownScale = ScaleType::ButtonPointerDown;
        ScaleType pointerUpScale = ScaleType::ButtonPointerUp;
    };

    explicit ButtonScaleBehaviour(Setup setup) : setup_(setup) {}

    void OnPointerDown(const PointerEvent& pointer) override { KillTweens(); }
    void OnPointerUp(const PointerEvent& pointer) override { KillTweens(); }
    void OnPointerExit(const PointerEvent& pointer) override { KillTweens(); }

private:
    void OnDestroy() override { KillTweens(); }
    void KillTweens();

    Setup setup_;
};

/// Names a button's sound and vibration. It plays neither: the screens do, through `UiManager::PlayUiClickSound`.
class ButtonSoundBehaviour final : public Component, public IPointerListener {
public:
    struct Setup {
        std::string soundKey = "ClickTap";
        HapticPattern vibrationType = HapticPattern::LightImpact;
    };

    explicit ButtonSoundBehaviour(Setup setup) : setup_(std::move(setup)) {}

    const std::string& SoundKey() const { return setup_.soundKey; }
    HapticPattern VibrationType() const { return setup_.vibrationType; }

private:
    Setup setup_;
};

} // namespace game::ui
