/*
 * After a short delay, polls a circle on each fixed step and hands a lone character to the level's
 * group once a member's collider lies inside. Initialize schedules the registration with the
 * Updater. A successful join ends in Kill, which withdraws both the timer and the registration
 * before the object goes.
 */
#include "game/level/characters/checkers/JoinGroupChecker.h"

#include "game/level/LevelBase.h"
#include "game/level/LevelManager.h"
#include "game/level/characters/BaseCharacter.h"
#include "game/level/characters/BaseCharactersGroup.h"
#include "game/shell/managers/IGameManager.h"
#include "platform/tween/Tweens.h"

namespace game::level {
namespace {

/// Real seconds in which the level finishes setting up its group.
constexpr float kWatchDelay = 0.1f;

} // namespace

void JoinGroupChecker::Initialize(BaseCharacter& character)
{
    associatedCharacter_ = &character;
    GetObject().SetLayer(Layers::kDefault);
    // A character already with others needs no watcher, so the object goes before a timer starts.
    if (!character.IsAlone())
        return Kill();
    // Leaves a single pending timer when Initialize runs twice.
    Tweens::Kill(this);
    Tweens::After(this, kWatchDelay, [this] { Updater::Instance().Register(this); });
}

void JoinGroupChecker::Deinitialize()
{
    Tweens::Kill(this);
    Updater::Instance().Unregister(this);
}

void JoinGroupChecker::Kill()
{
    Deinitialize();
    GetObject().Destroy();
}

void JoinGroupChecker::CustomFixedUpdate(float)
{
    BaseCharacter& character = *associatedCharacter_;
    if (!character.IsAlone() || character.IsDead())
        return;
    const LevelBase* level = Game().Level()->CurrentLevel();
    BaseCharactersGroup* group = level ? level->CharactersGroup() : nullptr;
    if (!group || group->Contains(character) || !IsMemberNear(*group))
        return;

    group->AddCharacter(character);
    character.MainBody()->GetTransform().SetParent(&group->GetTransform());
    character.StandUp(false);
    // Comes last because it destroys the checker's own object.
    Kill();
}

bool JoinGroupChecker::IsMemberNear(const BaseCharactersGroup& group)
{
    Physics2D::OverlapCircle(GetTransform().Position(), setup_.radius, {setup_.layerMask}, colliders_);
    // A lone character nearby does not count, so two sitting ones cannot bring each other in.
    return std::ranges::any_of(colliders_, [&](const Collider2D* collider) {
        const BaseCharacter* other = CollisionReporter::TargetOf<BaseCharacter>(*collider);
        return other && !other->IsAlone() && group.Contains(*other);
    });
}

} // namespace game::level
