/*
 * Lays one page of a collection over a fixed set of cells and keeps a single entry marked as
 * selected. A cell's selection, whether clicked or set while a page is filled, comes back as an
 * event that moves both the highlight and the mark. Cells point straight into the collection's
 * vector, so after it grows the page must be shown again.
 */
#include "game/rewards/gallery/CollectionView.h"

#include "framework/advertising/AdvertisingManager.h"
#include "game/shell/ads/AdShowingPlacements.h"

namespace game::rewards {

using framework::advertising::AdModule;
using framework::advertising::AdvertisingManager;

void CollectionView::Initialize()
{
    currentCollection_ = nullptr;
    currentSelectedItem_ = nullptr;
    currentPageIndex_ = 0;
    for (CollectionItem* item : setup_.collectionItems)
        item->OnSelected.Subscribe(this, &CollectionView::CollectionItem_OnSelected);
}

void CollectionView::Deinitialize()
{
    for (CollectionItem* item : setup_.collectionItems) {
        item->OnSelected.UnsubscribeAll(this);
        item->Deinitialize();
    }
}

void CollectionView::ShowCollection(std::shared_ptr<ItemsCollection> collection)
{
    currentCollection_ = std::move(collection);
    // Raised before the page is shown, so listeners can rebuild for the new page count first.
    OnCollectionUpdated.Raise();
    ShowPage(StartPageIndex());
}

void CollectionView::ShowPage(int pageIndex)
{
    currentPageIndex_ = pageIndex;
    for (CollectionItem* item : setup_.collectionItems) {
        item->Hide();
        item->Deinitialize();
    }
    // The highlight belongs to the old page. If the selected entry is on the new one, filling its
    // cell sets this again through the event.
    currentSelectedItem_ = nullptr;
    for (int cell = 0; cell < ItemsPerPage(); ++cell) {
        // With 6 cells, cell 1 of page 2 is entry 13. In a collection of 13 the last index is 12,
        // so that cell stays empty.
        const int entry = pageIndex * ItemsPerPage() + cell;
        CollectionItem& item = *setup_.collectionItems[cell];
        item.Initialize(entry < EntriesCount() ? &currentCollection_->unlockedItems.at(entry) : nullptr);
        item.Show(static_cast<float>(cell) * setup_.delayBetweenItemShowings);
    }
    OnShowPage.Raise();
}

void CollectionView::ShowNextPage()
{
    if (HasNextPage())
        ShowPage(currentPageIndex_ + 1);
}

void CollectionView::ShowPrevPage()
{
    if (HasPrevPage())
        ShowPage(currentPageIndex_ - 1);
}

void CollectionView::UnlockNewItem(SelectableItemData itemData)
{
    // Appending may move the entries and leave the cells' pointers stale until ShowPage refills
    // them. Marking comes first so that the new cell is filled as selected.
    MarkSelected(&currentCollection_->unlockedItems.emplace_back(std::move(itemData)));
    ShowPage(PagesCount() - 1);
}

int CollectionView::EntriesCount() const
{
    return currentCollection_ ? static_cast<int>(currentCollection_->unlockedItems.size()) : 0;
}

int CollectionView::StartPageIndex() const
{
    for (int entry = 0; entry < EntriesCount(); ++entry)
        if (currentCollection_->unlockedItems[entry].isSelected)
            return entry / ItemsPerPage();
    return 0;
}

void CollectionView::SelectItem(CollectionItem& item)
{
    // A cell can report itself again, and must not then be switched off.
    if (currentSelectedItem_ && currentSelectedItem_.Get() != &item)
        currentSelectedItem_->SetIsSelected(false);
    currentSelectedItem_ = &item;
    MarkSelected(item.CurrentData());
}

void CollectionView::MarkSelected(const SelectableItemData* selected)
{
    for (SelectableItemData& entry : currentCollection_->unlockedItems)
        entry.isSelected = &entry == selected;
}

void CollectionView::CollectionItem_OnSelected(CollectionItem& item)
{
    // Not after the interstitial: by the time it answers, the cell may show another page's item.
    SelectItem(item);
    if (auto* const advertising = AdvertisingManager::Instance())
        advertising->TryShowAdByModule(AdModule::Interstitial, AdShowingPlacements::SelectItemInGallery, {});
}

} // namespace game::rewards
