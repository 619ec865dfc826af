/*
 * Derives the level's rectangle from two marker transforms and writes it as a single closed path
 * into the polygon collider on the same object.
 */
#include "game/level/LevelResizer.h"

#include "platform/physics2d/Collider2D.h"
#include "platform/scene/SceneObject.h"

namespace game::level {

Rect RectBetween(const Transform& bottomLeft, const Transform& topRight)
{
    return Rect::FromMinMax(bottomLeft.Position(), topRight.Position());
}

Rect LevelResizer::LevelRect() const
{
    return RectBetween(*setup_.bottomLeftPoint, *setup_.topRightPoint);
}

void LevelResizer::SetupCollider()
{
    const Vec2 min = LevelRect().Min();
    const Vec2 max = LevelRect().Max();
    // The corners go round the edge, as (0,0), (0,3), (4,3), (4,0); a diagonal order would make
    // the outline cross itself.
    const std::array<Vec2, 4> corners{{min, {min.x, max.y}, max, {max.x, min.y}}};
    PolygonCollider2D& collider = *GetObject().Get<PolygonCollider2D>();
    collider.SetPathCount(1);
    collider.SetPath(0, corners);
}

} // namespace game::level
