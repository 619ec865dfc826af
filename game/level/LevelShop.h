#pragma once

#include "game/level/LevelBase.h"

namespace game::rewards {
class Shop;
class ShopScreen;
} // namespace game::rewards

namespace game::level {

class MovingStopper;

/// A level with a booth on the way: the first prisoner to reach it stops the group and opens the shop screen.
/// A stopper holds the prisoners until play starts.
class LevelShop final : public LevelBase {
public:
    struct Setup {
        std::vector<Ref<Transform>> charactersAnchor;
    };

    explicit LevelShop(Setup setup) : setup_(std::move(setup)) {}

    /// Takes the first booth and the first stopper among the children.
    void FillLevelObjects() override;
    void Initialize(int initialCharactersCount) override;
    void Deinitialize() override;
    void PlayLevel() override;

private:
    std::vector<Transform*> CharactersStartAnchors() const override;
    void PlayMusic() override;
    void ShowShopScreen();
    void Shop_OnOpenedStateChanged(bool isOpened);
    void ShopScreen_OnCloseRequested(rewards::ShopScreen& screen);

    Setup setup_;
    Ref<rewards::Shop> shop_;
    Ref<MovingStopper> stopper_;
};

} // namespace game::level
