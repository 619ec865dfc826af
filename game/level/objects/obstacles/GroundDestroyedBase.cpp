#include "game/level/objects/obstacles/GroundDestroyedBase.h"

#include "game/level/LevelManager.h"
#include "game/level/objects/SceneObjectTyper.h"
#include "game/shell/managers/IGameManager.h"
#include "platform/physics2d/Physics2D.h"

namespace game::level {
namespace {

constexpr float kSupportDepth = 3;
constexpr float kCollapseRadius = 1;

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
    if (!isPlayed_ || IsKilled())
        return;
    for (const Transform* character : charactersTransforms_) {
        if (character && !Physics2D::Raycast(character->Position(), -kUp, kSupportDepth, {setup_.mask})) {
            Kill(character->Position(), kCollapseRadius, [] { OnGroundDestroyed.Raise(); });
            return;
        }
    }
}

void GroundDestroyedBase::ApplyColorScheme(const CustomColorScheme& colorScheme)
{
    for (Renderer* renderer : Renderers())
        renderer->SetMaterial(colorScheme.prisonMaterial);
    TintSharedMaterials(Renderers(), colorScheme.prisonColor);
    TintSharedMaterials(setup_.piecesRenderers, colorScheme.staticObstaclesColor);
}

} // namespace game::level
