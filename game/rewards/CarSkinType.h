#pragma once

#include "platform/core/Enum.h"

namespace game::rewards {

/// The getaway cars. The numbers are saved.
NAMED_ENUM(CarSkinType, None, SmallTruck, GarbageTruck, Ambulance, HippieCar, IceCreamVan, YellowBus, FireTruck,
           HyperTruck, JailBusters, MonsterTruck, Taxi, MuscleCar, GlamorousCar, HotRod, Camper);

} // namespace game::rewards
