/*
 * Names the entries of the saved game, grouped by subject. CommonStatistics and GameStatistics
 * pass these strings to the preferences as keys, so it is the string, not the member's name, that
 * ties the code to stored data: a member can be renamed, its value cannot. No two values may be
 * equal, or two properties would overwrite each other. The nested structs only group the names and
 * add nothing to the strings.
 */
#pragma once

namespace game::shell {

/// The keys of the saved game. Players' files depend on them: never change a value.
struct GamePrefs {
    // The application
    static constexpr const char* ApplicationVersion = "application_version";
    static constexpr const char* LastBackgroundStateChangeTime = "last_background_state_change_time";
    static constexpr const char* IsGdprDataDeleted = "is_gdpr_data_deleted";
    // CommonStatistics reads a missing entry as true, so the end of the first launch is marked by
    // storing false.
    static constexpr const char* IsFirstLaunch = "is_first_launch";
    static constexpr const char* IsAbTestParamsUpdated = "is_ab_test_params_updated";

    // Settings and device-wide counters
    static constexpr const char* IsSoundsEnabled = "is_sounds_enabled";
    // As with the sounds, a missing entry means on.
    static constexpr const char* IsTapticEnabled = "is_taptic_enabled";
    static constexpr const char* InterstitialTimesShown = "interstitial_times_shown";
    // Read with a fallback of -1, unlike the counters around it.
    static constexpr const char* InterstitialFirstShown = "interstitial_first_shown";
    static constexpr const char* WasRated = "was_rated";
    // Holds a level number, not a count: the value of GameStatistics::CurrentLevel when the popup
    // was last requested.
    static constexpr const char* LastShowRateUsOnLevel = "last_show_rate_us_on_level";
    static constexpr const char* MatchesCountSinceAppStart = "matches_count_since_app_start";

    // The developer panel's overrides
    static constexpr const char* CharacterMaxMovementSpeed = "character_max_movement_speed";
    // GameStatistics ignores a speed, force or climb speed outside its range in MovementRanges and
    // uses the AbTestData value instead.
    static constexpr const char* CharacterMovementForce = "character_movement_force";
    // This and the next entry fall back on constants in GameStatistics.cpp, 3 and 2, and not on
    // AbTestData.
    static constexpr const char* CharacterGravityScale = "character_gravity_scale";
    static constexpr const char* CharacterMinTargetDistance = "character_min_target_distance";
    static constexpr const char* CharacterClimbSpeed = "character_climb_speed";
    // A plain number, separate from `current_color_scheme_type`, which holds an enumeration
    // member.
    static constexpr const char* CurrentColorSchemeNumber = "current_color_scheme_number";

    // The order of levels
    static constexpr const char* CurrentLevel = "current_level";
    // The common, bonus and shop numbers are stored apart from `current_level`; setting one of the
    // four moves none of the others.
    static constexpr const char* CurrentCommonLevel = "current_common_level";
    static constexpr const char* CurrentBonusLevel = "current_bonus_level";
    static constexpr const char* CurrentShopLevel = "current_shop_level";
    static constexpr const char* CompletedCommonLevelsCount = "completed_common_levels_count";
    static constexpr const char* CompletedBonusLevelsCount = "completed_bonus_levels_count";
    static constexpr const char* CompletedShopLevelsCount = "completed_shop_levels_count";
    // Read and written through GameStatistics::CurrentLevelAttemptCount, whose name is longer than
    // the key's.
    static constexpr const char* AttemptCount = "attempt_count";
    static constexpr const char* IsFirstBonusLevelSpawned = "is_first_bonus_level_spawned";
    static constexpr const char* IsFirstShopLevelSpawned = "is_first_shop_level_spawned";
    static constexpr const char* LevelCategories = "level_categories";
    static constexpr const char* CommonLevels = "common_levels";
    static constexpr const char* BonusLevels = "bonus_levels";
    static constexpr const char* ShopLevels = "shop_levels";

    // Pickups of the current level
    static constexpr const char* CollectedKeys = "collected_keys";
    static constexpr const char* CollectedTreasures = "collected_treasures";
    static constexpr const char* CollectedCollectableObjects = "collected_collectable_objects";
    static constexpr const char* CollectedGoldBars = "collected_gold_bars";
    // GameStatistics does not reset this or the next entry when `current_level` changes; that is
    // left to its callers.
    static constexpr const char* CollectedGoldBarsOnCurrentLevel = "collected_gold_bars_on_current_level";
    static constexpr const char* CollectedTreasuresOnCurrentLevel = "collected_treasures_on_current_level";

