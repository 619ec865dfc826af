/*
 * Declares the settings popup: two toggles that report state changes, and two buttons that report
 * clicks. The handlers are subscribed only between Initialize and Deinitialize, and the references
 * in Setup must be filled by then.
 */
#pragma once

#include "game/ui/UiBaseItem.h"
#include "game/ui/widgets/buttons/ToggleButton.h"

namespace game::ui {

/// Switches haptics and sound, and leads to the terms and the privacy policy.
class SettingsPopup final : public UiPopup {
public:
    struct Setup {
        Ref<ToggleButton> vibroButton;
        Ref<ToggleButton> soundButton;
        Ref<Button> closeButton;
        Ref<Button> termsAndPolicyButton;
        // Switched on or off as a whole at each opening, depending on whether the privacy button
        // is available.
        Ref<SceneObject> termsAndPolicyButtonRoot;
    };

    explicit SettingsPopup(Setup setup) : setup_(std::move(setup)) {}

    void Initialize(const UiItemCallback& initializeCallback) override;
    void Deinitialize(const UiItemCallback& deinitializeCallback) override;

private:
    void VibroButton_OnStateChanged(ToggleButton& button, bool isActive);
    void SoundButton_OnStateChanged(ToggleButton& button, bool isActive);
    void CloseButton_OnClick();
    void TermsAndPolicyButton_OnClick();

    Setup setup_;
};

} // namespace game::ui
