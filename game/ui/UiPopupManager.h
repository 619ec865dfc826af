#pragma once

#include "game/ui/UiBaseManager.h"
#include "game/ui/UiPopupType.h"

#include <deque>
#include <memory>

namespace game::ui {

/// One request to show a popup. Two requests are equal only when they are the same record.
struct PopupQueueInfo {
    UiPopupType type = UiPopupType::None;
    UiItemCallback initializeCallback;
    Callback<> showCallback;
    Callback<> shownCallback;
};
using PopupQueueInfoPtr = std::shared_ptr<const PopupQueueInfo>;

/// Shows popups one after another, or, as overlays, on top of one another. The active one is the topmost.
class UiPopupManager final : public UiBaseManager<UiPopup, UiPopupType> {
public:
    using UiBaseManager::UiBaseManager;

    /// Shows an overlay at once, and any other popup when its turn in the queue has come.
    template <class T = UiPopup>
    PopupQueueInfoPtr Show(UiPopupType type, bool isOverlayPopup = false,
                           std::type_identity_t<Callback<T*>> initializeCallback = {}, Callback<> showCallback = {},
                           Callback<> shownCallback = {})
    {
        return Request(
            {type, AsItemCallback(std::move(initializeCallback)), std::move(showCallback), std::move(shownCallback)},
            isOverlayPopup);
    }
    /// At once. A popup that is on screen is not shown again, and one that is still going out is queued.
    void Show(const PopupQueueInfoPtr& queueInfo);

    /// Hides the active popup, and then shows the next in the queue.
    void HideCurrent(Callback<UiPopup*> deinitializeCallback = {}, Callback<> hideCallback = {},
                     Callback<> hiddenCallback = {});

    void AddToQueue(PopupQueueInfoPtr queueInfo) { popupsQueue_.push_back(std::move(queueInfo)); }
    void ClearQueue() { popupsQueue_.clear(); }
    bool IsInQueue(const PopupQueueInfoPtr& queueInfo) const;
    void RemoveFromQueue(const PopupQueueInfoPtr& queueInfo);
    bool IsQueueEmpty() const { return popupsQueue_.empty(); }
    /// In the order they were shown.
    const std::vector<Ref<UiPopup>>& ActiveItems() const { return activeItems_; }

private:
    PopupQueueInfoPtr Request(PopupQueueInfo request, bool isOverlayPopup);
    /// Null for a popup that has never been shown.
    UiPopup* UsedItem(UiPopupType type) const;
    bool IsOnScreen(UiPopupType type) const;
    void ShowNextInQueue();

    std::deque<PopupQueueInfoPtr> popupsQueue_;
    std::vector<Ref<UiPopup>> activeItems_;
};

} // namespace game::ui
