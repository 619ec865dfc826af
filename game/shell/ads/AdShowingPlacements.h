/*
 * Holds the placement names that tell one ad opportunity from another. Interstitials and rewarded
 * videos have separate names even where they belong to the same part of the game, so their figures
 * can be told apart.
 */
#pragma once

namespace game::shell {

/// The game's own ad placements. Reports know them by these exact spellings.
struct AdShowingPlacements {
    // Interstitials
    static constexpr const char* CompleteScreen = "complete_screen";
    static constexpr const char* MultipleChestsHide = "multiple_chests_hide";
    static constexpr const char* SingleChestHide = "single_chest_hide";
    // This placement, the item selection and the two roulette interstitials have their own
    // switches in AdvertisingAbTestData.
    static constexpr const char* GallerySwitchTab = "gallery_switch_tab";
    static constexpr const char* SelectItemInGallery = "select_item_in_gallry";
    static constexpr const char* RouletteOpen = "roulette_open";
    static constexpr const char* RouletteClose = "roulette_close";

    // Rewarded videos
    static constexpr const char* MultipleChests = "multiple_chests";
    // Differs from "single_chest_hide", which names the interstitial.
    static constexpr const char* SingleChest = "single_chest";
    static constexpr const char* PremiumBuilding = "premium_building";
    static constexpr const char* CompleteBonusScreen = "complete_bonus_screen";
    static constexpr const char* CollectionScreen = "collection_screen";
    // The shop card gives this name to its video button when it is initialised.
    static constexpr const char* ShopItem = "shop_item";
    static constexpr const char* Roulette = "roulette";
    static constexpr const char* Decoration = "decoration";
};

} // namespace game::shell
