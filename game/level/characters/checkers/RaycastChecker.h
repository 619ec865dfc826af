#pragma once

#include "game/Vocabulary.h"
#include "platform/physics2d/Physics2D.h"

namespace game::level {

class BaseCharacter;

/// A ray from its object's position that looks for solid colliders other than its own prisoner's. It overlooks a
/// prisoner who comes the other way: each would wait for the other for ever.
class RaycastChecker final : public Component {
public:
    void Initialize(LayerMask mask, BaseCharacter& character);
    /// False while disabled or inactive.
    bool IsObstacleDetected(Vec2 direction, float distance);

private:
    Ref<BaseCharacter> associatedCharacter_;
    ContactFilter2D contactFilter_;
    std::vector<Hit2D> raycatsHits_;
};

/// Ray checkers that look the same way equally far.
class RaycastCheckersController final : public Component {
public:
    struct Setup {
        float sharedDistance = 0;
        LayerMask sharedLayerMask = 0;
        std::vector<Ref<RaycastChecker>> raycastCheckers;
    };

    explicit RaycastCheckersController(Setup setup) : setup_(std::move(setup)) {}

    /// Takes every checker under this object.
    void FillCheckers();
    void Initialize(BaseCharacter& character);
    bool IsObstacleDetected(Vec2 direction) const;

private:
    Setup setup_;
};

} // namespace game::level
