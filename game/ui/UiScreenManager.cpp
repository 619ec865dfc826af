/*
 * Keeps at most one screen active and changes screens in sequence. A screen counts as active from
 * `ShowScreen` until its hide animation starts, and during that time further requests to show are
 * ignored.
 */
#include "game/ui/UiScreenManager.h"

namespace game::ui {

void UiScreenManager::ShowScreen(UiScreenType type, const UiItemCallback& initializeCallback, Callback<> showCallback,
                                 Callback<> shownCallback)
{
    if (IsAnyItemsShown())
        return;
    UiScreen& screen = ItemByType(type);
    // Set before the callbacks run, so a request to show made from inside them is ignored.
    SetActiveItem(&screen);
    screen.Initialize(initializeCallback);
    screen.Show(std::move(showCallback), std::move(shownCallback));
}

void UiScreenManager::HideCurrent(Callback<UiScreen*> deinitializeCallback, Callback<> hideCallback,
                                  Callback<> hiddenCallback)
{
    if (!IsAnyItemsShown())
        return;
    const auto onHide = [this, deinitializeCallback, hideCallback] {
        // The active item is still the one told to hide, because no other can take its place until
        // the next line clears it.
        Retire(*ActiveItem(), deinitializeCallback);
        // Cleared first, so `hideCallback` may already show another screen.
        SetActiveItem(nullptr);
        hideCallback();
    };
    ActiveItem()->Hide({this, onHide}, std::move(hiddenCallback));
}

void UiScreenManager::HideCurrentAndShow(UiScreenType type, Callback<UiScreen*> deinitializeCallback,
                                         Callback<> hideCallback, Callback<> hiddenCallback,
                                         Callback<UiScreen*> initializeCallback, Callback<> showCallback,
                                         Callback<> shownCallback)
{
    const auto onHidden = [=, this] {
        hiddenCallback();
        // Does nothing if one of the hide callbacks has already shown a screen.
        Show(type, initializeCallback, showCallback, shownCallback);
    };
    // With no active screen `onHidden` is not called, so the new screen is not shown either.
    HideCurrent(std::move(deinitializeCallback), std::move(hideCallback), {this, onHidden});
}

} // namespace game::ui
