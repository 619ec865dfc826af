#pragma once

#include "game/rewards/shop/CarsShopManager.h"
#include "game/rewards/shop/CharacterSkinsShopManager.h"
#include "game/rewards/shop/ProductsType.h"

namespace game::rewards {

/// Owns the skins and the cars, and remembers which of the two the next shop level sells.
class ShopManager final : public SimpleManager {
public:
    struct Setup {
        Ref<CarsShopManager> carsShopManager;
        Ref<CharacterSkinsShopManager> characterSkinsShopManager;
    };

    static constexpr ProductsType StartShopType = ProductsType::Skins;

    /// A skin or a car.
    Event<> OnNewItemUnlocked;

    explicit ShopManager(Setup setup) : setup_(std::move(setup)) {}

    void Initialize() override;
    void Deinitialize() override;

    CarsShopManager& CarsShop() const { return *setup_.carsShopManager; }
    CharacterSkinsShopManager& CharacterSkinsShop() const { return *setup_.characterSkinsShopManager; }

    ProductsType CurrentShopType() const;
    void SetCurrentShopType(ProductsType type);
    /// Makes the next shop sell the other kind.
    void PopCurrentShop();

    /// The three offers of the current kind.
    std::vector<ShopItemData> GenerateItemsData();

private:
    Setup setup_;
};

} // namespace game::rewards
