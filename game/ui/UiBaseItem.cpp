/*
 * Moves a screen or popup through showing and hiding at the animator's pace. `Show` and `Hide`
 * flip the open flag, subscribe to the events of the matching animator state and set a trigger.
 * Entering or leaving that state raises the events, whose handlers adjust the shared sorting
 * order, run the callbacks and, after hiding, switch the object off. `Initialize` has to come
 * before `Show`, because it takes the sorting order that the show handler then raises for the next
 * item.
 */
#include "game/ui/UiBaseItem.h"

#include "framework/advertising/AdvertisingManager.h"
#include "framework/core/scheduling/Scheduler.h"
#include "game/ui/IUiManager.h"
#include "game/ui/UiItemBehaviours.h"
#include "platform/animation/Animator.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace game::ui {
namespace {

using framework::advertising::AdActionResultType;
using framework::advertising::AdModule;
using framework::advertising::AdvertisingManager;

/// Includes the callbacks that are added meanwhile.
void RunAndClear(std::vector<Callback<>>& callbacks)
{
    // The list is swapped out before it is walked, so a callback that adds another writes to the
    // emptied member and not to the vector being iterated. The addition runs in the next pass.
    while (!callbacks.empty())
        for (const Callback<>& callback : std::exchange(callbacks, {}))
            callback();
}

/// A template that lacks the part throws here rather than crashing later.
template <class T>
T& Required(T* part)
{
    return *Ref<T>(part);
}

} // namespace

void UiBaseItem::OnCreate()
{
    // The object goes inactive after each hiding, and the animator has to carry its state over to
    // the next showing.
    GetAnimator().SetKeepsStateWhileInactive(true);
    GetCanvas().SetCamera(&Ui().UiCamera());
    GetCanvas().SetSortingLayer(SortingLayers::ByName(Ui().UiSortingLayerName()));
}

void UiBaseItem::OnDestroy()
{
    if (IScheduler* scheduler = Scheduler::InstanceIfExist())
        scheduler->UnscheduleAllMethodForTarget(this);
    // Tweens are killed by target, and both the component and its object can be one.
    Tweens::Kill(this);
    Tweens::Kill(&GetObject());
}

void UiBaseItem::Initialize(const UiItemCallback& initializeCallback)
{
    // The order is read before this item raises it: starting from 0, the first item gets 0 and,
    // once its show animation has begun, the next gets 100.
    SetOrderInLayer(Ui().CurrentOrderInLayer());
    SetPlaneDistance(DefaultPlaneDistance());
    initializeCallback(this);
}

void UiBaseItem::Deinitialize(const UiItemCallback& deinitializeCallback)
{
    deinitializeCallback(this);
}

void UiBaseItem::Show(Callback<> showCallback, Callback<> shownCallback)
{
    // The flag is set and its old value tested in one step. A second call returns here, leaves the
    // first call's callbacks in place and drops its own.
    if (std::exchange(isOpen_, true))
        return;
    isShown_ = false;
    // This must follow the change of `isOpen_`, which `AcceptsInput` reads; before it, the canvas
    // group would stay deaf.
    SetInputLocked(false);
    ShowBehaviour().OnUiItemShow.Subscribe(this, &UiBaseItem::ShowBehaviour_OnUiItemShow);
    ShowBehaviour().OnUiItemShown.Subscribe(this, &UiBaseItem::ShowBehaviour_OnUiItemShown);
    GetObject().SetActive(true);
    GetAnimator().SetTrigger("show");
    showFinishCallback_ = std::move(showCallback);
    shownFinishCallback_ = std::move(shownCallback);
}

void UiBaseItem::ShowBehaviour_OnUiItemShow()
{
    OnShow();
    // Each showing subscribes again, so the handler removes itself to run once per showing.
    ShowBehaviour().OnUiItemShow.Unsubscribe(this, &UiBaseItem::ShowBehaviour_OnUiItemShow);
    Ui().IncrementOrderInLayer();
    // The member is emptied before the call, so callbacks stored by a new `Show` from inside it
    // are not wiped afterwards.
    std::exchange(showFinishCallback_, {})();
}

