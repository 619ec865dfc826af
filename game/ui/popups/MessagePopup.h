#pragma once

#include "game/Vocabulary.h"
#include "platform/scene/Component.h"

namespace platform {
class Animator;
class Button;
class Label;
} // namespace platform

namespace game::ui {

class UiItemHideStateMachineBehaviour;

/// A popup outside the popup manager: it is made for one showing, plays its own clips and then destroys itself.
class BasePopup : public Component {
public:
    struct Setup {
        /// May be empty.
        Ref<Button> closeButton;
        Ref<Animator> animator;
        /// The names of the animator's states.
        std::string showPopupClip = "Show";
        std::string idlePopupClip = "Shown";
        std::string hidePopupClip = "Hide";
    };

    explicit BasePopup(Setup setup) : setup_(std::move(setup)) {}

    /// `callback` is told the result when the popup has hidden.
    virtual void Show(Callback<bool> callback);
    /// Only the first call counts.
    virtual void Hide(bool result);
    /// For the events at the end of the show clip and of the hide clip.
    virtual void PopupShown();
    virtual void PopupHidden();

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void CloseButton_OnClick() { Hide(false); }

    Animator& GetAnimator() const { return *setup_.animator; }
    /// False when the popup is hiding already.
    bool BeginHiding(bool result);

private:
    Setup setup_;
    Callback<bool> closeCallback_;
    std::optional<bool> closeResult_;
};

class MessagePopup : public BasePopup {
public:
    struct Setup {
        BasePopup::Setup popup;
        /// May be empty.
        Ref<Label> messageLabel;
    };

    explicit MessagePopup(Setup setup) : BasePopup(std::move(setup.popup)), messageLabel_(setup.messageLabel) {}

    using BasePopup::Show;
    void Show(Callback<bool> callback, std::string message);

private:
    Ref<Label> messageLabel_;
};

/// A message popup that hides as screens do, through the trigger "hide". However it is closed, it reports true.
class CustomMessagePopup final : public MessagePopup {
public:
    using MessagePopup::MessagePopup;

    void Hide(bool result) override;
    UiItemHideStateMachineBehaviour& HideBehaviour() const;
};

} // namespace game::ui
