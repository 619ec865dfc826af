#pragma once

#include "game/Vocabulary.h"
#include "platform/scene/Transform.h"

#include <string_view>

namespace game::ui {
class VfxHandler;
}

namespace game::level {

class BaseCharacter;

/// The particles around one prisoner. With particles switched off it does nothing.
class CharacterEffects {
public:
    struct Setup {
        Ref<Transform> sleepEffectAnchor;
        Ref<Transform> runEffectRoot;
        Ref<Transform> trailEffectRoot;
        Ref<Transform> standUpEffectAnchor;
    };

    CharacterEffects(const BaseCharacter& character, Setup setup) : character_(character), setup_(std::move(setup)) {}

    void PlaySleepEffect();
    void DestroySleepEffect();
    void CreateRunEffect();
    void UpdateRunEffect();
    void CreateFallEffect();
    /// The trail shows if the prisoner is falling fast at this moment; its speed is not watched in between.
    void UpdateFallEffect();
    void PlayStandUpEffect() const;
    void PlayGroundedEffect() const;
    void PlayDeathEffect(bool isAcid) const;

private:
    const BaseCharacter& character_;
    Setup setup_;
    Ref<ui::VfxHandler> sleepEffect_;
    Ref<ui::VfxHandler> runEffect_;
    Ref<ui::VfxHandler> fallEffect_;
};

} // namespace game::level
