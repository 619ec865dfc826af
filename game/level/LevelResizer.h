#pragma once

#include "game/Vocabulary.h"
#include "platform/math/Geometry.h"
#include "platform/scene/Component.h"

namespace game::level {

/// The rectangle of a level. Its object carries the polygon collider that confines the camera.
class LevelResizer final : public Component {
public:
    struct Setup {
        Ref<Transform> bottomLeftPoint;
        Ref<Transform> topRightPoint;
    };

    explicit LevelResizer(Setup setup) : setup_(std::move(setup)) {}

    Rect LevelRect() const;
    /// For the level's template: writes the rectangle into the collider.
    void SetupCollider();

private:
    Setup setup_;
};

/// The rectangle between two markers, in world x and y.
Rect RectBetween(const Transform& bottomLeft, const Transform& topRight);

} // namespace game::level
