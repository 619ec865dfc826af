/*
 * Works out which building comes next, what it costs and how building raises the builder level, on
 * top of the saved game. The current location is not stored: it is derived as the first location
 * of the sequence missing from the saved unlocked list, and the saved building count doubles as
 * the index of the next building. UnlockCurrentBuilding drives the flow, and its steps all act on
 * the same current building until the last one advances the count. The getters for currency, level
 * and progress clamp what the save holds, so that sums built on them stay in range.
 */
#include "game/builder/BuilderManager.h"

#include "framework/core/collections/ArrayExtension.h"
#include "framework/core/debug/CustomDebug.h"
#include "game/level/LevelManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/state/GameStatistics.h"
#include "game/shell/tuning/AbTestData.h"

namespace game::builder {
namespace {

/// Only a damaged save holds more, and adding to that could overflow.
constexpr int kLargestCount = 1'000'000;

} // namespace

void BuilderManager::Initialize()
{
    SimpleManager::Initialize();
    // Has to come before the progress check and the recalculation, since both read the building
    // count that this may correct.
    KeepBuildingIndexInRange();
    if (!IsLevelProgressInvalid())
        return;

    // The saved flag limits the repair to one run. If the buildings grant no progress, the save
    // still looks invalid after the replay, and without the flag it would be recalculated at each
    // start.
    if (IsBuilderProgressRecalculated()) {
        CustomDebug::LogWarning("Builder progress is invalid but it's already recalculated!");
        return;
    }
    RecalculateAllProgress();
    SetIsBuilderProgressRecalculated(true);
    CustomDebug::Log("Invalid builder progress. Progress recalculated.");
}

/// A damaged save must still name a building, or the builder screen would have nothing to offer and no way out.
void BuilderManager::KeepBuildingIndexInRange()
{
    const int count = UnlockedBuildingsCount();
    if (count == 0 || !HasNewLocations())
        return;
    // The upper bound is one less than the number of buildings because a full count would already
    // have moved on to the next location. With 4 buildings, a saved 9 becomes 3 and a saved -2
    // becomes 0. The inner max keeps the bounds in order for a location without buildings, as
    // std::clamp is undefined when the upper bound is below the lower.
    SetUnlockedBuildingsCount(std::clamp(count, 0, std::max(CurrentLocationInfo().BuildingsCount() - 1, 0)));
}

std::vector<LocationType> BuilderManager::UnlockedLocations() const
{
    // A damaged save may name None, which has nothing to look up.
    std::vector<LocationType> unlocked = GameStats().UnlockedLocations();
    std::erase_if(unlocked,
                  [this](LocationType location) { return !ArrayExtension::Contains(AvailableLocations(), location); });
    return unlocked;
}

void BuilderManager::SetUnlockedLocations(const std::vector<LocationType>& locations)
{
    GameStats().SetUnlockedLocations(locations);
}

std::vector<LocationType> BuilderManager::LockedLocations() const
{
    const std::vector<LocationType> unlocked = UnlockedLocations();
    std::vector<LocationType> locked;
    // Walking the sequence, not the save, keeps the result in building order, which
    // CurrentLocation relies on when it takes the first entry.
    for (const LocationType location : AvailableLocations())
        if (!ArrayExtension::Contains(unlocked, location))
            ArrayExtension::AddExclusive(locked, location);
    return locked;
}

LocationType BuilderManager::CurrentLocation() const
{
    return ArrayExtension::FirstObject(LockedLocations());
}

const LocationInfo& BuilderManager::GetLocationInfoForLocation(LocationType location) const
{
    return setup_.commonData->LocationInfos()[location];
}

int BuilderManager::UnlockedBuildingsCount() const
{
    return GameStats().UnlockedBuildingsCount();
}

void BuilderManager::SetUnlockedBuildingsCount(int count)
{
    GameStats().SetUnlockedBuildingsCount(count);
}

int BuilderManager::TotalUnlockedBuildingsCount() const
{
    // The saved count covers the current location alone, so finished locations add their full
    // size. A finished location of 5 buildings and 2 built in the current one give 7. With nothing
    // left to build the saved count is ignored.
    int count = HasNewLocations() ? UnlockedBuildingsCount() : 0;
    for (const LocationType location : UnlockedLocations())
        count += GetLocationInfoForLocation(location).BuildingsCount();
    return count;
}

const BuildingInfo& BuilderManager::CurrentBuilding() const
{
    return CurrentLocationInfo().buildings.at(CurrentBuildingIndex());
}

int BuilderManager::CurrentBuildingCost() const
{
    const LocationType location = CurrentLocation();
    const std::vector<int>* costs = AbTestData::Instance().builderBuildingsCosts.TryGet(location);
    const int index = CurrentBuildingIndex();
    // The tuning may lack the location or list fewer costs than there are buildings. With 5 costs,
    // index 4 is the last one served from the list and index 5 falls through to the default of 6.
    if (costs && index >= 0 && index < std::ssize(*costs))
        return (*costs)[index];

    CustomDebug::LogErrorFormat("Not enough costs for location: {0} (index: {1}, default cost: {2}).", location, index,
                                DefaultBuildingCost);
    return DefaultBuildingCost;
}

bool BuilderManager::IsNewBuildingAvailable() const
{
    // The location test goes first so that the cost is not looked up when there is no current
    // building.
    return HasNewLocations() && CurrencyCount() >= CurrentBuildingCost();
}

void BuilderManager::UnlockCurrentBuilding(int skinIndex, bool isPremium)
{
    OnBuildingUnlockingStarted.Raise();
    // Progress, skin, premium mark and cost all refer to the building at the current index, so
    // they must come before AdvanceToNextBuilding. Moving the advance up would charge and mark the
    // following building instead.
    AddLevelProgress(CurrentBuilding().levelProgressReward);
    SetSkinIndexForCurrentBuilding(skinIndex);
    if (isPremium)
        MarkCurrentBuildingPremium();
    AddCurrency(-CurrentBuildingCost());
    AdvanceToNextBuilding();
    OnBuildingUnlocked.Raise();
}

void BuilderManager::MarkCurrentBuildingPremium()
{
    auto premiumSkins = GameStats().BuilderBuildingsPremiumSkins();
    // Indexing the map creates an empty list for the first premium building of a location. The
    // change is made to a local copy and reaches the save through the setter below.
    premiumSkins[CurrentLocation()].push_back(CurrentBuildingIndex());
    GameStats().SetBuilderBuildingsPremiumSkins(premiumSkins);
}

void BuilderManager::AdvanceToNextBuilding()
{
    SetUnlockedBuildingsCount(UnlockedBuildingsCount() + 1);
    // In a location of 5 buildings, going from 3 to 4 stops here, while going from 4 to 5
    // completes the location, restarts the count at 0 and adds the location to the unlocked list.
    if (UnlockedBuildingsCount() < CurrentLocationInfo().BuildingsCount())
        return;

    SetUnlockedBuildingsCount(0);
    std::vector<LocationType> unlocked = UnlockedLocations();
    // The current location is derived from the saved list, so it still names the finished location
    // here and changes once the new list is saved.
    unlocked.push_back(CurrentLocation());
    SetUnlockedLocations(unlocked);
}

std::vector<int> BuilderManager::GetSkinsForLocation(LocationType location)
{
    auto skins = GameStats().BuilderBuildingsSkins();
    const int buildingsCount = GetLocationInfoForLocation(location).BuildingsCount();
    // A location asked for the first time gets a list of zeros, one per building, which is written
    // to the save at once. An existing entry is left as it is, whatever its length.
    if (skins.emplace(location, std::vector<int>(buildingsCount)).second)
        GameStats().SetBuilderBuildingsSkins(skins);
    return skins.at(location);
}

std::vector<int> BuilderManager::GetPremiumSkinsForLocation(LocationType location)
{
    auto premiumSkins = GameStats().BuilderBuildingsPremiumSkins();
    if (premiumSkins.emplace(location, {}).second)
        GameStats().SetBuilderBuildingsPremiumSkins(premiumSkins);
    return premiumSkins.at(location);
}

int BuilderManager::SkinIndexForCurrentBuilding()
{
    return CurrentLocationSkins().at(CurrentBuildingIndex());
}

void BuilderManager::SetSkinIndexForCurrentBuilding(int skinIndex)
{
    auto skins = GameStats().BuilderBuildingsSkins();
    std::vector<int>& locationSkins = skins[CurrentLocation()];
    // Grows a missing or short list with zeros so that the current index fits, and never shrinks a
    // longer one.
    locationSkins.resize(std::max(locationSkins.size(), CurrentLocationInfo().buildings.size()));
    locationSkins.at(CurrentBuildingIndex()) = skinIndex;
    GameStats().SetBuilderBuildingsSkins(skins);
}

int BuilderManager::CurrencyCount() const
{
    // The lower bound is negative because a building can be unlocked without enough stars, which
    // leaves a debt.
    return std::clamp(GameStats().BuilderCurrencyCount(), -kLargestCount, kLargestCount);
}

void BuilderManager::SetCurrencyCount(int count)
{
    GameStats().SetBuilderCurrencyCount(count);
    OnCurrencyCountChanged.Raise(*this);
}

int BuilderManager::CurrentReward() const
{
    return HasNewLocations() ? Game().Level()->LastLevelInfo().AchievedStarsCount() : 0;
}

int BuilderManager::CurrentLevel() const
{
    return std::clamp(GameStats().BuilderCurrentLevel(), StartLevelIndex, kLargestCount);
}

void BuilderManager::SetCurrentLevel(int level)
{
    GameStats().SetBuilderCurrentLevel(level);
}

int BuilderManager::CurrentLevelProgress() const
{
    return std::clamp(GameStats().BuilderCurrentLevelProgress(), 0, kLargestCount);
}

void BuilderManager::SetCurrentLevelProgress(int progress)
{
    GameStats().SetBuilderCurrentLevelProgress(progress);
}

const std::vector<int>& BuilderManager::BuilderLevelUpProgress() const
{
    return AbTestData::Instance().builderLevelUpProgress;
}

int BuilderManager::TotalProgressForNextLevel() const
{
    const std::vector<int>& needs = BuilderLevelUpProgress();
    // Levels count from 1 and the list from 0, so level 1 reads entry 0. Past the end the last
    // entry is repeated: with 3 entries, level 7 reads entry 2. The list must have at least one
    // entry.
    return needs[std::min(CurrentLevel(), static_cast<int>(needs.size())) - StartLevelIndex];
}

void BuilderManager::AddLevelProgress(int value, bool silently)
{
    SetCurrentLevelProgress(CurrentLevelProgress() + value);
    if (!silently)
        OnCurrentProgressChanged.Raise(*this);
    if (CurrentLevelProgress() < TotalProgressForNextLevel())
        return;

    // The need is that of the level being left, so the subtraction has to precede the level
    // change. At a need of 10, progress 8 plus 5 makes 13 and leaves 3 for the next level.
    SetCurrentLevelProgress(CurrentLevelProgress() - TotalProgressForNextLevel());
    SetCurrentLevel(CurrentLevel() + 1);
    if (!silently)
        OnCurrentLevelChanged.Raise(*this);
}

bool BuilderManager::IsLevelProgressInvalid() const
{
    return UnlockedBuildingsCount() > 0 && CurrentLevel() <= StartLevelIndex && CurrentLevelProgress() <= 0;
}

bool BuilderManager::IsBuilderProgressRecalculated() const
{
    return GameStats().IsBuilderProgressRecalculated();
}

void BuilderManager::SetIsBuilderProgressRecalculated(bool isRecalculated)
{
    GameStats().SetIsBuilderProgressRecalculated(isRecalculated);
}

void BuilderManager::RecalculateAllProgress()
{
    // The replay adds on top of the saved values, so both are reset first.
    SetCurrentLevel(StartLevelIndex);
    SetCurrentLevelProgress(0);
    for (const LocationType location : UnlockedLocations())
        ReplayProgress(location, GetLocationInfoForLocation(location).BuildingsCount());
    if (HasNewLocations())
        ReplayProgress(CurrentLocation(), UnlockedBuildingsCount());
}

void BuilderManager::ReplayProgress(LocationType location, int buildingsCount)
{
    const LocationInfo& info = GetLocationInfoForLocation(location);
    // Rewards are added building by building, as when they were built, because each call can raise
    // the level just once. The bound also covers a count larger than the location.
    for (int index = 0; index < std::min(buildingsCount, info.BuildingsCount()); ++index)
        AddLevelProgress(info.buildings[index].levelProgressReward, true);
}

void BuilderManager::UnlockAllBuildings(bool isPremium)
{
    // Each pass advances the count or completes a location, which ends the loop. The costs are
    // still charged, so the currency can drop below zero.
    while (HasNewLocations())
        UnlockCurrentBuilding(isPremium ? kPremiumSkinIndex : 0, isPremium);
}

} // namespace game::builder
