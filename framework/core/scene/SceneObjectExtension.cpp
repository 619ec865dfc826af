/*
 * Applies one change or command to a whole object tree, searching it afresh at each call. Layers
 * and drawing include inactive objects, while the effect functions pass over inactive descendants.
 * A part that is inactive during such a call therefore misses it, and needs another call once it
 * is active.
 */
#include "framework/core/scene/SceneObjectExtension.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"

namespace framework::core {
namespace SceneObjectExtension {

void SetLayerRecursively(SceneObject* go, int newLayer)
{
    if (!go)
        return;
    go->SetLayer(newLayer);
    for (const Transform* child : go->GetTransform().Children())
        SetLayerRecursively(&child->GetObject(), newLayer);
}

void SetSortingLayerRecursively(SceneObject* go, int newLayer, std::optional<int> newOrder)
{
    if (!go)
        return;
    for (Drawable* drawable : go->GetAllInChildren<Drawable>(Search::IncludeInactive)) {
        // Without a new order the drawables keep their own, and so stay sorted among themselves
        // inside the new layer.
        drawable->SetSortingLayer(newLayer);
        if (newOrder)
            drawable->SetSortingOrder(*newOrder);
    }
}

void Render(const SceneObject& go, Vec3 position, Quat rotation, Vec3 scale)
{
    // Moves the parts by as much as the root would move: with the root at x 2 and a position of x
    // 10 the shift is 8, so a part at x 3 is drawn at 11. The objects themselves stay where they
    // are.
    const Vec3 shift = position - go.GetTransform().Position();
    for (const MeshRenderer* renderer : go.GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        // A renderer that lacks its mesh or material is passed over, and the rest of the tree is
        // still drawn.
        if (!renderer->SharedMesh() || !renderer->SharedMaterial())
            continue;
        const Transform& part = renderer->GetTransform();
        Graphics::DrawMesh(renderer->SharedMesh(), renderer->SharedMaterial(),
                           Trs(part.Position() + shift, rotation * part.Rotation(), part.LossyScale() * scale));
    }
}

} // namespace SceneObjectExtension

namespace SceneObjectAnimationExtension {

void PlayFX(const SceneObject& go)
{
    for (ParticleSystem* particles : go.GetAllInChildren<ParticleSystem>())
        particles->Play();
    for (ClipPlayer* animation : go.GetAllInChildren<ClipPlayer>())
        animation->Play();
}

void StopFX(const SceneObject& go, bool cleanup)
{
    for (ParticleSystem* particles : go.GetAllInChildren<ParticleSystem>()) {
        particles->Stop();
        if (cleanup)
            particles->Clear();
    }
    for (ClipPlayer* animation : go.GetAllInChildren<ClipPlayer>())
        animation->Stop();
}

void ResetFX(const SceneObject& go)
{
    for (ParticleSystem* particles : go.GetAllInChildren<ParticleSystem>()) {
        // Cleared before the restart, so that no particles of the earlier run are mixed into the
        // new one.
        particles->Clear();
        particles->Play();
    }
    for (ClipPlayer* animation : go.GetAllInChildren<ClipPlayer>()) {
        animation->Stop();
        animation->Rewind();
    }
}

void ResetAnimationToStart(const SceneObject& go)
{
    for (ClipPlayer* animation : go.GetAllInChildren<ClipPlayer>()) {
        // The order matters: the clip is started so that there is something to sample, rewound to
        // its start, sampled to write that pose into the objects, and stopped before a frame can
        // advance it.
        animation->Play();
        animation->Rewind();
        animation->Sample();
        animation->Stop();
    }
}

void SpeedFX(const SceneObject& go, float speed)
{
    // Clips and particles get the same factor, so that they keep step with each other.
    for (ClipPlayer* animation : go.GetAllInChildren<ClipPlayer>())
        animation->SetSpeed(speed);
    for (ParticleSystem* particles : go.GetAllInChildren<ParticleSystem>())
        particles->SetSimulationSpeed(speed);
}

} // namespace SceneObjectAnimationExtension
} // namespace framework::core
