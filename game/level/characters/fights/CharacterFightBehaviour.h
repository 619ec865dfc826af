#pragma once

#include "game/Vocabulary.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace game::level {

class BaseCharacter;
class FightingBehaviour;
class LevelBase;
class Policeman;
class RagdollBehaviour;

/// A prisoner's side of a fight: it accepts one, deals its hits, and then dies or walks on.
class CharacterFightBehaviour final : public Component {
public:
    struct Setup {
        Ref<FightingBehaviour> fightingBehaviour;
        Ref<RagdollBehaviour> ragdollBehaviour;
    };

    explicit CharacterFightBehaviour(Setup setup) : setup_(std::move(setup)) {}

    void Initialize(BaseCharacter& character);
    void Deinitialize();
    /// Holds the prisoner and brings it to `fightPoint`. One who still sits refuses.
    bool RequestFight(Vec2 fightPoint, Policeman& policeman);

    FightingBehaviour* GetFightingBehaviour() const { return setup_.fightingBehaviour; }

private:
    void ForgetOpponent();

    void AnimationController_OnHitPlayed();
    void FightingBehaviour_OnFatalDamageApplied(FightingBehaviour& fighter);
    void Opponent_OnFatalDamageApplied(FightingBehaviour& fighter);
    void Opponent_OnKilled(Policeman& policeman);
    void Level_OnFightsStateChanged(LevelBase& level);

    Setup setup_;
    Ref<BaseCharacter> associatedCharacter_;
    Ref<LevelBase> level_;
    Ref<Policeman> opponent_;
    TweenId moveToFightPointDelayTweenId_;
    TweenId killDelayTweenId_;
};

} // namespace game::level
