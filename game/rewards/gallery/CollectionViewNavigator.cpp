/*
 * Connects arrows and swipes to the view's page turns, and keeps the arrows and page points in
 * step with it. Input goes to the view, and the view's events come back to redraw the controls.
 * The points are pooled objects, rebuilt when their number no longer fits.
 */
#include "game/rewards/gallery/CollectionViewNavigator.h"

#include "game/shell/catalogue/CommonPrefabType.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/objects/ObjectCreator.h"
#include "game/shell/objects/PoolableObjectHelper.h"

namespace game::rewards {

void CollectionViewNavigator::Initialize(CollectionView& view)
{
    collectionView_ = &view;
    // Deinitialize leaves the points in place, so those of the last visit are returned here.
    RemovePagePoints();
    setup_.swipeRecognizer->Initialize();
    view.OnCollectionUpdated.Subscribe(this, &CollectionViewNavigator::RebuildPagePoints);
    view.OnShowPage.Subscribe(this, &CollectionViewNavigator::Refresh);
    setup_.prevNavigationButton->OnClick.Subscribe(this, &CollectionViewNavigator::ShowPrevPage);
    setup_.nextNavigationButton->OnClick.Subscribe(this, &CollectionViewNavigator::ShowNextPage);
    // The pages follow the finger: a stroke to the right brings in the page on the left.
    setup_.swipeRecognizer->OnRightSwipeRecognized.Subscribe(this, &CollectionViewNavigator::ShowPrevPage);
    setup_.swipeRecognizer->OnLeftSwipeRecognized.Subscribe(this, &CollectionViewNavigator::ShowNextPage);
}

void CollectionViewNavigator::Deinitialize()
{
    setup_.swipeRecognizer->Deinitialize();
    setup_.swipeRecognizer->OnRightSwipeRecognized.UnsubscribeAll(this);
    setup_.swipeRecognizer->OnLeftSwipeRecognized.UnsubscribeAll(this);
    setup_.prevNavigationButton->OnClick.UnsubscribeAll(this);
    setup_.nextNavigationButton->OnClick.UnsubscribeAll(this);
    // Clearing the pointer as it is read lets this run without a view, or twice.
    if (const Ref<CollectionView> view = std::exchange(collectionView_, nullptr)) {
        view->OnCollectionUpdated.UnsubscribeAll(this);
        view->OnShowPage.UnsubscribeAll(this);
    }
}

void CollectionViewNavigator::RemovePagePoints()
{
    // The list is emptied first, so it never holds a point already given back to the pool.
    for (ui::PagePoint* point : std::exchange(pagePoints_, {}))
        PoolableObjectHelper::Restore(point->GetObject());
}

void CollectionViewNavigator::RebuildPagePoints()
{
    RemovePagePoints();
    const int pages = collectionView_->PagesCount();
    // A single page gets no points, and the list stays empty.
    if (pages < 2)
        return;
    const TemplatePtr point = ContentStorage::Instance().PrefabByType(CommonPrefabType::CollectionPagePoint);
    for (int page = 0; page < pages; ++page)
        pagePoints_.push_back(ObjectCreator::CreateObject<ui::PagePoint>(point, setup_.pagePointsRoot));
}

void CollectionViewNavigator::Refresh()
{
    // Unlocking an item can add a page without a collection event. A 13th item at 6 a page makes 3
    // pages against 2 points, and the mismatch is caught here.
    if (collectionView_->PagesCount() != std::ssize(pagePoints_))
        RebuildPagePoints();
    setup_.prevNavigationButton->GetObject().SetActive(collectionView_->HasPrevPage());
    setup_.nextNavigationButton->GetObject().SetActive(collectionView_->HasNextPage());
    // Runs after the rebuild, so new points get their state too.
    for (int page = 0; page < std::ssize(pagePoints_); ++page)
        pagePoints_[page]->SetIsActive(page == collectionView_->CurrentPageIndex());
}

} // namespace game::rewards
