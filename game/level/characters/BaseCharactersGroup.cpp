/*
 * Keeps the list of members, and the one main character, in step with what happens to each
 * prisoner. Members come in through Initialize or AddCharacter, and both pass them to
 * SubscribeToMember, so the group learns of a jump, a death or a fatal blow through events. The
 * jump and death handlers take the member off the list, and each change of the main character goes
 * through SetMainCharacter, which moves the subscriptions and tells the listeners. Movement runs
 * the other way, from MoveToTargetPosition down to each member.
 */
#include "game/level/characters/BaseCharactersGroup.h"

#include "game/level/characters/BaseCharacter.h"
#include "game/level/characters/CharacterWrapper.h"
#include "game/level/characters/DirectableCharacter.h"
#include "game/level/characters/fights/CharacterFightBehaviour.h"
#include "game/level/characters/fights/FightingBehaviour.h"
#include "game/level/characters/skins/EmojiController.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/feedback/TapticManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/objects/ObjectCreator.h"

namespace game::level {

void BaseCharactersGroup::Initialize(int charactersCount, const std::vector<Transform*>& anchors)
{
    characters_.clear();
    const TemplatePtr prisoner = ContentStorage::Instance().PrefabByType(CommonPrefabType::MoveCharacter);
    for (int i = 0; i < charactersCount; ++i) {
        // With 4 characters and 2 anchors, indices 0 and 1 take the anchors, while 2 and 3 go
        // under the group's own transform.
        Transform* anchor = i < std::ssize(anchors) ? anchors[i] : &GetTransform();
        BaseCharacter* character =
            ObjectCreator::CreateObject<CharacterWrapper>(prisoner, anchor)->CharacterReference();
        character->Initialize();
        characters_.push_back(character);
    }
    // A second pass, so that members are hooked up only once all of them are spawned, initialised
    // and listed.
    for (BaseCharacter* character : characters_)
        SubscribeToMember(*character);
    SetMainCharacter(characters_.empty() ? nullptr : characters_.front().Get());
    // Comes last because the controller is handed the group itself, whose list and main character
    // are settled by now.
    setup_.emojiController->Initialize(*this);
}

void BaseCharactersGroup::Deinitialize()
{
    setup_.emojiController->Deinitialize();
    for (BaseCharacter* character : characters_) {
        character->OnCharacterKilled.UnsubscribeAll(this);
        character->OnJumpingStarted.UnsubscribeAll(this);
        character->OnJumpingFinished.UnsubscribeAll(this);
    }
}

void BaseCharactersGroup::MoveToTargetPosition(std::optional<Vec2> targetPosition)
{
    // Goes before the moves, so a follower has been offered the drop by the time it gets this
    // step's target.
    CallFollowers();
    for (BaseCharacter* character : characters_)
        character->MoveToTargetPosition(targetPosition, false);
}

void BaseCharactersGroup::CallFollowers()
{
    for (BaseCharacter* member : characters_) {
        // For a member of another kind the cast gives null, and it is passed over. A drop is
        // offered to the whole list but its leader, so those listed before him hear of it too.
        auto* leader = dynamic_cast<DirectableCharacter*>(member);
        const auto drop = leader ? leader->TakeDrop() : std::nullopt;
        if (!drop)
            continue;
        for (BaseCharacter* other : characters_)
            if (auto* follower = dynamic_cast<DirectableCharacter*>(other); follower && follower != leader)
                follower->ConsiderFollowing(*drop);
    }
}

void BaseCharactersGroup::StandUp()
{
    for (BaseCharacter* character : characters_)
        character->StandUp(true);
}

void BaseCharactersGroup::AddCharacter(BaseCharacter& character)
{
    Game().Taptic()->Play(TapticType::CharacterAdd);
    characters_.push_back(&character);
    // The newcomer is already on the list, so it cheers along with the rest.
    for (BaseCharacter* member : characters_)
        member->ShowHappiness();
    SubscribeToMember(character);
    OnCharacterAdded.Raise(*this, character);
}

void BaseCharactersGroup::ProcessWorldTouch(Vec3 worldTouchPosition)
{
    if (!isMainCharacterFixed_)
        SetMainCharacter(NearestCharacterToPosition(worldTouchPosition));
}

void BaseCharactersGroup::ProcessFighter(BaseCharacter* fighter, Vec3 fightPosition)
{
    // A fixed main character does not hold this back: within the group, the flag is tested only
    // for touches and finished jumps.
    SetMainCharacter(fighter ? fighter : NearestCharacterToPosition(fightPosition));
}

bool BaseCharactersGroup::Contains(const BaseCharacter& character) const
{
    return std::ranges::any_of(characters_, [&](const BaseCharacter* member) { return member == &character; });
}

void BaseCharactersGroup::SubscribeToMember(BaseCharacter& character)
{
    character.OnJumpingStarted.Subscribe(this, &BaseCharactersGroup::Character_OnJumpingStarted);
    character.OnJumpingFinished.Subscribe(this, &BaseCharactersGroup::Character_OnJumpingFinished);
    character.OnCharacterKilled.Subscribe(this, &BaseCharactersGroup::Character_OnCharacterKilled);
    character.FightBehaviour()->GetFightingBehaviour()->OnFatalDamageApplied.Subscribe(
        this, &BaseCharactersGroup::FightingBehaviour_OnFatalDamageApplied);
    character.SetOffTrigger();
}

void BaseCharactersGroup::RemoveMember(BaseCharacter& character)
{
    // The erasure has to come first: still listed, the member would be at distance 0 from its own
    // position and would be chosen again. The main role moves to the nearest one even if the
    // member leaving did not hold it.
    std::erase(characters_, &character);
    SetMainCharacter(NearestCharacterToPosition(character.Position()));
}

void BaseCharactersGroup::LeaveCharacter(BaseCharacter& character)
{
    RemoveMember(character);
    OnCharacterLeft.Raise(character);
}

BaseCharacter* BaseCharactersGroup::NearestCharacterToPosition(Vec3 position, bool ignoreCurrentCharacter) const
{
    BaseCharacter* nearest = nullptr;
    float nearestDistance = 0;
    for (BaseCharacter* character : characters_) {
        if (ignoreCurrentCharacter && character == mainCharacter_)
            continue;
        // The first candidate is taken whatever its distance, and a later one must be strictly
        // nearer. With distances 3, 2 and 2 the second member wins, so a tie goes to whoever
        // joined earlier. The result is null if the list is empty or holds only the ignored main
        // character.
        if (const float distance = glm::distance(position, character->Position());
            !nearest || distance < nearestDistance) {
            nearest = character;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void BaseCharactersGroup::SetMainCharacter(BaseCharacter* character)
{
    BaseCharacter* previous = mainCharacter_;
    if (character == previous)
        return;
    if (previous) {
        previous->SetIsMainCharacter(false);
        previous->OnRunningStateChanged.UnsubscribeAll(this);
        previous->OnFallingStateChanged.UnsubscribeAll(this);
    }
    // Null asks for a fallback, the member nearest to the group's own position; the role stays
    // empty only if there are no members.
    mainCharacter_ = character ? character : NearestCharacterToPosition(GetTransform().Position());
    if (mainCharacter_) {
        mainCharacter_->OnRunningStateChanged.Subscribe(this,
                                                        &BaseCharactersGroup::MainCharacter_OnRunningStateChanged);
        mainCharacter_->OnFallingStateChanged.Subscribe(this,
                                                        &BaseCharactersGroup::MainCharacter_OnFallingStateChanged);
        mainCharacter_->SetIsMainCharacter(true);
    }
    // Raised after the field is changed, so a listener that asks for MainCharacter() gets the new
    // one.
    OnMainCharacterChanged.Raise(previous, mainCharacter_);
}

void BaseCharactersGroup::MainCharacter_OnRunningStateChanged(BaseCharacter& character)
{
    OnMainCharacterRunningStateChanged.Raise(*this);
    if (character.IsRunning())
        OnMainCharacterStartMoving.Raise(*this);
}

void BaseCharactersGroup::MainCharacter_OnFallingStateChanged(BaseCharacter& character)
{
    OnMainCharacterFallingStateChanged.Raise(*this);
    if (character.IsFalling())
        OnMainCharacterStartFalling.Raise(*this);
}

void BaseCharactersGroup::Character_OnJumpingStarted(BaseCharacter& character)
{
    Game().Taptic()->Play(TapticType::CharacterIntoCar);
    // The jump is reported once per member. OnJumpingFinished stays subscribed, since it must
    // still arrive after the character has left the list.
    character.OnJumpingStarted.UnsubscribeAll(this);
    LeaveCharacter(character);
}

void BaseCharactersGroup::Character_OnJumpingFinished(BaseCharacter& character)
{
    character.OnJumpingFinished.UnsubscribeAll(this);
    if (&character == mainCharacter_ && !isMainCharacterFixed_)
        SetMainCharacter(NearestCharacterToPosition(character.Position(), true));
    // Listeners get the character before it is destroyed; nothing here may use it after the next
    // call.
    OnCharacterFinished.Raise(character);
    character.CustomDestroy();
}

void BaseCharactersGroup::Character_OnCharacterKilled(BaseCharacter& character)
{
    character.OnCharacterKilled.UnsubscribeAll(this);
    RemoveMember(character);
    OnCharacterKilled.Raise(*this);
    // Tested only here, so a last member who leaves by car does not raise it. If one of two drives
    // off and the other then dies, it is raised.
    if (characters_.empty())
        OnAllCharactersKilled.Raise();
}

void BaseCharactersGroup::FightingBehaviour_OnFatalDamageApplied(FightingBehaviour& fighter)
{
    fighter.OnFatalDamageApplied.UnsubscribeAll(this);
    // The fatal blow does not take the fighter off the list, so the search must skip the current
    // main character itself. If that is the only member, the search gives null and the fallback in
    // SetMainCharacter picks it again.
    SetMainCharacter(NearestCharacterToPosition(fighter.GetTransform().Position(), true));
}

} // namespace game::level
