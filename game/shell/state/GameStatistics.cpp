/*
 * Reads and writes the player's progress, currencies, skins, builder state and movement overrides,
 * one preference key to a property. Unknown enumeration numbers and movement values out of range
 * are dealt with on reading; apart from coins and gameplay keys, which are clamped, the setters
 * store what they are given. The setters for coins, gameplay keys, the current level and the skins
 * raise an event after storing, so a listener that reads back gets the new value. Adding and
 * taking go through those setters and so clamp and notify in the same way.
 */
#include "game/shell/state/GameStatistics.h"

#include "framework/core/persistence/CustomPlayerPrefs.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/feedback/TapticManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/state/GamePrefs.h"
#include "game/shell/state/MovementRanges.h"
#include "game/shell/state/StoredCount.h"
#include "game/shell/tuning/AbTestData.h"

#include <limits>

namespace game::shell {
namespace {

// Used when no override is stored or the stored one is out of range. The speeds and the force take
// their defaults from AbTestData instead.
constexpr float kDefaultGravityScale = 3;
constexpr float kDefaultMinTargetDistance = 2;

/// A number that names no member reads as the default.
template <class E>
E GetEnum(const char* key, E defaultValue)
{
    // With members 0 to 4, a stored 9 gives the default. The 9 stays in the store until the next
    // write.
    const auto stored = static_cast<E>(CustomPlayerPrefs::GetInt(key, static_cast<int>(defaultValue)));
    return IsEnumMember(stored) ? stored : defaultValue;
}

// Stores the member's number, so inserting or reordering members would change what existing saves
// mean.
template <class E>
void SetEnum(const char* key, E value)
{
    CustomPlayerPrefs::SetInt(key, static_cast<int>(value));
}

template <class Collection>
Collection GetCollection(const char* key)
{
    // The first read writes an empty collection, so reading has a side effect: the key exists from
    // then on, and GetObjectValue below has an entry to read.
    if (!CustomPlayerPrefs::HasKey(key))
        CustomPlayerPrefs::SetObjectValue(key, Collection{});
    return CustomPlayerPrefs::GetObjectValue<Collection>(key);
}

template <class E>
std::vector<E> GetEnumList(const char* key)
{
    auto list = GetCollection<std::vector<E>>(key);
    // Filters the returned copy only, keeping order and duplicates. The unknown entries leave the
    // store once a caller writes the list back.
    std::erase_if(list, [](E stored) { return !IsEnumMember(stored); });
    return list;
}

// Reads an override and replaces it, rather than clamping it, when it is out of range. With a
// range of 1 to 5 and a default of 3, a stored 5 reads as 5 and a stored 6 as 3. The default
// itself is not tested against the range.
float GetFloatWithin(const char* key, MinMaxFloat range, float defaultValue)
{
    const float stored = CustomPlayerPrefs::GetFloat(key, defaultValue);
    // NaN fails both comparisons and so gives the default too.
    return stored >= range.MinValue() && stored <= range.MaxValue() ? stored : defaultValue;
}

// Takes 64 bits so that the sum of two ints arrives whole: 2147483647 + 10 comes in as 2147483657
// and is cut to 2147483647. The lower bound is the caller's choice.
int Saturate(std::int64_t value, int min)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, min, std::numeric_limits<int>::max()));
}

} // namespace

int GameStatistics::SoftCurrencyCount() const
{
    return GetStoredCount(GamePrefs::SoftCurrencyCount, 0);
}

void GameStatistics::SetSoftCurrencyCount(std::int64_t value)
{
    // Only the limits of int apply, so the stored count may be negative: 50 coins less 80 gives
    // -30.
    const int count = Saturate(value, std::numeric_limits<int>::min());
    CustomPlayerPrefs::SetInt(GamePrefs::SoftCurrencyCount, count);
    // Carries the clamped count, which is the one stored, and is raised even if the count has not
    // changed.
    OnSoftCurrencyCountChanged.Raise(count);
}

