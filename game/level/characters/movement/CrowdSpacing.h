#pragma once

#include "game/Vocabulary.h"
#include "platform/physics2d/Physics2D.h"

namespace game::level {

class DirectableCharacter;

/// Prisoners pass through one another, so they can neither pile up nor jam a tunnel. This keeps those who land on one
/// spot from looking like one: the hindmost shuffles back into the queue. It sits at the height of the chest.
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
    };

    explicit CrowdSpacing(Setup setup) : setup_(std::move(setup)) {}

private:
    void OnFixedUpdate() override;

    bool IsCrowdingAnother();
    bool HasGroundBehind() const;

    Setup setup_;
    std::vector<Collider2D*> neighbours_;
};

} // namespace game::level
