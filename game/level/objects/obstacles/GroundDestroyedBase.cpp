#include "game/level/objects/obstacles/GroundDestroyedBase.h"

#include "game/level/LevelManager.h"
#include "game/level/objects/SceneObjectTyper.h"
#include "game/level/objects/explosives/CutGround.h"
#include "game/shell/managers/IGameManager.h"
#include "platform/core/Time.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"

namespace game::level {
namespace {

constexpr float kSupportDepth = 3;
constexpr float kCollapseRadius = 1;
/// A prisoner who stood on the floor when it gave way has dropped through it by then, unless something holds him up.
constexpr float kDropTime = 0.5f;
/// How far under the floor's underside he has dropped by then at least, unless he stands over the mouth of the hole
/// or wedged in it: a tunnel's floor lies 1.6 under the stroke, and a stroke that breaks the floor passes under it.
constexpr float kDropped = 1.2f;
/// What the floor digs away under one who stands where he landed: a hole of 0.7 times this, 2.2 wide, wider than his
/// knees.
constexpr float kOpeningRadius = 1.6f;

} // namespace

void GroundDestroyedBase::ProcessCollisionEnter2D(CollisionReporter&, const Collision2D& collisionInfo)
{
    Transform* character = &collisionInfo.other.GetTransform();
    if (SceneObjectTyper::Is(*character, SceneObjectType::Character) &&
        std::ranges::find(charactersTransforms_, character, &Ref<Transform>::Get) == charactersTransforms_.end())
        charactersTransforms_.emplace_back(character);
}

void GroundDestroyedBase::OnEnable()
{
    BaseObstacle::OnEnable();
    Game().Level()->OnLevelPlayed.Subscribe(this, &GroundDestroyedBase::LevelManager_OnLevelPlayed);
}

void GroundDestroyedBase::OnDisable()
{
    BaseObstacle::OnDisable();
    if (LevelManager* levels = Game().Level())
        levels->OnLevelPlayed.UnsubscribeAll(this);
}

void GroundDestroyedBase::OnUpdate()
{
    if (IsKilled()) {
        if (dropper_ && Time::GameTime() >= dropCheckTime_)
            OpenWayDown();
        return;
    }
    if (!isPlayed_)
        return;
    for (const Transform* character : charactersTransforms_) {
        if (character && !Physics2D::Raycast(character->Position(), -kUp, kSupportDepth, {setup_.mask})) {
            WatchDrop(*character);
            Kill(character->Position(), kCollapseRadius, [] { OnGroundDestroyed.Raise(); });
            return;
        }
    }
}

void GroundDestroyedBase::WatchDrop(const Transform& character)
{
    const auto* floor = GetObject().Get<Collider2D>();
    if (!floor)
        return;
    const Rect bounds = floor->WorldBounds();
    const Vec2 feet = character.Position();
    if (feet.x <= bounds.Min().x || feet.x >= bounds.Max().x || feet.y < bounds.Max().y - 0.3f)
        return;
    dropper_ = &character;
    underside_ = bounds.Min().y;
    dropCheckTime_ = Time::GameTime() + kDropTime;
}

void GroundDestroyedBase::OpenWayDown()
{
    // The way down is open where the ray passed, but a tunnel dug a little low leaves the ground over its mouth open
    // by less than a body is wide, and the prisoner would stand wedged in the gap, or on its rim, for good.
    const Vec2 feet = dropper_->Position();
    dropper_ = nullptr;
    // One who landed on rock or on a plate under the floor stands where the level means him to.
    const bool isOnSolid =
        Physics2D::Raycast(feet + Vec2(0, 0.1f), -kUp, 0.3f, ContactFilter2D::Solids(Layers::Mask(Layers::kObstacle)))
            .has_value();
    if (feet.y > underside_ - kDropped && !isOnSolid)
        CutGround({feet.x, underside_, 0}, kOpeningRadius);
}

void GroundDestroyedBase::ApplyColorScheme(const CustomColorScheme& colorScheme)
{
    for (Renderer* renderer : Renderers())
        renderer->SetMaterial(colorScheme.prisonMaterial);
    TintSharedMaterials(Renderers(), colorScheme.prisonColor);
    TintSharedMaterials(setup_.piecesRenderers, colorScheme.staticObstaclesColor);
}

} // namespace game::level