void GameStatistics::AddSoftCurrency(int amount, bool withTaptic)
{
    // Zero and negative amounts do nothing at all: no event, no taptic and no sound.
    if (amount < 1)
        return;

    // Widened before the addition; two ints would overflow before the setter could clamp the sum.
    SetSoftCurrencyCount(std::int64_t{SoftCurrencyCount()} + amount);
    if (withTaptic)
        Game().Taptic()->Play(TapticType::CoinsAdd);
    // Coins arrive in showers: one chime at a time is enough.
    if (!collectCoinsWrapper_)
        collectCoinsWrapper_ = Game().Sounds()->Play(SoundsKeys::coins_collect);
}

// Does not compare the amount with the balance, so the caller must check that the player can pay.
// Amounts below 1 are ignored, as a negative one would add coins.
void GameStatistics::TakeSoftCurrency(int amount)
{
    if (amount >= 1)
        SetSoftCurrencyCount(std::int64_t{SoftCurrencyCount()} - amount);
}

int GameStatistics::GameplayKeys() const
{
    return GetStoredCount(GamePrefs::GameplayKeys, 0);
}

void GameStatistics::SetGameplayKeys(std::int64_t value)
{
    // Keys stop at 0, unlike coins: taking 5 from 2 gives -3, which is stored and announced as 0.
    const int count = Saturate(value, 0);
    CustomPlayerPrefs::SetInt(GamePrefs::GameplayKeys, count);
    OnGameplayKeysCountChanged.Raise(count);
}

void GameStatistics::AddGameplayKeys(int amount)
{
    // The amount is not tested: 0 still raises the event, and a negative amount takes keys away.
    SetGameplayKeys(std::int64_t{GameplayKeys()} + amount);
}

void GameStatistics::TakeGameplayKeys(int amount)
{
    // A shortfall is swallowed by the clamp and not reported, so a caller that needs the full
    // amount must check GameplayKeys first.
    SetGameplayKeys(std::int64_t{GameplayKeys()} - amount);
}

bool GameStatistics::HasLocationsData() const
{
    // Asks whether the keys exist, because the getters return 0 for a missing index and that
    // cannot be told from a stored 0.
    return CustomPlayerPrefs::HasKey(GamePrefs::CurrentLocationIndex) &&
           CustomPlayerPrefs::HasKey(GamePrefs::NextLocationIndex);
}

int GameStatistics::CurrentLevel() const
{
    // A new player is on StartLevelIndex before anything has been stored.
    return GetStoredCount(GamePrefs::CurrentLevel, StartLevelIndex);
}

void GameStatistics::SetCurrentLevel(int value)
{
    CustomPlayerPrefs::SetInt(GamePrefs::CurrentLevel, value);
    // The event carries no number, so listeners have to read CurrentLevel, which is why the value
    // is stored first.
    OnLevelNumberChanged.Raise();
}

int GameStatistics::CurrentCommonLevel() const
{
    return GetStoredCount(GamePrefs::CurrentCommonLevel, 0);
}

void GameStatistics::SetCurrentCommonLevel(int value)
{
    // Raises no event, unlike SetCurrentLevel, and leaves the overall level number alone.
    CustomPlayerPrefs::SetInt(GamePrefs::CurrentCommonLevel, value);
}

int GameStatistics::CurrentBonusLevel() const
{
    return GetStoredCount(GamePrefs::CurrentBonusLevel, 0);
}

void GameStatistics::SetCurrentBonusLevel(int value)
{
    CustomPlayerPrefs::SetInt(GamePrefs::CurrentBonusLevel, value);
}

int GameStatistics::CurrentShopLevel() const
{
    return GetStoredCount(GamePrefs::CurrentShopLevel, 0);
}

void GameStatistics::SetCurrentShopLevel(int value)
{
    CustomPlayerPrefs::SetInt(GamePrefs::CurrentShopLevel, value);
}

int GameStatistics::CompletedCommonLevelsCount() const
{
    return GetStoredCount(GamePrefs::CompletedCommonLevelsCount, 0);
}

