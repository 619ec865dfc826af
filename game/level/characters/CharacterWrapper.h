#pragma once

#include "game/Vocabulary.h"
#include "platform/scene/SceneObject.h"

namespace game::level {

class BaseCharacter;

/// Leads from an object that carries one of a prisoner's colliders to the prisoner.
class CharacterWrapper final : public Component {
public:
    struct Setup {
        Ref<BaseCharacter> character;
    };

    explicit CharacterWrapper(Setup setup) : setup_(std::move(setup)) {}

    /// The prisoner that `collider` belongs to, or null.
    static BaseCharacter* CharacterOf(const Component& collider)
    {
        const auto* wrapper = collider.GetObject().Get<CharacterWrapper>();
        return wrapper ? wrapper->CharacterReference() : nullptr;
    }

    BaseCharacter* CharacterReference() const { return setup_.character; }

private:
    Setup setup_;
};

} // namespace game::level
