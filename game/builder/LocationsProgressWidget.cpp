/*
 * Fills two pictures with the icons of the current and next location when Initialize runs; later
 * changes to the infos need another call.
 */
#include "game/builder/LocationsProgressWidget.h"

#include "game/builder/LocationsManager.h"
#include "game/shell/managers/IGameManager.h"
#include "platform/ui/Picture.h"

namespace game::builder {

void LocationsProgressWidget::Initialize()
{
    LocationsManager& locations = *Game().Locations();
    setup_.currentLocationImage->SetSprite(locations.CurrentLocationInfo()->icon);
    setup_.nextLocationImage->SetSprite(locations.NextLocationInfo()->icon);
}

} // namespace game::builder