void GameStatistics::SetCompletedCommonLevelsCount(int value)
{
    // Stores the total it is given; the caller adds the newly completed level.
    CustomPlayerPrefs::SetInt(GamePrefs::CompletedCommonLevelsCount, value);
}

int GameStatistics::CompletedBonusLevelsCount() const
{
    return GetStoredCount(GamePrefs::CompletedBonusLevelsCount, 0);
}

void GameStatistics::SetCompletedBonusLevelsCount(int value)
{
    CustomPlayerPrefs::SetInt(GamePrefs::CompletedBonusLevelsCount, value);
}

int GameStatistics::CompletedShopLevelsCount() const
{
    return GetStoredCount(GamePrefs::CompletedShopLevelsCount, 0);
}

void GameStatistics::SetCompletedShopLevelsCount(int value)
{
    CustomPlayerPrefs::SetInt(GamePrefs::CompletedShopLevelsCount, value);
}

int GameStatistics::CurrentLevelAttemptCount() const
{
    // One counter for whichever level is current. SetCurrentLevel does not touch it, so the code
    // that changes the level must also reset the attempts.
    return GetStoredCount(GamePrefs::AttemptCount, 0);
}

void GameStatistics::SetCurrentLevelAttemptCount(int value)
{
    CustomPlayerPrefs::SetInt(GamePrefs::AttemptCount, value);
}

bool GameStatistics::IsFirstBonusLevelSpawned() const
{
    return CustomPlayerPrefs::GetBool(GamePrefs::IsFirstBonusLevelSpawned, false);
}

void GameStatistics::SetIsFirstBonusLevelSpawned(bool value)
{
    CustomPlayerPrefs::SetBool(GamePrefs::IsFirstBonusLevelSpawned, value);
}

bool GameStatistics::IsFirstShopLevelSpawned() const
{
    return CustomPlayerPrefs::GetBool(GamePrefs::IsFirstShopLevelSpawned, false);
}

void GameStatistics::SetIsFirstShopLevelSpawned(bool value)
{
    CustomPlayerPrefs::SetBool(GamePrefs::IsFirstShopLevelSpawned, value);
}

int GameStatistics::CollectedGoldBarsOnCurrentLevel() const
{
    return GetStoredCount(GamePrefs::CollectedGoldBarsOnCurrentLevel, 0);
}

void GameStatistics::SetCollectedGoldBarsOnCurrentLevel(int value)
{
    // Replaces the count and does not add to it, so a pickup needs a read, an addition and this
    // call.
    CustomPlayerPrefs::SetInt(GamePrefs::CollectedGoldBarsOnCurrentLevel, value);
}

int GameStatistics::CollectedTreasuresOnCurrentLevel() const
{
    return GetStoredCount(GamePrefs::CollectedTreasuresOnCurrentLevel, 0);
}

void GameStatistics::SetCollectedTreasuresOnCurrentLevel(int value)
{
    CustomPlayerPrefs::SetInt(GamePrefs::CollectedTreasuresOnCurrentLevel, value);
}

int GameStatistics::CurrentLocationIndex() const
{
    return GetStoredCount(GamePrefs::CurrentLocationIndex, 0);
}

void GameStatistics::SetCurrentLocationIndex(int value)
{
    CustomPlayerPrefs::SetInt(GamePrefs::CurrentLocationIndex, value);
}

int GameStatistics::NextLocationIndex() const
{
    return GetStoredCount(GamePrefs::NextLocationIndex, 0);
}

void GameStatistics::SetNextLocationIndex(int value)
{
    CustomPlayerPrefs::SetInt(GamePrefs::NextLocationIndex, value);
}

int GameStatistics::LastColorSchemeChangeLevel() const
{
    // Has the same fallback as CurrentLevel, so in a new game the distance between the two is 0
    // levels.
    return GetStoredCount(GamePrefs::LastColorSchemeChangeLevel, StartLevelIndex);
}

