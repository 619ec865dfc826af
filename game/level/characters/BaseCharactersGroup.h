#pragma once

#include "game/Vocabulary.h"
#include "game/shell/loop/Updater.h"
#include "platform/core/Event.h"
#include "platform/scene/Transform.h"

#include <optional>
#include <vector>

namespace game::level {

class BaseCharacter;
class EmojiController;
class FightingBehaviour;

/// The prisoners who are on their way: it spawns them, takes in those that are found, and chooses the main character,
/// whom the camera follows and the player hears.
class BaseCharactersGroup : public Component, public IUpdatable {
public:
    struct Setup {
        Ref<EmojiController> emojiController;
    };

    static inline Event<BaseCharactersGroup&> OnMainCharacterRunningStateChanged;
    static inline Event<BaseCharactersGroup&> OnMainCharacterStartMoving;
    static inline Event<BaseCharactersGroup&> OnMainCharacterFallingStateChanged;
    static inline Event<BaseCharactersGroup&> OnMainCharacterStartFalling;
    static inline Event<BaseCharactersGroup&, BaseCharacter&> OnCharacterAdded;
    static inline Event<BaseCharactersGroup&> OnCharacterKilled;

    /// A death has left the group empty, however many reached the car before.
    Event<> OnAllCharactersKilled;
    /// A member has begun its jump into the car and is a member no more.
    Event<BaseCharacter&> OnCharacterLeft;
    Event<BaseCharacter&> OnCharacterFinished;
    /// The previous one and the new one; either may be null.
    Event<BaseCharacter*, BaseCharacter*> OnMainCharacterChanged;

    explicit BaseCharactersGroup(Setup setup) : setup_(std::move(setup)) {}

    /// Spawns a prisoner under each anchor, and under the group itself when the anchors run out.
    void Initialize(int charactersCount, const std::vector<Transform*>& anchors);
    void Deinitialize();
    void CustomUpdate(float deltaTime) override {}

    void MoveToTargetPosition(std::optional<Vec2> targetPosition);
    /// Every member, silently.
    void StandUp();
    void AddCharacter(BaseCharacter& character);
    /// The member nearest to the finger becomes the main character, unless that is fixed.
    void ProcessWorldTouch(Vec3 worldTouchPosition);
    /// The fighter becomes the main character or, when null, the member nearest to the fight.
    void ProcessFighter(BaseCharacter* fighter, Vec3 fightPosition);

    /// In the order they came.
    const std::vector<Ref<BaseCharacter>>& Characters() const { return characters_; }
    bool Contains(const BaseCharacter& character) const;
    /// Null only when the group is empty.
    BaseCharacter* MainCharacter() const { return mainCharacter_; }
    EmojiController* GetEmojiController() const { return setup_.emojiController; }
    bool IsMainCharacterFixed() const { return isMainCharacterFixed_; }
    void SetIsMainCharacterFixed(bool isFixed) { isMainCharacterFixed_ = isFixed; }

private:
    /// Those who wait beside a member who has dropped away into a new way go after him.
    void CallFollowers();
    void SubscribeToMember(BaseCharacter& character);
    /// Takes the member off the list and hands the main role to the one nearest to it.
    void RemoveMember(BaseCharacter& character);
    void LeaveCharacter(BaseCharacter& character);
    BaseCharacter* NearestCharacterToPosition(Vec3 position, bool ignoreCurrentCharacter = false) const;
    void SetMainCharacter(BaseCharacter* character);

    void MainCharacter_OnRunningStateChanged(BaseCharacter& character);
    void MainCharacter_OnFallingStateChanged(BaseCharacter& character);
    void Character_OnJumpingStarted(BaseCharacter& character);
    void Character_OnJumpingFinished(BaseCharacter& character);
    void Character_OnCharacterKilled(BaseCharacter& character);
    void FightingBehaviour_OnFatalDamageApplied(FightingBehaviour& fighter);

    Setup setup_;
    std::vector<Ref<BaseCharacter>> characters_;
    Ref<BaseCharacter> mainCharacter_;
    bool isMainCharacterFixed_ = false;
};

/// The group that levels carry.
class DirectableCharactersGroup final : public BaseCharactersGroup {
public:
    using BaseCharactersGroup::BaseCharactersGroup;
};

} // namespace game::level
