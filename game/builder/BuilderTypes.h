#pragma once

#include "platform/core/Enum.h"

namespace game::builder {

/// The places the player builds up. Both the numbers and the names are saved.
NAMED_ENUM(LocationType, None, CharactersHouse, Beach);

/// What the player came to the builder scene to do.
NAMED_ENUM(BuilderMode, None, Construction, Decoration);

/// The decorations of the builder locations. The names are saved.
NAMED_ENUM(DecorationType, None, DogHouse, Bicycle, Cat, Crow, Flowers, Grill, Postbox, Swing, Boombox, Buoys,
           ChangingCabins, Cocktails, DeadlySituation, IceCreamCart, Island, Submarine, Flamingo, Parrot, Tortoise);

} // namespace game::builder
