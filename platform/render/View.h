#pragma once

#include "platform/math/Geometry.h"
#include "platform/render/Light.h"

namespace platform {

class Camera;

/// The eye that a pass is drawn for.
struct View {
    /// Null in the overlay pass and in snapshots.
    const Camera* camera = nullptr;
    Mat4 worldToClip{1};
    Vec3 position{0};
    Vec3 right = kRight;
    Vec3 up = kUp;
    Vec3 forward = kForward;
    /// In pixels.
    Vec2 size{1};
    Lighting lighting;

    /// False only when the box, placed by `localToWorld`, is wholly out of view.
    bool MaySee(const Bounds& bounds, const Mat4& localToWorld = Mat4(1)) const;
};

} // namespace platform