void GameStatistics::SetLastColorSchemeChangeLevel(int value)
{
    CustomPlayerPrefs::SetInt(GamePrefs::LastColorSchemeChangeLevel, value);
}

level::CustomColorSchemeType GameStatistics::CurrentColorSchemeType() const
{
    return GetEnum(GamePrefs::CurrentColorSchemeType, DefaultColorSchemeType);
}

void GameStatistics::SetCurrentColorSchemeType(level::CustomColorSchemeType value)
{
    SetEnum(GamePrefs::CurrentColorSchemeType, value);
}

rewards::CarSkinType GameStatistics::CurrentCarSkinType() const
{
    // None is a member of the enumeration, so GetEnum lets it through and it needs a test of its
    // own.
    const auto stored = GetEnum(GamePrefs::CurrentCarSkinType, DefaultCarSkinType);
    if (stored != rewards::CarSkinType::None)
        return stored;
    // Mends the stored value so that later reads find a real skin. SetEnum is used instead of the
    // public setter because a getter should not raise OnCarSkinChanged.
    SetEnum(GamePrefs::CurrentCarSkinType, DefaultCarSkinType);
    return DefaultCarSkinType;
}

void GameStatistics::SetCurrentCarSkinType(rewards::CarSkinType value)
{
    SetEnum(GamePrefs::CurrentCarSkinType, value);
    // Raised on each call, even when the same skin is set again.
    OnCarSkinChanged.Raise(value);
}

rewards::CharacterSkinType GameStatistics::CurrentCharacterSkinType() const
{
    // Prisoners without a skin would be invisible.
    const auto stored = GetEnum(GamePrefs::CurrentCharacterSkinType, DefaultCharacterSkinType);
    // The default is only returned here, not written back as it is for the car.
    return stored == rewards::CharacterSkinType::None ? DefaultCharacterSkinType : stored;
}

void GameStatistics::SetCurrentCharacterSkinType(rewards::CharacterSkinType value)
{
    SetEnum(GamePrefs::CurrentCharacterSkinType, value);
    OnCharacterSkinChanged.Raise(value);
}

rewards::ProductsType GameStatistics::CurrentShopType() const
{
    // None is a normal answer here, whether stored or as the fallback, so callers must handle it.
    return GetEnum(GamePrefs::CurrentShopType, rewards::ProductsType::None);
}

void GameStatistics::SetCurrentShopType(rewards::ProductsType value)
{
    SetEnum(GamePrefs::CurrentShopType, value);
}

rewards::ChestGiftType GameStatistics::CurrentChestsGiftType() const
{
    return GetEnum(GamePrefs::CurrentChestsGiftType, rewards::ChestGiftType::None);
}

void GameStatistics::SetCurrentChestsGiftType(rewards::ChestGiftType value)
{
    SetEnum(GamePrefs::CurrentChestsGiftType, value);
}

bool GameStatistics::IsAllGameItemsReceived() const
{
    return CustomPlayerPrefs::GetBool(GamePrefs::IsAllGameItemsReceived, false);
}

void GameStatistics::SetIsAllGameItemsReceived(bool value)
{
    CustomPlayerPrefs::SetBool(GamePrefs::IsAllGameItemsReceived, value);
}

bool GameStatistics::IsSingleChestFirstTimeOpened() const
{
    return CustomPlayerPrefs::GetBool(GamePrefs::IsSingleChestFirstTimeOpened, false);
}

void GameStatistics::SetIsSingleChestFirstTimeOpened(bool value)
{
    CustomPlayerPrefs::SetBool(GamePrefs::IsSingleChestFirstTimeOpened, value);
}

bool GameStatistics::IsFirstBestPrizeReceived() const
{
    return CustomPlayerPrefs::GetBool(GamePrefs::IsFirstBestPrizeReceived, false);
}

void GameStatistics::SetIsFirstBestPrizeReceived(bool value)
{
    CustomPlayerPrefs::SetBool(GamePrefs::IsFirstBestPrizeReceived, value);
}

