#pragma once

#include "game/builder/BuilderTypes.h"
#include "game/builder/decoration/CameraStartAnimation.h"
#include "game/builder/decoration/LocationsBounds.h"
#include "game/builder/scene/CameraController.h"
#include "platform/core/Event.h"
#include "platform/tween/Tween.h"

#include <set>

namespace game::level {
struct TouchInfo;
}

namespace game::builder {

class Decoration;

/// Pans over the locations under the player's finger, and turns to a decoration when it is upgraded.
class DecoratorCameraController final : public CameraController {
public:
    struct Setup {
        CameraController::Setup camera;
        float raycastHitMaxDistance = 0;
        /// The ground that a finger takes hold of.
        LayerMask raycastHitMask = 0;
        /// What the rig follows.
        Ref<Transform> cameraTarget;
        Ref<LocationsBounds> bounds;
        Ref<CameraRig> virtualCamera;
        Ref<CameraStartAnimation> startAnimation;
        /// How long a look at a decoration lasts.
        float unlockTouchesBlockingDelay = 0;
    };

    /// At the end of a look, with the decoration's place on the screen in pixels.
    static inline Event<DecorationType, Vec2> OnLookedAtDecoration;

    explicit DecoratorCameraController(Setup setup) : CameraController(setup.camera), setup_(std::move(setup)) {}

    void Initialize() override;
    void Dispose() override;

    /// Not during the opening zoom, nor during a look.
    bool IsTouchesAllowed() const { return isTouchesAllowed_; }

    /// Unless `forcedValidation`, the position first slides along the line of sight onto the ground.
    void LookAtPosition(Vec3 targetPosition, bool forcedValidation);
    /// Takes the place of a look that has not ended, which then never reports.
    void LookAtDecoration(const Decoration& decoration, DecorationType decorationType);

private:
    void SetIsTouchesAllowed(bool isAllowed);
    Vec3 GetValidPositionForCameraTarget(Vec3 notValidatedPosition, bool forced) const;
    std::optional<Vec3> GetTouchWorldPosition(Vec2 screenSpacePosition) const;
    std::optional<Vec3> HitBuilderSurface(const Ray& ray) const;

    void TouchManager_OnTouchBegan(int fingerId, const level::TouchInfo& touch);
    void TouchManager_OnTouchMove(int fingerId, const level::TouchInfo& touch);
    void TouchManager_OnTouchEnded(int fingerId, const level::TouchInfo& touch);

    Setup setup_;
    TweenId lookAtDecorationBlockingTweenId_;
    bool isTouchesAllowed_ = false;
    /// Shared by all fingers.
    Vec2 lastTouchPosition_{0};
    /// The fingers that have been seen since touches were last allowed.
    std::set<int> knownFingers_;
};

} // namespace game::builder
