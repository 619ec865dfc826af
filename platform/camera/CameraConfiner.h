#pragma once

#include "platform/camera/Shot.h"
#include "platform/math/Geometry.h"
#include "platform/scene/Component.h"

namespace platform {

class Collider2D;

/// Keeps what the rig on its object sees, in the plane of a 2D collider, inside that collider: the first path of a
/// polygon, or else its bounding box. A view too large to fit along an axis is centred on it.
class CameraConfiner final : public Component {
public:
    /// Null lifts the limit.
    void SetBoundingShape(Collider2D* shape);

    /// How far the shot has to move in x and y. `aspect` is the view's width over its height.
    Vec2 Correction(const Shot& shot, float aspect) const;
    /// The box around the shape in world space; nothing while there is no limit.
    std::optional<Rect> Limits() const;

private:
    Ref<Collider2D> shape_;
};

} // namespace platform
