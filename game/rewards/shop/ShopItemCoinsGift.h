#pragma once

#include "game/rewards/shop/ShopItemData.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace game::rewards {

/// The face of a card that offers coins in place of an item.
class ShopItemCoinsGift final : public Component {
public:
    static constexpr const char* CoinsCountLabelTextFormat = "+{0}";

    struct Setup {
        Ref<Label> coinsCountLabel;
        Ref<RectTransform> currencyIcon;
    };

    explicit ShopItemCoinsGift(Setup setup) : setup_(std::move(setup)) {}

    void Initialize(const ShopItemCoinsGiftData& data)
    {
        setup_.coinsCountLabel->SetText(fmt::format(CoinsCountLabelTextFormat, data.coinsCount));
    }

    /// Where the gift's coins start.
    RectTransform& CurrencyIcon() const { return *setup_.currencyIcon; }
    bool IsHidden() const { return !GetObject().IsActiveInHierarchy(); }
    void SetIsHidden(bool isHidden) { GetObject().SetActive(!isHidden); }

private:
    Setup setup_;
};

} // namespace game::rewards
