#pragma once

#include "game/shell/feedback/SoundHandle.h"
#include "game/shell/loop/Updater.h"
#include "platform/physics2d/Physics2D.h"

namespace game::level {

/// Blows prisoners, explosives and treasures upward, unless something else with a tag lies between them and its base.
class Fan final : public Component, public shell::IFixedUpdatable {
public:
    struct Setup {
        Ref<Collider2D> fanBaseCollider;
        /// The wind reaches half the sum of this box's height and vertical offset.
        Ref<BoxCollider2D> attachedCollider;
        ContactFilter2D filter;
        float force = 0;
    };

    explicit Fan(Setup setup) : setup_(std::move(setup)) {}

    void CustomFixedUpdate(float fixedDeltaTime) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void TriggerStay(const Transform& transform);
    bool IsInOpenWind(Vec2 point);

    Setup setup_;
    shell::SoundHandle fanLoopSoundWrapper_;
    std::vector<Hit2D> windHits_;
    std::vector<Hit2D> rayHits_;
};

} // namespace game::level
