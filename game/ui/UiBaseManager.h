#pragma once

#include "game/ui/UiBaseItem.h"

#include <map>

namespace platform {
class Camera;
}

namespace game::ui {

/// Makes screens or popups from the catalogue on first use and keeps them for the rest of the run.
template <class TItem, class TType>
class UiBaseManager : public Component {
public:
    struct Setup {
        Ref<Transform> activeItemsRoot;
        Ref<Transform> usedItemsRoot;
    };

    explicit UiBaseManager(Setup setup) : setup_(std::move(setup)) {}

    void Initialize(Camera& currentUiCamera);

    /// The item of that type, now under the active root. Throws when the catalogue has none.
    TItem& ItemByType(TType type);

    bool IsAnyItemsShown() const { return activeItem_; }
    TItem* ActiveItem() const { return activeItem_; }
    /// `None` for null.
    TType TypeOf(const TItem* item) const;
    const std::map<TType, Ref<TItem>>& UsedItems() const { return usedItems_; }
    Transform& ActiveItemsRoot() const { return *setup_.activeItemsRoot; }
    Transform& UsedItemsRoot() const { return *setup_.usedItemsRoot; }
    Camera* UiCamera() const { return uiCamera_; }

protected:
    void SetActiveItem(TItem* item) { activeItem_ = item; }
    /// Deinitialises an item that starts to hide and moves it among the used ones.
    void Retire(TItem& item, const Callback<TItem*>& deinitializeCallback);

private:
    Setup setup_;
    std::map<TType, Ref<TItem>> usedItems_;
    Ref<TItem> activeItem_;
    Ref<Camera> uiCamera_;
};

} // namespace game::ui
