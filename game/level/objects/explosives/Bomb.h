#pragma once

#include "game/level/objects/explosives/DetonatingObject.h"
#include "game/level/objects/explosives/IPickableObject.h"
#include "game/shell/feedback/SoundHandle.h"
#include "platform/render/Renderer.h"

namespace game::ui {
class VfxHandler;
}

namespace game::level {

/// Reddens, sparks and hisses while its fuse burns. A prisoner who touches it carries it along.
class Bomb final : public DetonatingObject, public IPickableObject {
public:
    struct Setup {
        DetonatingObject::Setup detonation;
        /// The part that turns red.
        Ref<Renderer> mr;
        Ref<Transform> explosionRoot;
        Ref<Transform> sparksRoot;
    };

    explicit Bomb(Setup setup) : DetonatingObject(setup.detonation), setup_(std::move(setup)) {}

    void BombActivate() override;
    void BombDetonate() override;
    void MakeDependent(Transform& ownerTransform, Collider2D* ownerCollider) override;
    /// The prisoner deals with the contact, by picking the bomb up.
    void ProcessCollisionEnter2D(CollisionReporter& reporter, const Collision2D& collision) override {}

private:
    void OnDestroy() override;
    void StopFuseSound();

    Setup setup_;
    Ref<ui::VfxHandler> sparksEffect_;
    shell::SoundHandle bombFuzeAudioSourceWrapper_;
};

} // namespace game::level
