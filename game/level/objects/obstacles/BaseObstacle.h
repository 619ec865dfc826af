#pragma once

#include "game/level/dressing/SchemeDressed.h"
#include "platform/core/Event.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"

namespace game::level {

/// Something solid that can be broken into the pieces it carries hidden. It takes its colours from the level's palette.
class BaseObstacle : public SchemeDressed {
public:
    struct Setup {
        /// The intact look.
        std::vector<Ref<Renderer>> renderers;
        /// The object whose 3D collider stops debris until this obstacle breaks.
        Ref<Transform> collider3D;
        /// The inactive parent of the pieces.
        Ref<Transform> fractureAnchor;
        float freeTimeForPieces = 1.5f;
        float piecesScaleDownDuration = 0.5f;
    };

    static inline Event<BaseObstacle&> OnKilled;

    const std::vector<Ref<Renderer>>& Renderers() const { return setup_.renderers; }
    Transform* FractureAnchor() const { return setup_.fractureAnchor; }
    bool IsKilled() const { return isKilled_; }

    /// Throws the pieces away from `position` and gives the object back once they have shrunk. The pieces of an
    /// obstacle killed in an earlier frame vanish at once. A level's border cannot be killed.
    void Kill(Vec3 position, float radius, const Callback<>& callback = {});

protected:
    explicit BaseObstacle(Setup setup) : setup_(std::move(setup)) {}

    void OnDestroy() override;

    void SetRenderers(std::vector<Ref<Renderer>> renderers) { setup_.renderers = std::move(renderers); }
    static void TintSharedMaterials(const std::vector<Ref<Renderer>>& renderers, Color color);

private:
    static inline const TweenId PiecesDestroyingTweenId;

    void RemoveCollision();
    void ThrowPieces(Vec3 position, float radius);
    void RemovePieces();
    void RestorePiece(Transform* piece);

    Setup setup_;
    std::vector<Ref<Transform>> fracturedObjects_;
    Tween piecesRemoval_;
    bool isKilled_ = false;
};

} // namespace game::level
