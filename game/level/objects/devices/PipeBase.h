#pragma once

#include "game/level/objects/CollisionReporter.h"
#include "platform/core/Enum.h"
#include "platform/core/Event.h"

namespace game::ui {
class VfxHandler;
}

namespace game::level {

class BaseCharacter;
class VirtualCamera;

NAMED_ENUM(TubeType, Inside = 0, Outside = 1);

/// Swallows the prisoners who enter its trigger and lets them out at its paired pipe.
class PipeBase final : public Component, public ITriggerEnterReceiver {
public:
    struct Setup {
        /// Where in the mouth a prisoner is pulled to.
        Ref<Transform> anchor;
        Ref<PipeBase> exitPoint;
        float movingTime = 0.4f;
        Ref<Transform> vfxAnchor;
        TubeType type = TubeType::Inside;
        /// Optional: the shot shown while the first prisoner travels.
        Ref<VirtualCamera> virtualCamera;
    };

    /// True as the first prisoner enters a pipe, false when that trip ends.
    static inline Event<PipeBase&, bool> OnFirstCharacterTeleporting;

    explicit PipeBase(Setup setup) : setup_(std::move(setup)) {}

    VirtualCamera* GetVirtualCamera() const { return setup_.virtualCamera; }
    Transform* VfxAnchor() const { return setup_.vfxAnchor; }

    void ProcessTriggerEnter2D(CollisionReporter& reporter, Collider2D& collider) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Pull(Collider2D& collider, BaseCharacter& character);
    void Squeeze(Transform& traveller, bool isFirst);

    Setup setup_;
    Ref<ui::VfxHandler> idleVfx_;
    Ref<ui::VfxHandler> insideInteractionVfx_;
    Ref<ui::VfxHandler> ousideInteractionVfx_;
    bool firstCharacter_ = true;
};

} // namespace game::level
