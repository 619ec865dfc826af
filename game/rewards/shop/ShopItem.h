#pragma once

#include "game/rewards/HeldEffect.h"
#include "game/rewards/shop/RarenessPanels.h"
#include "game/rewards/shop/ShopItemData.h"
#include "game/ui/widgets/buttons/RewardedVideoButton.h"

namespace platform {
class Picture;
}

namespace game::rewards {

class ShopItemCoinsGift;

/// One card of the shop, bought with coins or with a video.
class ShopItem final : public Component {
public:
    struct Setup {
        Ref<Button> coinsButton;
        Ref<Label> coinsCountLabel;
        Ref<ui::RewardedVideoButton> rvButton;
        Ref<SceneObject> tickIcon;
        Ref<Picture> itemIconImage;
        RectTransformByRarenessDictionary rarenessPanels;
        Ref<SceneObject> contentRoot;
        Ref<SceneObject> emptyLabelRoot;
        Ref<Transform> announcersRoot;
        Ref<Transform> vfxAnchor;
        Ref<ShopItemCoinsGift> coinsGift;
        Ref<SceneObject> itemInfoRoot;
    };

    explicit ShopItem(Setup setup) : setup_(std::move(setup)) {}

    /// A coins gift was earned: where its coins start, and how many they are.
    Event<const RectTransform&, int> OnCurrencyAddingRequested;

    void Initialize(ShopItemData data);
    void Deinitialize();
    /// Announces the offer with the sound of its rareness.
    void OnShown();

    const std::optional<ShopItemData>& Data() const { return data_; }

private:
    void SetStartState();
    void ShowPrice(const ShopItemPrice& price);
    void TryBuyItem();
    void TryBuyForCoins();
    void UnlockItem();
    void SpawnGetNewSkinVfx();
    void ShowNoMoneyAnnouncer();
    void RvButton_OnRewardedVideoButtonShow(framework::advertising::AdActionResultType result);

    Setup setup_;
    std::optional<ShopItemData> data_;
    HeldEffect idleVfx_;
    HeldEffect unlockVfx_;
    HeldEffect getNewSkinVfx_;
};

} // namespace game::rewards
