#pragma once

#include "game/Vocabulary.h"
#include "platform/physics2d/Physics2D.h"

namespace game::level {

class BaseCharacter;

/// A circle at its object's position that feels for solid colliders other than its own prisoner's.
class SphereChecker final : public Component {
public:
    struct Setup {
        float radius = 0.45f;
    };

    explicit SphereChecker(Setup setup) : setup_(setup) {}

    void Initialize(LayerMask mask, BaseCharacter& character);
    /// False while disabled or inactive.
    bool IsObstacleDetected();

private:
    Setup setup_;
    Ref<BaseCharacter> associatedCharacter_;
    ContactFilter2D contactFilter_;
    std::vector<Collider2D*> overlappedColliders_;
};

/// Sphere checkers that ask one question, such as "is there ground?".
class SphereCheckersController final : public Component {
public:
    struct Setup {
        LayerMask sharedLayerMask = 0;
        std::vector<Ref<SphereChecker>> sphereCheckers;
    };

    explicit SphereCheckersController(Setup setup) : setup_(std::move(setup)) {}

    /// Takes every checker under this object.
    void FillCheckers();
    void Initialize(BaseCharacter& character);
    bool IsObstacleDetected() const;
    LayerMask SharedLayerMask() const { return setup_.sharedLayerMask; }

private:
    Setup setup_;
};

} // namespace game::level
