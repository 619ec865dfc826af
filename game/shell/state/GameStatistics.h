/*
 * Declares the store through which game code reads and writes the player's progress, from
 * currencies and level order to skins and the builder. Most values go through a getter and a
 * setter that takes the complete new value, while coins and chest keys are changed by amounts,
 * whose sums pass through private setters. Static events tell listeners about coins, keys, skins
 * and the level number. The screen flags live in the object itself, so they are lost with it. Code
 * reaches the store through GameStats(), which throws until start-up has made it.
 */
#pragma once

#include "game/builder/BuilderTypes.h"
#include "game/level/dressing/CustomColorSchemeType.h"
#include "game/level/dressing/LocationType.h"
#include "game/rewards/CarSkinType.h"
#include "game/rewards/CharacterSkinType.h"
#include "game/rewards/ChestGiftType.h"
#include "game/rewards/ProposalType.h"
#include "game/rewards/shop/ProductsType.h"
#include "game/shell/feedback/SoundHandle.h"
#include "game/shell/state/StatisticsSettings.h"
#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"

namespace game::shell {

/// The player's progress. Each property is one preference key; nothing is cached or saved at once, and a collection
/// is read as a copy that has to be written back. The events follow every write, changed or not.
class GameStatistics final : public IStatisticsInitializable, public IDeinitializable {
public:
    using IndicesByLocation = OrderedMap<builder::LocationType, std::vector<int>>;
    using StageByDecoration = OrderedMap<builder::DecorationType, int>;

    // Level numbers count from 1, so they are not array indices: level 1 would be element 0.
    static constexpr int StartLevelIndex = 1;
    static constexpr int BuilderStartLevel = 1;
    // Both skin defaults name a real skin. The location and color scheme defaults below are None,
    // a value that code switching on those types has to handle.
    static constexpr auto DefaultCarSkinType = rewards::CarSkinType::SmallTruck;
    static constexpr auto DefaultCharacterSkinType = rewards::CharacterSkinType::MaskedPrisoner;
    static constexpr auto DefaultLocationType = level::LocationType::None;
    static constexpr auto DefaultColorSchemeType = level::CustomColorSchemeType::None;

    // The events belong to the class, so a listener can subscribe before the store exists, and
    // destroying the store drops no subscription. This one carries no value: a listener reads the
    // number from the store.
    static inline Event<> OnLevelNumberChanged;
    static inline Event<int> OnSoftCurrencyCountChanged;
    static inline Event<int> OnGameplayKeysCountChanged;
    // A write of the same value raises the event too, so a handler that sets the same property
    // again would call itself without end.
    static inline Event<rewards::CharacterSkinType> OnCharacterSkinChanged;
    static inline Event<rewards::CarSkinType> OnCarSkinChanged;

    // Ignores its argument, so a null settings pointer does no harm here.
    void Initialize(const StatisticsSettingsPtr&) override {}
    void Deinitialize() override {}

    // Coins. An amount below 1 is ignored. There is no floor: whoever takes coins checks the balance first.
    int SoftCurrencyCount() const;
    void AddSoftCurrency(int amount, bool withTaptic);
    // Takes a positive amount: -5 is ignored and does not add coins. Taking 30 from a balance of
    // 20 would leave -10.
    void TakeSoftCurrency(int amount);

    // Chest keys, which never fall below 0.
    int GameplayKeys() const;
    void AddGameplayKeys(int amount);
    // Taking 5 keys from 3 leaves 0, so the result does not show the shortfall. Compare with
    // GameplayKeys() first where the full price matters.
    void TakeGameplayKeys(int amount);

    // The order of levels
    /// The number of the level to play, from 1.
    int CurrentLevel() const;
    void SetCurrentLevel(int value);
    int CurrentCommonLevel() const;
    void SetCurrentCommonLevel(int value);
    int CurrentBonusLevel() const;
    void SetCurrentBonusLevel(int value);
    int CurrentShopLevel() const;
    void SetCurrentShopLevel(int value);
    int CompletedCommonLevelsCount() const;
    void SetCompletedCommonLevelsCount(int value);
    int CompletedBonusLevelsCount() const;
    void SetCompletedBonusLevelsCount(int value);
    int CompletedShopLevelsCount() const;
    void SetCompletedShopLevelsCount(int value);
    int CurrentLevelAttemptCount() const;
    // There is no call to add one attempt: the caller reads the count, adds 1 and writes it back.
    void SetCurrentLevelAttemptCount(int value);
    bool IsFirstBonusLevelSpawned() const;
    void SetIsFirstBonusLevelSpawned(bool value);
    bool IsFirstShopLevelSpawned() const;
    void SetIsFirstShopLevelSpawned(bool value);
    int CollectedGoldBarsOnCurrentLevel() const;
    // Takes the new total, not an amount to add: going from 2 bars to 3 means passing 3.
    void SetCollectedGoldBarsOnCurrentLevel(int value);
    int CollectedTreasuresOnCurrentLevel() const;
    void SetCollectedTreasuresOnCurrentLevel(int value);

