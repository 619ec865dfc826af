/*
 * Decides whether a popup is shown now, queued or dropped, and keeps the stack of open ones. A
 * request becomes a shared record that callers can later look up or remove. Hiding works in two
 * stages: when the animation starts the popup leaves the stack, and when it ends the next request
 * is taken from the queue.
 */
#include "game/ui/UiPopupManager.h"

namespace game::ui {

PopupQueueInfoPtr UiPopupManager::Request(PopupQueueInfo request, bool isOverlayPopup)
{
    const auto queueInfo = std::make_shared<const PopupQueueInfo>(std::move(request));
    // A request that is no overlay is dropped if its popup is already open under or as the active
    // one; the record is returned all the same.
    if (isOverlayPopup || !IsAnyItemsShown())
        Show(queueInfo);
    else if (!IsOnScreen(queueInfo->type))
        AddToQueue(queueInfo);
    return queueInfo;
}

void UiPopupManager::Show(const PopupQueueInfoPtr& queueInfo)
{
    if (IsOnScreen(queueInfo->type))
        return;
    // An item that is still going out would have its running hide animation cut across, so the
    // request waits in the queue.
    if (const UiPopup* used = UsedItem(queueInfo->type); used && used->IsHiding()) {
        AddToQueue(queueInfo);
        return;
    }
    UiPopup& popup = ItemByType(queueInfo->type);
    SetActiveItem(&popup);
    popup.Initialize(queueInfo->initializeCallback);
    popup.Show(queueInfo->showCallback, queueInfo->shownCallback);
    activeItems_.push_back(&popup);
}

void UiPopupManager::HideCurrent(Callback<UiPopup*> deinitializeCallback, Callback<> hideCallback,
                                 Callback<> hiddenCallback)
{
    // An overlay may become the active popup before this one's animation starts.
    const Ref<UiPopup> popup = ActiveItem();
    if (!popup)
        return;
    const auto onHide = [this, popup, deinitializeCallback, hideCallback] {
        Retire(*popup, deinitializeCallback);
        std::erase(activeItems_, popup.Get());
        // No popup is active while `hideCallback` runs, so one requested there is shown at once.
        // It is pushed to the back of the stack and picked below. Otherwise, with A and B open and
        // B hiding, A becomes active again.
        SetActiveItem(nullptr);
        hideCallback();
        SetActiveItem(activeItems_.empty() ? nullptr : activeItems_.back().Get());
    };
    const auto onHidden = [this, hiddenCallback] {
        // Runs before the queue moves on, so the callback can still add to it or clear it.
        hiddenCallback();
        ShowNextInQueue();
    };
    popup->Hide({this, onHide}, {this, onHidden});
}

void UiPopupManager::ShowNextInQueue()
{
    if (popupsQueue_.empty())
        return;
    const PopupQueueInfoPtr next = popupsQueue_.front();
    // Removed before showing, since `Show` may append the same record again.
    popupsQueue_.pop_front();
    Show(next);
}

bool UiPopupManager::IsInQueue(const PopupQueueInfoPtr& queueInfo) const
{
    return std::ranges::find(popupsQueue_, queueInfo) != popupsQueue_.end();
}

void UiPopupManager::RemoveFromQueue(const PopupQueueInfoPtr& queueInfo)
{
    if (const auto queued = std::ranges::find(popupsQueue_, queueInfo); queued != popupsQueue_.end())
        popupsQueue_.erase(queued);
}

UiPopup* UiPopupManager::UsedItem(UiPopupType type) const
{
    const auto used = UsedItems().find(type);
    return used == UsedItems().end() ? nullptr : used->second.Get();
}

bool UiPopupManager::IsOnScreen(UiPopupType type) const
{
    const UiPopup* const used = UsedItem(type);
    return used && used->IsOpen();
}

} // namespace game::ui
