#pragma once

#include "game/rewards/shop/ShopItemData.h"
#include "game/ui/UiBaseItem.h"
#include "platform/core/Event.h"

namespace platform {
class Button;
class RectTransform;
} // namespace platform

namespace game::rewards {

class CurrencyRewardSenderController;
class ShopItem;

/// The booth's three offers. It never hides itself; the shop level does.
class ShopScreen final : public ui::UiScreen {
public:
    struct Setup {
        Ref<Button> closeButton;
        std::vector<Ref<ShopItem>> shopItems;
        Ref<CurrencyRewardSenderController> currencyController;
    };

    explicit ShopScreen(Setup setup) : setup_(std::move(setup)) {}

    Event<ShopScreen&> OnCloseRequested;

    void Initialize(const ui::UiItemCallback& initializeCallback) override;
    void Deinitialize(const ui::UiItemCallback& deinitializeCallback) override;
    /// One record for each card. Called by the owner, from the screen's initialise callback.
    void FillItems(const std::vector<ShopItemData>& itemsData);

private:
    void OnShown() override;

    void CloseButton_OnClicked();
    void ShopItem_OnCurrencyAddingRequested(const RectTransform& source, int amount);

    Setup setup_;
};

} // namespace game::rewards
