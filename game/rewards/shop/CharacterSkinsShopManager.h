/*
 * Fills in what the shared item shop leaves open for character skins: where their data comes from,
 * how one is selected, and which are offered first.
 */
#pragma once

#include "game/rewards/shop/ItemsShopManager.h"

namespace game::rewards {

/// The prisoners' skins.
class CharacterSkinsShopManager final : public ItemsShopManager<CharacterSkinType> {
public:
    explicit CharacterSkinsShopManager(Setup setup);

    const Items& BannedItems() const override;
    const PriceTable& ItemsPrices() const override;

    // A first item is offered ahead of the slot's price and rareness rule, so changing it can put
    // an item of another class in the slot.
    CharacterSkinType FirstSlotFirstItem() const override { return CharacterSkinType::OrangePrisoner; }
    CharacterSkinType SecondSlotFirstItem() const override { return CharacterSkinType::RedScammer; }
    CharacterSkinType ThirdSlotFirstItem() const override { return CharacterSkinType::OrangeQueen; }

    void UnlockItem(CharacterSkinType item) override;
    void SelectItem(CharacterSkinType item) override;
    bool IsCurrentItem(CharacterSkinType item) const override;

private:
    Items GenerateOpenedItems() const override;
};

} // namespace game::rewards
