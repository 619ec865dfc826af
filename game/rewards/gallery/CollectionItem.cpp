/*
 * Fills one gallery cell from a record, or empties it when the record is null, and reports its
 * selection to listeners. Filling a cell with a selected record goes through the same path as a
 * click, so it also calls the record's callback and raises the event.
 */
#include "game/rewards/gallery/CollectionItem.h"

#include "framework/core/debug/CustomDebug.h"
#include "game/ui/UiManager.h"
#include "platform/tween/Tweens.h"

namespace game::rewards {

void CollectionItem::Initialize(SelectableItemData* data)
{
    // Set before the selection, which calls the callback of the current record.
    currentData_ = data;
    setup_.mainButton->SetInteractable(data != nullptr);
    SetIsSelected(data && data->isSelected);
    // The flag is cleared as it is read, so turning back to this page does not present the item
    // again.
    if (data && std::exchange(data->isJustUnlocked, false)) {
        CustomDebug::Log("Present new item: " + Name());
        SetIsSelected(true);
    }

    ShowRarenessPanel(setup_.rarenessPanels, data ? data->rareness : ShopItemRareness::None);
    setup_.itemIconImage->GetObject().SetActive(data != nullptr);
    setup_.itemIconImage->SetSprite(data ? data->icon : nullptr);
    setup_.mainButton->OnClick.Subscribe(this, &CollectionItem::MainButton_OnClicked);
}

void CollectionItem::Deinitialize()
{
    setup_.mainButton->OnClick.UnsubscribeAll(this);
    currentData_ = nullptr;
}

void CollectionItem::Show(float delay)
{
    Tweens::Kill(this);
    Tweens::Scale(this, *setup_.animationTarget, 1, setup_.showDuration).Eased(setup_.showEase).Delayed(delay);
}

void CollectionItem::Hide()
{
    Tweens::Kill(this);
    // Show sets no starting scale of its own and grows the cell from this zero.
    setup_.animationTarget->SetLocalScale(Vec3(0));
}

void CollectionItem::SetIsSelected(bool isSelected)
{
    isSelected_ = isSelected;
    setup_.highlightStateRoot->SetActive(isSelected);
    if (!isSelected)
        return;
    if (currentData_)
        currentData_->selectCallback();
    OnSelected.Raise(*this);
}

void CollectionItem::MainButton_OnClicked()
{
    ui::UiManager::PlayUiClickSound(true);
    // SetIsSelected would repeat its callback and event, so a click on the selected cell stops at
    // the sound.
    if (!isSelected_)
        SetIsSelected(true);
}

} // namespace game::rewards