void UiBaseItem::ShowBehaviour_OnUiItemShown()
{
    // Set before `OnShown`, so its callbacks already see the item as fully shown, unless `Hide`
    // was called during the show animation.
    isShown_ = true;
    OnShown();
    ShowBehaviour().OnUiItemShown.Unsubscribe(this, &UiBaseItem::ShowBehaviour_OnUiItemShown);
    std::exchange(shownFinishCallback_, {})();
}

void UiBaseItem::Hide(Callback<> hideCallback, Callback<> hiddenCallback)
{
    if (!std::exchange(isOpen_, false))
        return;
    isHiding_ = true;
    SetInputLocked(true);
    HideBehaviour().OnUiItemHide.Subscribe(this, &UiBaseItem::HideBehaviour_OnUiItemHide);
    HideBehaviour().OnUiItemHidden.Subscribe(this, &UiBaseItem::HideBehaviour_OnUiItemHidden);
    GetAnimator().SetTrigger("hide");
    hideFinishCallback_ = std::move(hideCallback);
    hiddenFinishCallback_ = std::move(hiddenCallback);
}

void UiBaseItem::HideBehaviour_OnUiItemHide()
{
    OnHide();
    HideBehaviour().OnUiItemHide.Unsubscribe(this, &UiBaseItem::HideBehaviour_OnUiItemHide);
    Ui().DecrementOrderInLayer();
    std::exchange(hideFinishCallback_, {})();
}

void UiBaseItem::HideBehaviour_OnUiItemHidden()
{
    OnHidden();
    HideBehaviour().OnUiItemHidden.Unsubscribe(this, &UiBaseItem::HideBehaviour_OnUiItemHidden);
    // Cleared before the last callback, because that one may advance the popup queue, and
    // `UiPopupManager::Show` queues a popup again while it is still marked as hiding.
    isHiding_ = false;
    // It may have been shown again while it was going out.
    GetObject().SetActive(isOpen_);
    std::exchange(hiddenFinishCallback_, {})();
}

void UiBaseItem::OnShown()
{
    RunAndClear(shownCallbacks_);
}

void UiBaseItem::OnHidden()
{
    RunAndClear(hidenCallbacks_);
}

void UiBaseItem::AfterInterstitial(const std::string& placement, Callback<> step, bool isWanted)
{
    // An unwanted advertisement and an absent manager take the same path: the step runs before
    // this method returns.
    auto* const advertising = isWanted ? AdvertisingManager::Instance() : nullptr;
    if (!advertising) {
        step();
        return;
    }
    SetInputLocked(true);
    advertising->TryShowAdByModule(AdModule::Interstitial, placement, {this, [this, step](AdActionResultType) {
                                                                           // Unlocked before the step, so the step finds the
                                                                           // item usable. An item hidden in the meantime stays
                                                                           // deaf, since `AcceptsInput` also needs it to be
                                                                           // open.
                                                                           SetInputLocked(false);
                                                                           step();
                                                                       }});
}

void UiBaseItem::SetInputLocked(bool isLocked)
{
    isInputLocked_ = isLocked;
    Required(GetObject().Get<CanvasGroup>()).SetInteractable(AcceptsInput());
}

int UiBaseItem::OrderInLayer() const
{
    return GetCanvas().SortingOrder();
}

void UiBaseItem::SetOrderInLayer(int order)
{
    GetCanvas().SetSortingOrder(order);
}

float UiBaseItem::PlaneDistance() const
{
    return GetCanvas().PlaneDistance();
}

void UiBaseItem::SetPlaneDistance(float distance)
{
    GetCanvas().SetPlaneDistance(distance);
}

Canvas& UiBaseItem::GetCanvas() const
{
    return Required(GetObject().Get<Canvas>());
}

Animator& UiBaseItem::GetAnimator() const
{
    return Required(GetObject().Get<Animator>());
}

UiItemShowStateMachineBehaviour& UiBaseItem::ShowBehaviour() const
{
    return Required(GetAnimator().Behaviour<UiItemShowStateMachineBehaviour>());
}

UiItemHideStateMachineBehaviour& UiBaseItem::HideBehaviour() const
{
    return Required(GetAnimator().Behaviour<UiItemHideStateMachineBehaviour>());
}

} // namespace game::ui
