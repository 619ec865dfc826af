#pragma once

#include "game/level/dressing/LocationData.h"
#include "game/level/dressing/LocationType.h"
#include "game/shell/managers/SimpleManager.h"

#include <optional>

namespace game::builder {

/// Decides how levels are dressed. The location moves on with every new run of levels and its palette every few
/// levels; a bonus level is always a bank.
class LocationsManager final : public SimpleManager {
public:
    void Initialize() override;
    void Deinitialize() override;

    /// Never null; their contents change at the end of every result flow.
    const level::LocationInfo* CurrentLocationInfo();
    const level::LocationInfo* NextLocationInfo();
    void UpdateLocationsInfo();

    /// Moves to the next location and its first palette. The infos follow at their next update.
    void SkipLocation();
    void SkipCurrentLocation();

    const std::vector<level::LocationType>& AvailableLocations() const;
    level::LocationType CurrentOrderedLocation() const;
    level::LocationType NextOrderedLocation() const;
    int CurrentLocationIndex() const;
    int NextLocationIndex() const;
    int GetValidLocationIndex(int index) const;
    int NextLocationIndexForIndex(int index) const { return GetValidLocationIndex(index + 1); }

    level::CustomColorSchemeType CurrentColorSchemeType() const;
    /// Starts the count of levels to the next change anew.
    void SetCurrentColorSchemeType(level::CustomColorSchemeType type);
    int LastColorSchemeChangeLevel() const;
    int ColorSchemeChangingFrequency() const;

    /// Null when the catalogue lacks it.
    static std::shared_ptr<const level::LocationData> GetLocationData(level::LocationType type);
    static std::shared_ptr<level::CustomColorScheme> GetColorSchemeOfType(level::CustomColorSchemeType type);
    /// In its first palette.
    static level::LocationInfo InfoForLocation(const level::LocationData& data);
    static level::CustomColorSchemeType GetRandomColorScheme(const level::LocationData& data);

private:
    static level::LocationInfo BonusInfo(const level::LocationData& orderedLocation);
    void RotateColorScheme(const level::LocationData& data);
    void ResultFlowManager_OnProcessFinished();

    std::optional<level::LocationInfo> currentLocationInfo_;
    std::optional<level::LocationInfo> nextLocationInfo_;
};

} // namespace game::builder
