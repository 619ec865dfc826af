#pragma once

#include "game/Vocabulary.h"
#include "platform/core/Event.h"
#include "platform/physics2d/Physics2D.h"

namespace game::level {
class BaseCharacter;
}

namespace game::rewards {

/// Watches the space in front of the booth. Its shop steps it.
class ShopOpenDetector final : public Component {
public:
    struct Setup {
        Vec2 size{0};
        Vec2 offset{0};
        /// Only the first collider found is examined, so this must hold prisoners and nothing else.
        LayerMask mask{};
    };

    explicit ShopOpenDetector(Setup setup) : setup_(setup) {}

    Event<level::BaseCharacter&> OnCharacterDetected;

    /// Leaves it disabled.
    void Initialize();
    void Deinitialize() { isEnabled_ = false; }
    void Step();

    bool IsEnabled() const { return isEnabled_; }
    void SetIsEnabled(bool isEnabled) { isEnabled_ = isEnabled; }

private:
    level::BaseCharacter* TryDetectCharacter();

    Setup setup_;
    ContactFilter2D contactFilter_;
    std::vector<Collider2D*> detectedColliders_;
    bool isEnabled_ = false;
};

} // namespace game::rewards
