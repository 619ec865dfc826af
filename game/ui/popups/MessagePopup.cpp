/*
 * Runs message popups that play their own clips, report a yes or no once and then destroy their
 * object. `closeResult_` is both the answer and the sign that hiding has begun, so the first
 * `Hide` decides and later ones are ignored.
 */
#include "game/ui/popups/MessagePopup.h"

#include "game/ui/UiItemBehaviours.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace game::ui {

void BasePopup::OnEnable()
{
    if (setup_.closeButton)
        setup_.closeButton->OnClick.Subscribe(this, &BasePopup::CloseButton_OnClick);
}

void BasePopup::OnDisable()
{
    if (setup_.closeButton)
        setup_.closeButton->OnClick.UnsubscribeAll(this);
}

void BasePopup::Show(Callback<bool> callback)
{
    GetAnimator().Play(setup_.showPopupClip);
    closeCallback_ = std::move(callback);
}

void BasePopup::Hide(bool result)
{
    if (BeginHiding(result))
        GetAnimator().Play(setup_.hidePopupClip);
}

bool BasePopup::BeginHiding(bool result)
{
    if (closeResult_)
        return false;
    closeResult_ = result;
    return true;
}

void BasePopup::PopupShown()
{
    // If the popup was closed while still coming in, the idle clip must not replace the hide clip.
    if (!closeResult_)
        GetAnimator().Play(setup_.idlePopupClip);
}

void BasePopup::PopupHidden()
{
    // The callback runs before the object is destroyed, and gets false if no result was set.
    std::exchange(closeCallback_, {})(closeResult_.value_or(false));
    GetObject().Destroy();
}

void MessagePopup::Show(Callback<bool> callback, std::string message)
{
    Show(std::move(callback));
    if (messageLabel_)
        messageLabel_->SetText(std::move(message));
}

void CustomMessagePopup::Hide(bool)
{
    // The argument is ignored: this kind reports true however it is closed.
    if (!BeginHiding(true))
        return;
    // Here the end of the animator's hide state, not a clip, leads to `PopupHidden`.
    HideBehaviour().OnUiItemHidden.Subscribe(this, &CustomMessagePopup::PopupHidden);
    GetAnimator().SetTrigger("hide");
}

UiItemHideStateMachineBehaviour& CustomMessagePopup::HideBehaviour() const
{
    return *Ref(GetAnimator().Behaviour<UiItemHideStateMachineBehaviour>());
}

} // namespace game::ui
