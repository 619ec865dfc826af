#pragma once

#include "framework/core/serialization/SerializableDictionary.h"
#include "game/Vocabulary.h"
#include "game/builder/BuilderTypes.h"
#include "platform/render/Sprite.h"

#include <vector>

namespace game::builder {

/// One thing to build.
struct BuildingInfo {
    /// One for each ordinary skin, by skin index.
    std::vector<SpritePtr> skinsIcons;
    SpritePtr premiumIcon;
    /// The builder progress that building it grants.
    int levelProgressReward = 0;
};

/// The buildings of one builder location, in the order they are built.
struct LocationInfo {
    std::vector<BuildingInfo> buildings;

    int BuildingsCount() const { return static_cast<int>(buildings.size()); }
};

using LocationInfoByLocationTypeDictionary = SerializableDictionary<LocationType, LocationInfo>;

/// What there is to build. Every location of the sequence has an entry here, and a list of costs in the tuning.
struct CommonData : Asset {
    std::vector<LocationType> locationsSequence;
    LocationInfoByLocationTypeDictionary locationInfos;

    const std::vector<LocationType>& LocationsSequence() const { return locationsSequence; }
    const LocationInfoByLocationTypeDictionary& LocationInfos() const { return locationInfos; }
};

} // namespace game::builder
