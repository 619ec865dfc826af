#pragma once

#include "game/rewards/gallery/CollectionSwipeRecognizer.h"
#include "game/rewards/gallery/CollectionView.h"
#include "game/ui/widgets/hud/PagePoint.h"

namespace game::rewards {

/// Turns the gallery's pages by arrow or swipe, and shows with a row of dots where the player is.
class CollectionViewNavigator final : public Component {
public:
    struct Setup {
        Ref<Transform> pagePointsRoot;
        Ref<Button> prevNavigationButton;
        Ref<Button> nextNavigationButton;
        Ref<CollectionSwipeRecognizer> swipeRecognizer;
    };

    explicit CollectionViewNavigator(Setup setup) : setup_(std::move(setup)) {}

    void Initialize(CollectionView& view);
    void Deinitialize();

private:
    void RemovePagePoints();
    void RebuildPagePoints();
    void Refresh();
    void ShowPrevPage() { collectionView_->ShowPrevPage(); }
    void ShowNextPage() { collectionView_->ShowNextPage(); }

    Setup setup_;
    Ref<CollectionView> collectionView_;
    std::vector<Ref<ui::PagePoint>> pagePoints_;
};

} // namespace game::rewards
