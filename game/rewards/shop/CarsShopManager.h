/*
 * Fills in what the shared item shop leaves open for cars: where their data comes from, how one is
 * selected, and which are offered first.
 */
#pragma once

#include "game/rewards/shop/ItemsShopManager.h"

namespace game::rewards {

/// The getaway cars.
class CarsShopManager final : public ItemsShopManager<CarSkinType> {
public:
    explicit CarsShopManager(Setup setup);

    const Items& BannedItems() const override;
    const PriceTable& ItemsPrices() const override;

    // The base class offers this car while it is closed, priced and not banned, and draws at
    // random after that.
    CarSkinType FirstSlotFirstItem() const override { return CarSkinType::Taxi; }
    CarSkinType SecondSlotFirstItem() const override { return CarSkinType::Ambulance; }
    CarSkinType ThirdSlotFirstItem() const override { return CarSkinType::YellowBus; }

    void UnlockItem(CarSkinType item) override;
    void SelectItem(CarSkinType item) override;
    bool IsCurrentItem(CarSkinType item) const override;

private:
    Items GenerateOpenedItems() const override;
};

} // namespace game::rewards
