#pragma once

#include "game/Vocabulary.h"
#include "platform/core/Event.h"
#include "platform/scene/Transform.h"

#include <string>
#include <vector>

namespace game::level {

/// The health and strength of one fighter. A hit makes its object bounce, so it sits on or above the model.
class FightingBehaviour final : public Component {
public:
    struct Setup {
        int totalHealthPoints = 0;
        /// What one of this fighter's hits takes from the other.
        int damage = 0;
        Ref<Transform> damageEffectRoot;
        std::vector<std::string> punchSounds;
    };

    /// After every hit taken; then, if that was the last, the next.
    Event<FightingBehaviour&> OnHealthPointsChanged;
    Event<FightingBehaviour&> OnFatalDamageApplied;
    Event<FightingBehaviour&> OnFightingStateChanged;

    explicit FightingBehaviour(Setup setup) : setup_(std::move(setup)) {}

    /// Full health. Wounds last from one fight to the next.
    void Initialize();
    void Deinitialize();
    /// A beaten fighter takes no more hits.
    void ApplyDamage(int damagePoints);

    bool IsFighting() const { return isFighting_; }
    void SetIsFighting(bool isFighting);
    int TotalHealthPoints() const { return setup_.totalHealthPoints; }
    int CurrentHealthPoints() const { return currentHealthPoints_; }
    void SetCurrentHealthPoints(int points) { currentHealthPoints_ = points; }
    int Damage() const { return setup_.damage; }

private:
    void Bounce();
    void PlayDamageEffect();

    Setup setup_;
    int currentHealthPoints_ = 0;
    bool isFighting_ = false;
};

} // namespace game::level
