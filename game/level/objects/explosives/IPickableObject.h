#pragma once

#include "game/Vocabulary.h"
#include "platform/physics2d/Collider2D.h"

namespace game::level {

/// Something that a prisoner can carry.
class IPickableObject {
public:
    virtual ~IPickableObject() = default;

    /// Becomes part of its carrier, at the origin of `ownerTransform`.
    virtual void MakeDependent(Transform& ownerTransform, Collider2D* ownerCollider) = 0;
};

} // namespace game::level
