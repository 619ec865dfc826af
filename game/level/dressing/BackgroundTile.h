#pragma once

#include "game/Vocabulary.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace game::level {

/// The root of one repeatable piece of scenery. Its origin is its bottom-left corner.
class BackgroundTile final : public Component {
public:
    struct Setup {
        Ref<Transform> bottomLeftPoint;
        Ref<Transform> topRightPoint;
        Vec2 size{0};
    };

    explicit BackgroundTile(Setup setup) : setup_(std::move(setup)) {}

    Vec2 Size() const { return setup_.size; }
    float Width() const { return setup_.size.x; }
    float Height() const { return setup_.size.y; }
    /// Takes the size from the two markers.
    void Resize();

private:
    Setup setup_;
};

} // namespace game::level
