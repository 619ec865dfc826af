/*
 * Copies the size and center of a rectangle to a box collider, at creation and again in each late
 * update, so that it follows changes of layout.
 */
#include "framework/core/scene/Box2dColliderScaler.h"

#include "platform/physics2d/Collider2D.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace framework::core {

void Box2dColliderScaler::OnCreate()
{
    if (!setup_.rootTransform)
        setup_.rootTransform = GetObject().Get<RectTransform>();
    if (!setup_.rootCollider)
        setup_.rootCollider = GetObject().Get<BoxCollider2D>();
    Resize();
}

void Box2dColliderScaler::Resize()
{
    if (!setup_.rootTransform || !setup_.rootCollider)
        return;
    const Rect& rect = setup_.rootTransform->LocalRect();
    BoxCollider2D& collider = *setup_.rootCollider;
    // The center matters as well as the size: a rectangle from x 0 to 100 needs an offset of 50.
    // The setters run only when something differs.
    if (collider.Size() == rect.Size() && collider.Offset() == rect.Center())
        return;
    collider.SetSize(rect.Size());
    collider.SetOffset(rect.Center());
}

} // namespace framework::core
