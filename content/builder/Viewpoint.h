#pragma once

#include "content/Vocabulary.h"
#include "platform/render/Camera.h"
#include "platform/storage/DataNode.h"

namespace content {

/// A view of the builder scene, given by what it shows. That is equally wide on a screen of any height.
struct Viewpoint {
    static Viewpoint Read(const DataNode& node);
    /// The lens that views are worked out for. It sets their middle above the controls along the bottom.
    static Camera::Setup Lens();

    float Distance() const;
    Quat Rotation() const { return FromEuler({pitch, yaw, 0}); }
    /// A new child that stands where the camera does.
    Transform& AddAnchor(SceneObject& parent, std::string name) const;

    Vec3 target{0};
    /// Of what is seen at the target.
    float width = 20;
    float pitch = 36;
    float yaw = -18;
};

} // namespace content
