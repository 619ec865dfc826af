#pragma once

#include "game/Vocabulary.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

namespace platform {
class Collider2D;
class LineRenderer;
} // namespace platform

namespace game::ui {
class VfxHandler;
}

namespace game::level {

/// A laser along its object's forward direction, drawn by the line renderer beside it. It kills the prisoner, or arms
/// the explosive, that it meets first.
class Radar final : public Component {
public:
    struct Setup {
        float distance = 5;
        LayerMask mask = 0;
    };

    explicit Radar(Setup setup) : setup_(setup) {}

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    static void Strike(const Collider2D& collider);

    Setup setup_;
    Ref<LineRenderer> lineRenderer_;
    Ref<ui::VfxHandler> lazerVfx_;
};

} // namespace game::level