bool GameStatistics::WasRouletteShownFirstTime() const
{
    return CustomPlayerPrefs::GetBool(GamePrefs::Proposal::WasRouletteShownFirstTime, false);
}

void GameStatistics::SetWasRouletteShownFirstTime(bool value)
{
    CustomPlayerPrefs::SetBool(GamePrefs::Proposal::WasRouletteShownFirstTime, value);
}

std::vector<rewards::ProposalType> GameStatistics::RequiredProposals() const
{
    // The caller gets a separate list; editing it changes nothing until it is passed to
    // SetRequiredProposals.
    return GetEnumList<rewards::ProposalType>(GamePrefs::RequiredProposals);
}

void GameStatistics::SetRequiredProposals(const std::vector<rewards::ProposalType>& value)
{
    // Replaces the whole list, so adding one proposal means reading the list, appending to it and
    // setting it.
    CustomPlayerPrefs::SetObjectValue(GamePrefs::RequiredProposals, value);
}

int GameStatistics::BuilderCurrencyCount() const
{
    return GetStoredCount(GamePrefs::BuilderCurrencyCount, 0);
}

void GameStatistics::SetBuilderCurrencyCount(int value)
{
    // Stored as given, with neither the clamp nor the event of coins and gameplay keys, so the
    // caller must keep it in range and tell the interface.
    CustomPlayerPrefs::SetInt(GamePrefs::BuilderCurrencyCount, value);
}

std::vector<builder::LocationType> GameStatistics::UnlockedLocations() const
{
    return GetEnumList<builder::LocationType>(GamePrefs::UnlockedLocations);
}

void GameStatistics::SetUnlockedLocations(const std::vector<builder::LocationType>& value)
{
    // Does not update UnlockedBuildingsCount, which is a separate entry with its own setter.
    CustomPlayerPrefs::SetObjectValue(GamePrefs::UnlockedLocations, value);
}

int GameStatistics::UnlockedBuildingsCount() const
{
    return GetStoredCount(GamePrefs::UnlockedBuildingsCount, 0);
}

void GameStatistics::SetUnlockedBuildingsCount(int value)
{
    CustomPlayerPrefs::SetInt(GamePrefs::UnlockedBuildingsCount, value);
}

GameStatistics::IndicesByLocation GameStatistics::BuilderBuildingsSkins() const
{
    // Read without the member filter that the lists get, so a location unknown to the enumeration
    // is not removed here.
    return GetCollection<IndicesByLocation>(GamePrefs::BuilderBuildingsSkins);
}

void GameStatistics::SetBuilderBuildingsSkins(const IndicesByLocation& value)
{
    CustomPlayerPrefs::SetObjectValue(GamePrefs::BuilderBuildingsSkins, value);
}

GameStatistics::IndicesByLocation GameStatistics::BuilderBuildingsPremiumSkins() const
{
    // Kept apart from the ordinary skins: writing one collection leaves the other as it was.
    return GetCollection<IndicesByLocation>(GamePrefs::BuilderBuildingsPremiumSkins);
}

void GameStatistics::SetBuilderBuildingsPremiumSkins(const IndicesByLocation& value)
{
    CustomPlayerPrefs::SetObjectValue(GamePrefs::BuilderBuildingsPremiumSkins, value);
}

GameStatistics::StageByDecoration GameStatistics::BuilderDecorationStages() const
{
    // Empty in a new game, so callers must allow for a decoration that has no stage yet.
    return GetCollection<StageByDecoration>(GamePrefs::BuilderDecorationStages);
}

void GameStatistics::SetBuilderDecorationStages(const StageByDecoration& value)
{
    CustomPlayerPrefs::SetObjectValue(GamePrefs::BuilderDecorationStages, value);
}

int GameStatistics::BuilderCurrentLevelProgress() const
{
    return GetStoredCount(GamePrefs::BuilderCurrentLevelProgress, 0);
}

