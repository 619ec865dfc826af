#pragma once

#include "game/Vocabulary.h"
#include "platform/physics2d/Physics2D.h"

namespace game::level {

class DirectableCharacter;

/// Prisoners pass through one another, so they can neither pile up nor jam a tunnel. This keeps those who land on one
/// spot from looking like one: the hindmost shuffles back into the queue, and where there is no room for one
/// their models huddle. It sits at the height of the chest.
class CrowdSpacing final : public Component {
public:
    struct Setup {
        Ref<DirectableCharacter> character;
        /// Another prisoner this near to the object is too near.
        float radius = 0;
        /// Has to overcome the grip of a standing prisoner.
        float acceleration = 0;
        /// Nobody is shuffled to where none of these layers is underfoot.
        LayerMask groundMask = 0;
        /// Holds the model, and is moved aside for show.
        Ref<Transform> figure;
        /// Where the second, third... prisoner on one spot is shown, along the world's axes.
        std::vector<Vec3> huddleOffsets;
    };

    explicit CrowdSpacing(Setup setup) : setup_(std::move(setup)) {}

private:
    void OnFixedUpdate() override;

    void FindNeighbours();
    bool IsCrowdingAnother() const;
    bool HasGroundBehind() const;
    Vec3 PlaceInHuddle() const;

    Setup setup_;
    std::vector<Collider2D*> colliders_;
    /// Valid within one step.
    std::vector<const DirectableCharacter*> neighbours_;
    Vec3 figureOffset_{0};
};

} // namespace game::level
