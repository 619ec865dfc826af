#pragma once

#include "game/rewards/gallery/CollectionItem.h"

namespace game::rewards {

/// Shows a collection a page at a time, and keeps one of its entries selected.
class CollectionView final : public Component {
public:
    struct Setup {
        /// The cells of one page.
        std::vector<Ref<CollectionItem>> collectionItems;
        float delayBetweenItemShowings = 0;
    };

    explicit CollectionView(Setup setup) : setup_(std::move(setup)) {}

    Event<> OnCollectionUpdated;
    Event<> OnShowPage;

    void Initialize();
    void Deinitialize();

    /// Opens on the page of the item in use.
    void ShowCollection(std::shared_ptr<ItemsCollection> collection);
    void ShowPage(int pageIndex);
    /// These do nothing at the ends.
    void ShowNextPage();
    void ShowPrevPage();
    /// Appends the entry, turns to it and selects it.
    void UnlockNewItem(SelectableItemData itemData);

    int CurrentPageIndex() const { return currentPageIndex_; }
    int ItemsPerPage() const { return static_cast<int>(setup_.collectionItems.size()); }
    /// At least 1.
    int PagesCount() const { return (EntriesCount() - 1) / ItemsPerPage() + 1; }
    bool HasPrevPage() const { return currentPageIndex_ > 0; }
    bool HasNextPage() const { return currentPageIndex_ < PagesCount() - 1; }

private:
    int EntriesCount() const;
    int StartPageIndex() const;
    void SelectItem(CollectionItem& item);
    void MarkSelected(const SelectableItemData* selected);
    void CollectionItem_OnSelected(CollectionItem& item);

    Setup setup_;
    std::shared_ptr<ItemsCollection> currentCollection_;
    Ref<CollectionItem> currentSelectedItem_;
    int currentPageIndex_ = 0;
};

} // namespace game::rewards