void GameStatistics::SetBuilderCurrentLevelProgress(int value)
{
    // Independent of BuilderCurrentLevel: moving to the next level does not set the progress back
    // to 0, so the caller stores both.
    CustomPlayerPrefs::SetInt(GamePrefs::BuilderCurrentLevelProgress, value);
}

int GameStatistics::BuilderCurrentLevel() const
{
    // A save without this entry starts at BuilderStartLevel and not at 0.
    return GetStoredCount(GamePrefs::BuilderCurrentLevel, BuilderStartLevel);
}

void GameStatistics::SetBuilderCurrentLevel(int value)
{
    CustomPlayerPrefs::SetInt(GamePrefs::BuilderCurrentLevel, value);
}

bool GameStatistics::IsBuilderProgressRecalculated() const
{
    // A save that lacks the mark reads as not yet recalculated, so the recalculation must set it
    // when done.
    return CustomPlayerPrefs::GetBool(GamePrefs::IsBuilderProgressRecalculated, false);
}

void GameStatistics::SetIsBuilderProgressRecalculated(bool value)
{
    CustomPlayerPrefs::SetBool(GamePrefs::IsBuilderProgressRecalculated, value);
}

float GameStatistics::CharacterMaxMovementSpeed() const
{
    // AbTestData is consulted on each call and its value is not stored, so a change in it shows at
    // once unless a valid override exists.
    return GetFloatWithin(GamePrefs::CharacterMaxMovementSpeed, MovementRanges::kMaxSpeed,
                          AbTestData::Instance().characterMaxMovementSpeed);
}

void GameStatistics::SetCharacterMaxMovementSpeed(float value)
{
    // Not checked against the range here: a value outside it is stored, but the getter goes on
    // returning the default.
    CustomPlayerPrefs::SetFloat(GamePrefs::CharacterMaxMovementSpeed, value);
}

float GameStatistics::CharacterMovementForce() const
{
    return GetFloatWithin(GamePrefs::CharacterMovementForce, MovementRanges::kForce,
                          AbTestData::Instance().characterMovementForce);
}

void GameStatistics::SetCharacterMovementForce(float value)
{
    CustomPlayerPrefs::SetFloat(GamePrefs::CharacterMovementForce, value);
}

float GameStatistics::CharacterClimbSpeed() const
{
    return GetFloatWithin(GamePrefs::CharacterClimbSpeed, MovementRanges::kClimbSpeed,
                          AbTestData::Instance().characterClimbSpeed);
}

void GameStatistics::SetCharacterClimbSpeed(float value)
{
    CustomPlayerPrefs::SetFloat(GamePrefs::CharacterClimbSpeed, value);
}

float GameStatistics::CharacterGravityScale() const
{
    // Has no AbTestData value, so without a valid override the scale is 3.
    return GetFloatWithin(GamePrefs::CharacterGravityScale, MovementRanges::kGravityScale, kDefaultGravityScale);
}

void GameStatistics::SetCharacterGravityScale(float value)
{
    CustomPlayerPrefs::SetFloat(GamePrefs::CharacterGravityScale, value);
}

float GameStatistics::CharacterMinTargetDistance() const
{
    // Falls back on 2 in the same way when the stored distance is missing or outside its range.
    return GetFloatWithin(GamePrefs::CharacterMinTargetDistance, MovementRanges::kMinTargetDistance,
                          kDefaultMinTargetDistance);
}

void GameStatistics::SetCharacterMinTargetDistance(float value)
{
    CustomPlayerPrefs::SetFloat(GamePrefs::CharacterMinTargetDistance, value);
}

int GameStatistics::CurrentColorSchemeNumber() const
{
    // Neither this number nor CurrentColorSchemeType follows the other: each setter writes only
    // its own key.
    return GetStoredCount(GamePrefs::CurrentColorSchemeNumber, 0);
}

void GameStatistics::SetCurrentColorSchemeNumber(int value)
{
    CustomPlayerPrefs::SetInt(GamePrefs::CurrentColorSchemeNumber, value);
}

} // namespace game::shell
