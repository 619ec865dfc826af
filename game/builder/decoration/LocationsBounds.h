#pragma once

#include "game/Vocabulary.h"
#include "platform/physics3d/Collider3D.h"

#include <optional>

namespace game::builder {

/// The box over the locations that the decorator's view stays in. The height of a point does not count.
class LocationsBounds final : public Component {
public:
    struct Setup {
        Ref<BoxCollider3D> boxCollider;
    };

    explicit LocationsBounds(Setup setup) : setup_(std::move(setup)) {}

    /// The middle of the box, as it stood when first asked.
    Vec3 Origin() const;
    Vec3 ClosestPoint(Vec3 point) const { return setup_.boxCollider->WorldBounds().ClosestPoint(Levelled(point)); }
    bool Contains(Vec3 point) const { return setup_.boxCollider->WorldBounds().Contains(Levelled(point)); }

private:
    Vec3 Levelled(Vec3 point) const { return {point.x, Origin().y, point.z}; }

    Setup setup_;
    mutable std::optional<Vec3> origin_;
};

} // namespace game::builder
