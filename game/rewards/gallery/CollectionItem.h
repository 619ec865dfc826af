#pragma once

#include "game/rewards/shop/RarenessPanels.h"
#include "game/rewards/shop/ShopItemData.h"
#include "platform/math/Curve.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"

namespace game::rewards {

/// One cell of the gallery.
class CollectionItem final : public Component {
public:
    struct Setup {
        /// The panel for `None` is the look of an empty cell.
        RectTransformByRarenessDictionary rarenessPanels;
        Ref<Picture> itemIconImage;
        Ref<Button> mainButton;
        Ref<SceneObject> highlightStateRoot;
        Ref<Transform> animationTarget;
        float showDuration = 0;
        Curve showEase;
    };

    explicit CollectionItem(Setup setup) : setup_(std::move(setup)) {}

    Event<CollectionItem&> OnSelected;

    /// Null for an empty cell. The record must stay in place until `Deinitialize`.
    void Initialize(SelectableItemData* data);
    void Deinitialize();
    void Show(float delay);
    void Hide();

    bool IsSelected() const { return isSelected_; }
    /// Selecting takes the item into use and raises `OnSelected`, every time.
    void SetIsSelected(bool isSelected);
    const SelectableItemData* CurrentData() const { return currentData_; }

private:
    void MainButton_OnClicked();

    Setup setup_;
    SelectableItemData* currentData_ = nullptr;
    bool isSelected_ = false;
};

} // namespace game::rewards
