#pragma once

#include "game/Vocabulary.h"
#include "platform/physics2d/Physics2D.h"

namespace game::level {

class BaseCharacter;

/// The upright box in which a policeman notices prisoners.
class OpponentChecker final : public Component {
public:
    struct Setup {
        /// Of the box's centre, along the world's axes.
        Vec2 offset{0};
        Vec2 size{0};
        LayerMask mask = 0;
    };

    explicit OpponentChecker(Setup setup) : setup_(setup) {}

    void Initialize();
    /// The first prisoner in the box, or null.
    BaseCharacter* DetectOpponent();

private:
    Setup setup_;
    ContactFilter2D contactFilter_;
    std::vector<Collider2D*> opponents_;
};

} // namespace game::level
