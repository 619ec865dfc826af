/*
 * Measures a tile as the rectangle between its two markers, both of which must be set.
 */
#include "game/level/dressing/BackgroundTile.h"

#include "game/level/LevelResizer.h"
#include "platform/scene/Transform.h"

namespace game::level {

void BackgroundTile::Resize()
{
    setup_.size = RectBetween(*setup_.bottomLeftPoint, *setup_.topRightPoint).Size();
}

} // namespace game::level
