#pragma once

#include "game/level/characters/skins/CharacterSkinChanger.h"
#include "platform/core/Enum.h"
#include "platform/math/Math.h"

namespace platform {
class Animator;
}

namespace game::builder {

/// A point of the paths that workers wander along. One without next points ends a walk.
class CharacterRoutePoint final : public Component {
public:
    const std::vector<Ref<CharacterRoutePoint>>& NextPoints() const { return nextPoints_; }
    void AddNextPoint(CharacterRoutePoint& point) { nextPoints_.push_back(&point); }

private:
    std::vector<Ref<CharacterRoutePoint>> nextPoints_;
};

NAMED_ENUM(RunType, None, SlowRun, Goofy, Sad, Drunk, Injured, Waving);
NAMED_ENUM(DanceType, None, Cheer, Gangnam, Run, Shuffle, Silly_00, Silly_01);

/// Gives a worker a random way to run and a random dance.
class CharacterAnimationController final : public Component {
public:
    struct Setup {
        Ref<Animator> animator;
    };

    explicit CharacterAnimationController(Setup setup) : setup_(std::move(setup)) {}

    void Dance();

private:
    void OnCreate() override;

    Setup setup_;
};

/// A worker, who wanders from point to point until a building is bought and dances from then on.
class Character final : public Component {
public:
    /// The share of the remaining turn that it makes in each frame.
    static constexpr float RotationLerpFactor = 0.2f;

    struct Setup {
        float speed = 1;
        /// For the way from the car to the entrance.
        float speedBoostFactor = 1;
        Ref<CharacterAnimationController> animationController;
        Ref<level::CharacterSkinChanger> skinChanger;
    };

    explicit Character(Setup setup) : setup_(std::move(setup)) {}

    level::CharacterSkinChanger& SkinChanger() const { return *setup_.skinChanger; }

    void MoveToPoint(Vec3 targetPoint, bool shouldBoost, Callback<> finishCallback);
    /// And on from there, at random.
    void MoveToRoutePoint(CharacterRoutePoint& point, bool shouldBoost);

private:
    void OnCreate() override { SkinChanger().Initialize(); }
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override { SkinChanger().Deinitialize(); }

    void OnRoutePointReached();
    void BuilderManager_OnBuildingUnlocked();

    Setup setup_;
    Ref<CharacterRoutePoint> currentPoint_;
};

} // namespace game::builder
