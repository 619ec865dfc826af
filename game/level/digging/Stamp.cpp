/*
 * Cuts a region's starting hole, either as a circle or as a rectangle that turns with the stamp's
 * transform.
 */
#include "game/level/digging/Stamp.h"

#include "game/level/digging/RegionGenerator.h"
#include "platform/scene/Transform.h"

namespace game::level {

void Stamp::CutStamp(RegionGenerator& myRegion) const
{
    // The radius goes over unscaled, while the rectangle's corners already carry the iso level
    // factor from Corner.
    if (setup_.cutterType == CutterType::Circle)
        myRegion.CutInMap(GetTransform().Position(), setup_.radius);
    else
        myRegion.CutInMap(LeftTop(), RightTop(), RightBottom(), LeftBottom());
}

Vec3 Stamp::Corner(float xSide, float ySide) const
{
    // With a size of 2 by 1, the sides (-1, 1) give 1 to the left and 0.5 up, both then multiplied
    // by kIsoLevel.
    const Transform& transform = GetTransform();
    const Vec2 half = setup_.size * 0.5f;
    return transform.Position() +
           DensityMap::kIsoLevel * (transform.Right() * (xSide * half.x) + transform.Up() * (ySide * half.y));
}

} // namespace game::level
