#pragma once

#include "game/Vocabulary.h"
#include "game/shell/loop/Updater.h"
#include "platform/physics2d/Physics2D.h"

namespace game::level {

class BaseCharacter;
class BaseCharactersGroup;

/// Makes a sitting prisoner join the group when a member comes near, and then removes its own object.
class JoinGroupChecker final : public Component, public IFixedUpdatable {
public:
    struct Setup {
        float radius = 1;
        LayerMask layerMask = 0;
    };

    explicit JoinGroupChecker(Setup setup) : setup_(setup) {}

    /// It starts to watch a moment later.
    void Initialize(BaseCharacter& character);
    void Deinitialize();
    void Kill();
    void CustomFixedUpdate(float fixedDeltaTime) override;

private:
    bool IsMemberNear(const BaseCharactersGroup& group);

    Setup setup_;
    Ref<BaseCharacter> associatedCharacter_;
    std::vector<Collider2D*> colliders_;
};

} // namespace game::level
