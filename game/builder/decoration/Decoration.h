#pragma once

#include "game/builder/scene/BouncingModel.h"
#include "platform/scene/Transform.h"

namespace game::builder {

/// One piece of one stage of a decoration. It grows in with a puff of dust.
class DecorationModel final : public BouncingModel {
public:
    struct Setup {
        Ref<Animator> animator;
    };

    explicit DecorationModel(Setup setup) : BouncingModel(setup.animator) {}

    void Show(bool forced) override;
    void PlayShowEffect();
};

/// What one upgrade adds to a decoration.
class DecorationStage final : public Component {
public:
    struct Setup {
        std::vector<Ref<DecorationModel>> models;
    };

    explicit DecorationStage(Setup setup) : setup_(std::move(setup)) {}

    void Show(bool forced);
    void Hide();

private:
    Setup setup_;
};

/// A decoration in the scene, which shows all its stages up to the one reached.
class Decoration final : public Component {
public:
    struct Setup {
        /// The first is there before any upgrade, so there is one more than there are upgrades.
        std::vector<Ref<DecorationStage>> stages;
    };

    explicit Decoration(Setup setup) : setup_(std::move(setup)) {}

    Vec3 CameraTargetPosition() const { return GetTransform().Position(); }

    void Initialize(int unlockedStagesCount);
    /// Grows the next stage; false when there is none.
    bool TryUpgrade();

private:
    Setup setup_;
    int currentStageIndex_ = 0;
};

} // namespace game::builder
