/*
 * Finds the palette of the current location, which must be set before the call, and throws if that
 * location has none.
 */
#include "game/level/dressing/CustomColorScheme.h"

#include "framework/core/Errors.h"
#include "game/builder/LocationsManager.h"
#include "game/shell/managers/IGameManager.h"

namespace game::level {

const CustomColorScheme& CurrentColorScheme()
{
    const auto& colorScheme = Game().Locations()->CurrentLocationInfo()->colorScheme;
    if (!colorScheme)
        throw InvalidOperationError("The current location has no colour scheme.");
    // The location's shared pointer owns the palette; read it at once instead of keeping the
    // reference.
    return *colorScheme;
}

} // namespace game::level
