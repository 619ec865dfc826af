#pragma once

#include "content/ui/kit/Elements.h"
#include "game/ui/widgets/buttons/ButtonNoThanks.h"
#include "game/ui/widgets/buttons/RewardedVideoButton.h"
#include "game/ui/widgets/buttons/StateButton.h"
#include "game/ui/widgets/buttons/ToggleButton.h"

// `name` is the name of the field that will hold the button; scripts tap it by that.
namespace content::kit {

/// An icon, a text, or an icon with a text after it.
struct ButtonLook {
    Tint tint = Tint::Blue;
    std::string text;
    std::string icon;
    bool isRound = false;
    /// 0 takes it from the button's height.
    float fontSize = 0;
};

struct ButtonParts {
    Button& button;
    /// What shrinks under the finger; add any further art here.
    SceneObject& face;
    /// Null without a text or an icon.
    Label* label = nullptr;
    Picture* icon = nullptr;
};

/// Only the hit area and an empty face, for cells and other buttons with art of their own.
ButtonParts AddBareButton(SceneObject& parent, std::string name, const Placement& placement);
/// A fat button with a lip, which turns grey while it is not interactable.
ButtonParts AddButton(SceneObject& parent, std::string name, const Placement& placement, const ButtonLook& look);
/// The round red "closeButton".
Button& AddCloseButton(SceneObject& parent, const Placement& placement);
/// Just a line of text, for the lesser of two choices.
Button& AddTextButton(SceneObject& parent, std::string name, const Placement& placement, std::string text);

ui::ButtonNoThanks& AddNoThanksButton(SceneObject& parent, std::string name, const Placement& placement,
                                      std::string text = "No thanks");
ui::StateButton& AddStateButton(SceneObject& parent, std::string name, const Placement& placement,
                                const ButtonLook& look);
/// With `isTab`, a click can only switch it on.
ui::ToggleButton& AddToggleButton(SceneObject& parent, std::string name, const Placement& placement,
                                  const ButtonLook& on, const ButtonLook& off, bool isTab = false);

struct VideoButtonParts {
    ui::RewardedVideoButton& video;
    SceneObject& face;
    /// The room beside the play badge, which holds the look's icon and text.
    SceneObject& caption;
    Label* label = nullptr;
    Picture* icon = nullptr;
};
/// A button with the play badge on its left, which turns into a countdown while no video is ready.
VideoButtonParts AddVideoButton(SceneObject& parent, std::string name, const Placement& placement,
                                const ButtonLook& look);

/// The red dot, on the top-right corner of `face`.
SceneObject& AddNotificationDot(SceneObject& face);

} // namespace content::kit