    // Level locations
    static constexpr const char* CurrentLocationIndex = "current_location_index";
    // GameStatistics::HasLocationsData needs both this entry and the current index to be present,
    // so write the two together. An index of 0 counts as present.
    static constexpr const char* NextLocationIndex = "next_location_index";
    static constexpr const char* LastColorSchemeChangeLevel = "last_color_scheme_change_level";
    // Stored as the member's number, so the members of the enumeration must keep their numbers. A
    // number without a member reads as the default.
    static constexpr const char* CurrentColorSchemeType = "current_color_scheme_type";

    // Coins, keys, chests and shops
    static constexpr const char* SoftCurrencyCount = "soft_currency_count";
    // Not stored below 0 by GameStatistics, whereas the coin count may be.
    static constexpr const char* GameplayKeys = "gameplay_keys";
    static constexpr const char* ChestKeys = "chest_keys";
    // A stored None is replaced by the default car when it is read. The character skin below only
    // reads as its default, and its entry stays as it is.
    static constexpr const char* CurrentCarSkinType = "current_car_skin_type";
    static constexpr const char* CurrentCharacterSkinType = "current_character_skin_type";
    static constexpr const char* OpenedCarSkins = "opened_car_skins";
    static constexpr const char* OpenedCharacterSkins = "opened_character_skins";
    static constexpr const char* IsAllGameItemsReceived = "is_all_game_items_received";
    static constexpr const char* IsSingleChestFirstTimeOpened = "is_single_chest_first_time_opened";
    static constexpr const char* IsFirstBestPrizeReceived = "is_first_best_prize_received";
    // A list, created empty by the first read. Members that the enumeration does not know are left
    // out of what the reader gets.
    static constexpr const char* RequiredProposals = "required_proposals";
    static constexpr const char* CurrentShopType = "current_shop_type";
    // None is returned as it stands here and for the shop type, unlike for the skins.
    static constexpr const char* CurrentChestsGiftType = "current_chests_gift_type";

    // The builder
    static constexpr const char* BuilderCurrencyCount = "builder_currency_count";
    static constexpr const char* UnlockedLocations = "unlocked_locations";
    static constexpr const char* UnlockedBuildingsCount = "unlocked_buildings_count";
    // This, the premium skins and the decoration stages are whole collections under one key each,
    // so a change to one element rewrites the entire entry.
    static constexpr const char* BuilderBuildingsSkins = "builder_buildings_skins";
    static constexpr const char* BuilderBuildingsPremiumSkins = "builder_buildings_premium_skins";
    static constexpr const char* BuilderDecorationStages = "builder_decoration_stages";
    static constexpr const char* BuilderCurrentLevelProgress = "builder_current_level_progress";
    // Reads as BuilderStartLevel when missing, while the progress within the level reads as 0.
    static constexpr const char* BuilderCurrentLevel = "builder_current_level";
    static constexpr const char* IsBuilderProgressRecalculated = "is_builder_progress_recalculated";

    // Marks on the menu buttons
    static constexpr const char* NotifierCollectionSavedByTimer = "notifier_collection_saved_by_timer";
    static constexpr const char* NotifierRouletteSavedByTimer = "notifier_roulette_saved_by_timer";
    static constexpr const char* SavedMansionNotifier = "saved_mansion_notifier";

    /// The roulette offer.
    struct Proposal {
        static constexpr const char* WasRouletteShownFirstTime = "was_roulette_shown_first_time";
        static constexpr const char* IsRouletteRefreshed = "is_roulette_refreshed";
        static constexpr const char* LastSpinRouletteReward = "last_spin_roulette_reward";
    };

    /// The names of the wall-clock timers.
    struct Timers {
        // Each timer takes two entries, one for each postfix in Utils, so changing a name here
        // loses both the start and the finish of a running timer.
        static constexpr const char* SpinRouletteTimer = "spin_roulette_timer";
        static constexpr const char* CollectionPrisonersTimer = "collection_prisoners_timer";
        static constexpr const char* CollectionCarsTimer = "collection_cars_timer";
    };

    /// What follows a timer's name in its two stored keys.
    struct Utils {
        // Changing a postfix would cut all three timers above off from their stored times at once.
        static constexpr const char* StartTimeKeyPostfix = "start_time_key_postfix";
        static constexpr const char* FinishTimeKeyPostfix = "finish_time_key_postfix";
    };
};

} // namespace game::shell
