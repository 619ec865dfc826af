/*
 * Breaks an obstacle once: its collision goes, its intact look is hidden, and the pieces are
 * thrown, left lying, shrunk and returned to the pool together with the obstacle itself. The
 * removal runs as a tween sequence under an id that all obstacles share, so a new break finishes
 * the removal of older debris.
 */
#include "game/level/objects/obstacles/BaseObstacle.h"

#include "game/level/objects/SceneObjectTyper.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/objects/PoolableObjectHelper.h"
#include "game/shell/tuning/GameConfig.h"
#include "platform/physics2d/Body2D.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics3d/Body3D.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace game::level {
namespace {

// Multiplies the blast radius, so a radius of 1 pushes pieces up to 2.5 away.
constexpr float kDebrisReach = 2.5f;

} // namespace

void BaseObstacle::Kill(Vec3 position, float radius, const Callback<>& callback)
{
    if (isKilled_ || SceneObjectTyper::Is(*this, SceneObjectType::LevelBorder))
        return;
    // Set before the callback and the event, so that a Kill made from either of them returns at
    // once.
    isKilled_ = true;
    RemoveCollision();
    for (Renderer* renderer : setup_.renderers)
        if (renderer)
            renderer->SetEnabled(false);
    ThrowPieces(position, radius);
    Game().Sounds()->Play(SoundsKeys::Wall_destroy);
    callback();
    OnKilled.Raise(*this);
    RemovePieces();
}

// Completing the sequence runs its closing step, which gives back the pieces still listed.
void BaseObstacle::OnDestroy()
{
    // Not by the shared id: the sequences of other obstacles have it too.
    piecesRemoval_.Complete();
}

// The colour goes to the shared material, so other objects drawn with that material change too.
void BaseObstacle::TintSharedMaterials(const std::vector<Ref<Renderer>>& renderers, Color color)
{
    for (Renderer* renderer : renderers)
        if (renderer)
            renderer->SharedMaterial()->SetColor(Material::kMainColor, color);
}

void BaseObstacle::RemoveCollision()
{
    if (auto* collider = GetObject().Get<Collider2D>())
        collider->DestroyImmediate();
    if (auto* body = GetObject().Get<Body2D>())
        body->DestroyImmediate();
    // Switched off before the pieces fly, as it would stop them. It is only disabled, while the 2D
    // collider and body are destroyed.
    if (auto* collider = setup_.collider3D ? setup_.collider3D->GetObject().Get<Collider3D>() : nullptr)
        collider->SetEnabled(false);
}

void BaseObstacle::ThrowPieces(Vec3 position, float radius)
{
    // Without pieces the list stays empty, and RemovePieces then just waits and returns the
    // obstacle.
    if (!setup_.fractureAnchor)
        return;
    setup_.fractureAnchor->GetObject().SetActive(true);
    for (Transform* piece : setup_.fractureAnchor->Children()) {
        if (auto* body = piece->GetObject().Get<Body3D>()) {
            // Keeps the debris in the plane of play.
            body->SetDepthFrozen(true);
            body->AddExplosionForce(GameConfig::Instance().ExplosionForce(), position, kDebrisReach * radius);
        }
        fracturedObjects_.emplace_back(piece);
    }
}

// The older sequence must be completed before the new one takes the shared id, or this obstacle's
// own removal would be finished on the spot.
void BaseObstacle::RemovePieces()
{
    // Older debris makes way at once.
    Tweens::Complete(&PiecesDestroyingTweenId);

    const Sequence removal = Tweens::Sequence(this);
    // The pieces shrink side by side. With the default 1.5 seconds of rest and 0.5 of shrinking,
    // they are gone 2 seconds after the break.
    for (const Ref<Transform>& piece : fracturedObjects_)
        removal.Join(Tweens::Scale(this, *piece, 0, setup_.piecesScaleDownDuration)
                         .Eased(Ease::InCubic)
                         .OnComplete([this, piece] { RestorePiece(piece); }));
    piecesRemoval_ = removal.Delayed(setup_.freeTimeForPieces).WithId(&PiecesDestroyingTweenId).OnComplete([this] {
        // Ends because RestorePiece takes the front entry out of the list on each pass.
        while (!fracturedObjects_.empty())
            RestorePiece(fracturedObjects_.front());
        PoolableObjectHelper::Restore(GetObject());
    });
}

void BaseObstacle::RestorePiece(Transform* piece)
{
    // Erased ahead of the null check, so that an empty reference leaves the list too and cannot
    // stall the loop that drains it.
    std::erase_if(fracturedObjects_, [piece](const Transform* listed) { return listed == piece; });
    if (piece)
        PoolableObjectHelper::Restore(piece->GetObject());
}

} // namespace game::level