    // Level locations
    int CurrentLocationIndex() const;
    void SetCurrentLocationIndex(int value);
    int NextLocationIndex() const;
    // HasLocationsData() is true only once both this index and the current one were written, so
    // setting one alone is not enough.
    void SetNextLocationIndex(int value);
    /// Whether both location indices were ever written.
    bool HasLocationsData() const;
    int LastColorSchemeChangeLevel() const;
    void SetLastColorSchemeChangeLevel(int value);
    level::CustomColorSchemeType CurrentColorSchemeType() const;
    void SetCurrentColorSchemeType(level::CustomColorSchemeType value);

    // Skins, shops, chests and offers
    rewards::CarSkinType CurrentCarSkinType() const;
    void SetCurrentCarSkinType(rewards::CarSkinType value);
    rewards::CharacterSkinType CurrentCharacterSkinType() const;
    void SetCurrentCharacterSkinType(rewards::CharacterSkinType value);
    rewards::ProductsType CurrentShopType() const;
    void SetCurrentShopType(rewards::ProductsType value);
    rewards::ChestGiftType CurrentChestsGiftType() const;
    void SetCurrentChestsGiftType(rewards::ChestGiftType value);
    bool IsAllGameItemsReceived() const;
    void SetIsAllGameItemsReceived(bool value);
    bool IsSingleChestFirstTimeOpened() const;
    void SetIsSingleChestFirstTimeOpened(bool value);
    bool IsFirstBestPrizeReceived() const;
    void SetIsFirstBestPrizeReceived(bool value);
    bool WasRouletteShownFirstTime() const;
    void SetWasRouletteShownFirstTime(bool value);
    std::vector<rewards::ProposalType> RequiredProposals() const;
    // Replaces the whole list. To add a proposal, read the list, append to it and pass all of it
    // back; passing just the new one loses the rest.
    void SetRequiredProposals(const std::vector<rewards::ProposalType>& value);

    // The builder
    int BuilderCurrencyCount() const;
    // Unlike coins, this is set as a total: spending 30 of 100 means passing 70. The class
    // declares no event for it.
    void SetBuilderCurrencyCount(int value);
    std::vector<builder::LocationType> UnlockedLocations() const;
    void SetUnlockedLocations(const std::vector<builder::LocationType>& value);
    int UnlockedBuildingsCount() const;
    void SetUnlockedBuildingsCount(int value);
    IndicesByLocation BuilderBuildingsSkins() const;
    // The last write wins for the whole map. Read it right before changing it, or an older copy
    // undoes what was written for other locations in between.
    void SetBuilderBuildingsSkins(const IndicesByLocation& value);
    IndicesByLocation BuilderBuildingsPremiumSkins() const;
    // Has the same type as the plain skins map, so the compiler does not notice when the two are
    // swapped.
    void SetBuilderBuildingsPremiumSkins(const IndicesByLocation& value);
    StageByDecoration BuilderDecorationStages() const;
    // Keyed by decoration alone, with no grouping by location as in the skin maps.
    void SetBuilderDecorationStages(const StageByDecoration& value);
    int BuilderCurrentLevelProgress() const;
    void SetBuilderCurrentLevelProgress(int value);
    int BuilderCurrentLevel() const;
    void SetBuilderCurrentLevel(int value);
    bool IsBuilderProgressRecalculated() const;
    void SetIsBuilderProgressRecalculated(bool value);

    // Values that only the developer panel changes
    float CharacterMaxMovementSpeed() const;
    // MovementRanges allows 3 to 30 here. By its rule a saved 45 reads as the default and is not
    // cut to 30.
    void SetCharacterMaxMovementSpeed(float value);
    float CharacterMovementForce() const;
    void SetCharacterMovementForce(float value);
    float CharacterClimbSpeed() const;
    void SetCharacterClimbSpeed(float value);
    float CharacterGravityScale() const;
    void SetCharacterGravityScale(float value);
    float CharacterMinTargetDistance() const;
    // The one movement range that starts at 0, so 0 is a valid setting here and not a sign of a
    // missing value.
    void SetCharacterMinTargetDistance(float value);
    int CurrentColorSchemeNumber() const;
    void SetCurrentColorSchemeNumber(int value);

    // What was seen since the application started; not saved.
    bool IsCollectionScreenShownInCurrentSession() const { return isCollectionScreenShown_; }
    void SetIsCollectionScreenShownInCurrentSession(bool value) { isCollectionScreenShown_ = value; }
    bool IsRouletteScreenShownInCurrentSession() const { return isRouletteScreenShown_; }
    void SetIsRouletteScreenShownInCurrentSession(bool value) { isRouletteScreenShown_ = value; }
    bool IsDecoratorScreenShownInCurrentSession() const { return isDecoratorScreenShown_; }
    void SetIsDecoratorScreenShownInCurrentSession(bool value) { isDecoratorScreenShown_ = value; }

private:
    /// These take the wide sum, and saturate rather than wrap.
    void SetSoftCurrencyCount(std::int64_t value);
    // The sum of two ints always fits in 64 bits, so it is still exact when it arrives:
    // 2,000,000,000 + 2,000,000,000 would already have overflowed an int.
    void SetGameplayKeys(std::int64_t value);

    SoundHandle collectCoinsWrapper_;
    bool isCollectionScreenShown_ = false;
    bool isRouletteScreenShown_ = false;
    bool isDecoratorScreenShown_ = false;
};

/// The registered store. Throws before start-up has completed.
GameStatistics& GameStats();

} // namespace game::shell
