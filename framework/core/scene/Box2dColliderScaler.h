#pragma once

#include "framework/Vocabulary.h"
#include "platform/scene/Component.h"

namespace platform {
class BoxCollider2D;
class RectTransform;
} // namespace platform

namespace framework::core {

/// Keeps a box collider over a rectangle of the interface.
class Box2dColliderScaler final : public Component {
public:
    /// What is left empty is taken from the object itself.
    struct Setup {
        Ref<RectTransform> rootTransform;
        Ref<BoxCollider2D> rootCollider;
    };

    explicit Box2dColliderScaler(Setup setup = {}) : setup_(std::move(setup)) {}

private:
    void OnCreate() override;
    void OnLateUpdate() override { Resize(); }
    void Resize();

    Setup setup_;
};

} // namespace framework::core
