/*
 * Decides which location and palette the levels are dressed in, and prepares the same for the
 * location after it. The position, palette and level of the last palette change live in the saved
 * game, while the two location infos are a cache built from them by UpdateLocationsInfo. The cache
 * is filled on first use or at Initialize and rebuilt when the result flow finishes. Code that
 * changes the saved indices must rebuild it afterwards, as SkipCurrentLocation does.
 */
#include "game/builder/LocationsManager.h"

#include "framework/core/collections/ArrayExtension.h"
#include "game/level/LevelsOrderManager.h"
#include "game/rewards/ResultFlowManager.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/state/GameStatistics.h"
#include "game/shell/tuning/AbTestData.h"
#include "game/shell/tuning/GameConfig.h"

namespace game::builder {
namespace {

using level::CustomColorSchemeType;
using level::LocationData;

/// A location that the catalogue lacks dresses nothing.
LocationData DataOrEmpty(level::LocationType type)
{
    const auto data = LocationsManager::GetLocationData(type);
    return data ? *data : LocationData();
}

/// Wraps around; a palette of another location is followed by this one's first.
CustomColorSchemeType SchemeAfter(CustomColorSchemeType type, const LocationData& data)
{
    const auto current = std::ranges::find(data.colorSchemes, type);
    // The distance to the end covers three cases. With palettes A, B and C, B is 2 from the end
    // and gives C; C is 1 from the end and gives the default; an unknown palette is at distance 0
    // and also gives the default.
    return data.colorSchemes.end() - current > 1 ? *std::next(current) : data.DefaultColorScheme();
}

} // namespace

void LocationsManager::Initialize()
{
    SimpleManager::Initialize();
    if (!currentLocationInfo_ || !nextLocationInfo_)
        UpdateLocationsInfo();
    // The level manager subscribes later, level by level, so it builds the next level in the new location.
    Game().ResultFlow()->OnProcessFinished.Subscribe(this, &LocationsManager::ResultFlowManager_OnProcessFinished);
}

void LocationsManager::Deinitialize()
{
    Game().ResultFlow()->OnProcessFinished.Unsubscribe(this, &LocationsManager::ResultFlowManager_OnProcessFinished);
    SimpleManager::Deinitialize();
}

const level::LocationInfo* LocationsManager::CurrentLocationInfo()
{
    // Other code may ask before Initialize has run, so the info is built on demand.
    if (!currentLocationInfo_)
        UpdateLocationsInfo();
    // Points into this manager's own storage, whose contents the next update replaces.
    return &*currentLocationInfo_;
}

const level::LocationInfo* LocationsManager::NextLocationInfo()
{
    if (!nextLocationInfo_)
        UpdateLocationsInfo();
    return &*nextLocationInfo_;
}

void LocationsManager::UpdateLocationsInfo()
{
    const level::LevelCategoryType category = Game().LevelsOrder()->OrderedLevelCategory();
    // A save without location data starts at index 0. The indices are written before the lookup
    // below reads them.
    if (!GameStats().HasLocationsData()) {
        GameStats().SetCurrentLocationIndex(0);
        GameStats().SetNextLocationIndex(NextLocationIndexForIndex(0));
    }

    const LocationData data = DataOrEmpty(CurrentOrderedLocation());
    // A bonus level borrows another look and skips the palette rotation, so the saved palette is
    // unchanged when ordinary levels resume.
    if (category == level::LevelCategoryType::Bonus) {
        currentLocationInfo_ = BonusInfo(data);
    } else {
        RotateColorScheme(data);
        currentLocationInfo_ = InfoForLocation(data);
        // Replaces the default palette that InfoForLocation filled in with the saved one.
        currentLocationInfo_->colorScheme = GetColorSchemeOfType(CurrentColorSchemeType());
    }
    nextLocationInfo_ = InfoForLocation(DataOrEmpty(NextOrderedLocation()));
}

level::LocationInfo LocationsManager::BonusInfo(const LocationData& orderedLocation)
{
    const LocationData bank = DataOrEmpty(level::LocationType::Bank);
    level::LocationInfo info = InfoForLocation(bank);
    info.colorScheme = GetColorSchemeOfType(GetRandomColorScheme(bank));
    // The start screen still shows how far the player is in their own location.
    info.icon = orderedLocation.icon;
    return info;
}

void LocationsManager::RotateColorScheme(const LocationData& data)
{
    // Choosing the first palette also records the current level, so with a positive frequency the
    // check below does not rotate it straight away.
    if (CurrentColorSchemeType() == CustomColorSchemeType::None)
        SetCurrentColorSchemeType(data.DefaultColorScheme());
    // With a frequency of 5 and the last change at level 10, level 14 keeps the palette (9 is
    // below 10) and level 15 changes it.
    if (GameStats().CurrentLevel() - ColorSchemeChangingFrequency() >= LastColorSchemeChangeLevel())
        SetCurrentColorSchemeType(SchemeAfter(CurrentColorSchemeType(), data));
}

void LocationsManager::SkipLocation()
{
    GameStats().SetCurrentLocationIndex(NextLocationIndex());
    // Worked out from the index just saved above, so the two lines cannot be swapped.
    GameStats().SetNextLocationIndex(NextLocationIndexForIndex(GetValidLocationIndex(CurrentLocationIndex())));
    // The palette belongs to the location, so a new location starts with its own default, and the
    // count of levels until the next change restarts.
    SetCurrentColorSchemeType(DataOrEmpty(CurrentOrderedLocation()).DefaultColorScheme());
}

void LocationsManager::SkipCurrentLocation()
{
    SkipLocation();
    UpdateLocationsInfo();
}

void LocationsManager::ResultFlowManager_OnProcessFinished()
{
    // Index 0 after a finished result means that the level order is at its beginning, which is
    // taken as the moment to move on.
    if (Game().LevelsOrder()->CurrentLevelIndex() == 0)
        SkipLocation();
    // Runs even when the location stays, as the level category or palette may have changed.
    UpdateLocationsInfo();
}

const std::vector<level::LocationType>& LocationsManager::AvailableLocations() const
{
    return GameConfig::Instance().AvailableLocations();
}

level::LocationType LocationsManager::CurrentOrderedLocation() const
{
    // With no available locations the valid index is 0, and at() throws instead of reading past
    // the end.
    return AvailableLocations().at(GetValidLocationIndex(CurrentLocationIndex()));
}

level::LocationType LocationsManager::NextOrderedLocation() const
{
    return AvailableLocations().at(GetValidLocationIndex(NextLocationIndex()));
}

int LocationsManager::CurrentLocationIndex() const
{
    return GameStats().CurrentLocationIndex();
}

int LocationsManager::NextLocationIndex() const
{
    return GameStats().NextLocationIndex();
}

int LocationsManager::GetValidLocationIndex(int index) const
{
    const int count = static_cast<int>(AvailableLocations().size());
    // Adding the count before the second remainder brings negative indices into range: with 3
    // locations, 4 gives 1 and -1 gives 2. The zero test avoids a division by zero.
    return count == 0 ? 0 : (index % count + count) % count;
}

CustomColorSchemeType LocationsManager::CurrentColorSchemeType() const
{
    return GameStats().CurrentColorSchemeType();
}

void LocationsManager::SetCurrentColorSchemeType(CustomColorSchemeType type)
{
    // The level is saved with each palette choice, as RotateColorScheme measures the distance from
    // it.
    GameStats().SetLastColorSchemeChangeLevel(GameStats().CurrentLevel());
    GameStats().SetCurrentColorSchemeType(type);
}

int LocationsManager::LastColorSchemeChangeLevel() const
{
    return GameStats().LastColorSchemeChangeLevel();
}

int LocationsManager::ColorSchemeChangingFrequency() const
{
    return AbTestData::Instance().levelsCountBetweenColorSchemes;
}

std::shared_ptr<const LocationData> LocationsManager::GetLocationData(level::LocationType type)
{
    return ContentStorage::Instance().OriginalObjectByType<LocationData>(type);
}

std::shared_ptr<level::CustomColorScheme> LocationsManager::GetColorSchemeOfType(CustomColorSchemeType type)
{
    return ContentStorage::Instance().OriginalObjectByType<level::CustomColorScheme>(type);
}

level::LocationInfo LocationsManager::InfoForLocation(const LocationData& data)
{
    return {.prisonModelPrefab = data.prisonModelPrefab,
            .levelTilePrefab = data.levelTilePrefab,
            .resultSceneTilePrefab = data.resultSceneTilePrefab,
            .colorScheme = GetColorSchemeOfType(data.DefaultColorScheme()),
            .icon = data.icon};
}

CustomColorSchemeType LocationsManager::GetRandomColorScheme(const LocationData& data)
{
    return ArrayExtension::RandomObject(data.colorSchemes);
}

} // namespace game::builder
