/*
 * Keeps one instance per type, created from the catalogue when first asked for and reused after
 * that. `ItemByType` puts an item under the active root and `Retire` moves it under the used one,
 * so items change parents and are not created anew. Which item is active is left to the derived
 * managers.
 */
#include "game/ui/UiBaseManager.h"

#include "framework/core/Errors.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/objects/ObjectCreator.h"
#include "game/ui/UiPopupType.h"
#include "game/ui/UiScreenType.h"
#include "platform/render/Camera.h"

namespace game::ui {

template <class TItem, class TType>
void UiBaseManager<TItem, TType>::Initialize(Camera& currentUiCamera)
{
    uiCamera_ = &currentUiCamera;
}

template <class TItem, class TType>
TItem& UiBaseManager<TItem, TType>::ItemByType(TType type)
{
    // A retired item comes back from the used root here.
    if (const auto used = usedItems_.find(type); used != usedItems_.end()) {
        used->second->GetTransform().SetParent(&ActiveItemsRoot(), false);
        return *used->second;
    }
    const TemplatePtr itemTemplate = ContentStorage::Instance().PrefabByType(type);
    TItem* const item = ObjectCreator::CreateObject<TItem>(itemTemplate, &ActiveItemsRoot());
    if (!item)
        throw InvalidOperationError(fmt::format("The catalogue has no screen or popup {}.", type));
    // Stored only after the null check, so a failed creation leaves no entry and the next call
    // tries again.
    usedItems_[type] = item;
    return *item;
}

template <class TItem, class TType>
TType UiBaseManager<TItem, TType>::TypeOf(const TItem* item) const
{
    for (const auto& [type, used] : usedItems_)
        if (item && used == item)
            return type;
    // Also the answer for an item this manager did not make.
    return TType::None;
}

template <class TItem, class TType>
void UiBaseManager<TItem, TType>::Retire(TItem& item, const Callback<TItem*>& deinitializeCallback)
{
    item.Deinitialize(AsItemCallback(deinitializeCallback));
    item.GetTransform().SetParent(&UsedItemsRoot(), false);
}

// The template bodies are in this source file, so each pair used elsewhere must be instantiated
// here or it will not link.
template class UiBaseManager<UiScreen, UiScreenType>;
template class UiBaseManager<UiPopup, UiPopupType>;

} // namespace game::ui
