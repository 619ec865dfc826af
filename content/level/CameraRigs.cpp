#include "content/level/CameraRigs.h"

#include "content/level/WorldScale.h"
#include "content/ui/kit/Theme.h"
#include "platform/audio/AudioListener.h"
#include "platform/camera/CameraConfiner.h"
#include "platform/camera/CameraDirector.h"
#include "platform/camera/CameraRig.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Interface.h"

namespace content {
namespace {

constexpr float kFieldOfView = 30;
constexpr float kOpeningFieldOfView = 28;
/// Above every rig that waits for its turn, and below the one that the game makes current.
constexpr int kOpeningPriority = 1;
/// The camera looks straight at the ground from the height of the screen's top edge. So it sees the floors of the
/// tunnels, while the face stays square to the screen and under the finger.
constexpr Vec2 kLensShift{0, -0.5f};
constexpr float kPrisonerScreenY = 0.72f;

/// A taller screen sees more of the level, never less of its width: the framing holds for 9:16, and the rig stands
/// back on anything narrower, also when the window changes in the middle of a level.
RigFraming Framing(const Transform& target, float zoom, float screenY)
{
    const float height = world::kViewHeight / zoom;
    return {.distance = height / 2 / std::tan(kFieldOfView / 2 * kDegToRad),
            .offset = {0, height * (1 - screenY), world::kFaceZ - target.Position().z},
            .narrowestAspect = world::kViewWidth / world::kViewHeight};
}

/// The view stays still while the prisoner walks, digs and drops about, so that the ground stays where the finger
/// is; it moves when the prisoner nears an edge, and then softly.
RigFraming PrisonerFraming(const Transform& target)
{
    RigFraming framing = Framing(target, 1, kPrisonerScreenY);
    framing.offset.z = world::kFaceZ - world::kActorZ;
    // Ahead by as much as it trails a walking prisoner.
    framing.offset.x = 2;
    framing.lag = {0.3f, 0.4f, 0};
    framing.deadZone = Rect::FromMinMax({-0.2f, -0.12f}, {0.2f, 0.08f});
    // Never so low that the way on is out of sight, nor up under the buttons.
    framing.hardLimits = Rect::FromMinMax({-0.4f, -0.3f}, {0.4f, 0.14f});
    // The car and the stars over it show whole above the banner, or not at all. The level reaches as far under the
    // road as the view needs for that, and the banner is as tall as it is wide a share of the view.
    constexpr float kStarsHeight = 4.4f;
    // The car's roof stands this high over the road, and its far side this far behind the face. The view looks down
    // on the car from the height of the screen's top edge, so that far side shows higher than the roof, by as much
    // as the view widens over that depth.
    constexpr float kCarHeight = 3.6f;
    constexpr float kCarDepth = 2.8f;
    const float carShown = kCarHeight + kCarDepth * 2 * std::tan(kFieldOfView / 2 * kDegToRad);
    const float carAndStarsHeight = std::max(kStarsHeight, carShown);
    // The road's edge shows too, a little under the wheels.
    constexpr float kRoadShown = 0.7f;
    constexpr float kBannerHeight = kit::kBannerClearance / Interface::kDesignSize.x * world::kViewWidth;
    framing.wholeOrNoneBand =
        Vec2(world::kBelowRoad - kBannerHeight - kRoadShown, world::kBelowRoad + carAndStarsHeight);
    return framing;
}

/// While a finger is down, the view follows the prisoner only when his feet near the edge of the screen: at the bottom,
/// the top of the banner. He stands nearer to the camera than the ground, so he shows a little lower than his framing.
constexpr float kHeldLowest = kit::kBannerClearance / Interface::kDesignSize.y + 0.02f;

/// The part of the view between two points, given in shares of its width and height, as the prisoner framing's dead
/// zones and limits give it: shares from where it puts the feet.
Rect Shares(const RigFraming& framing, Vec2 from, Vec2 to)
{
    const Vec2 feet(0.5f - framing.offset.x / world::kViewWidth, kPrisonerScreenY);
    return Rect::FromMinMax(from - feet, to - feet);
}

CameraRig& AddRig(SceneObject& object, Transform& target, const RigFraming& framing, int priority,
                  bool takesOverView = false)
{
    object.Add<CameraConfiner>();
    return object.Add<CameraRig>({.priority = priority,
                                  .target = &target,
                                  .framing = framing,
                                  .fieldOfView = kFieldOfView,
                                  .lensShift = kLensShift,
                                  .takesOverView = takesOverView});
}

} // namespace

PrisonerRig BuildPrisonerRig(SceneObject& parent, Transform& target)
{
    const RigFraming framing = PrisonerFraming(target);
    SceneObject& object = parent.AddChild("Camera");
    // When the finger passes from one prisoner to another, the next one's rig goes on from the view as it is, so that
    // the ground stays under the finger unless he is out of the dead zone.
    CameraRig& rig = AddRig(object, target, framing, 0, true);
    auto& shaker = object.Add<level::CameraShaker>({.duration = 0.7f, .amplitude = 0.35f, .frequency = 9});
    auto& initialCloseUp =
        object.Add<level::InitialCloseUpController>({.targetFov = kOpeningFieldOfView, .duration = 0.9f});
    auto& fightCloseUp =
        object.Add<level::FightCloseUpController>({.targetCameraDistance = framing.distance * 0.68f, .duration = 0.6f});
    auto& hold = object.Add<level::FingerHoldController>(
        {.heldDeadZone = Shares(framing, {0.06f, kHeldLowest + 0.02f}, {0.94f, kPrisonerScreenY + 0.12f}),
         .heldHardLimits = Shares(framing, {0.04f, kHeldLowest}, {0.96f, kPrisonerScreenY + 0.14f})});
    auto& camera = object.Add<level::VirtualCamera>(
        {.camera = &rig, .destroyDelay = 2, .cameraComponents = {&hold, &shaker, &initialCloseUp, &fightCloseUp}});
    return {camera, shaker, initialCloseUp, fightCloseUp};
}

level::VirtualCamera& BuildFixedRig(SceneObject& parent, Transform& target, float zoom, float screenY)
{
    SceneObject& object = parent.AddChild("Camera");
    return object.Add<level::VirtualCamera>({.camera = &AddRig(object, target, Framing(target, zoom, screenY), -1)});
}

void BuildOpeningRig(SceneObject& parent, Transform& firstPrisoner)
{
    SceneObject& object = parent.AddChild("Camera");
    CameraRig& rig = AddRig(object, firstPrisoner, PrisonerFraming(firstPrisoner), kOpeningPriority);
    rig.SetFieldOfView(kOpeningFieldOfView);
    object.Add<level::VirtualCamera>({.camera = &rig});
}

Camera& BuildLevelCamera(SceneObject& object)
{
    // When the last prisoner is lost, the view stays on what happened.
    object.Add<CameraDirector>({.blendSeconds = 0.7f, .takeoverPriority = kOpeningPriority + 1});
    object.Add<AudioListener>();
    return object.Add<Camera>({.clear = CameraClear::DepthOnly,
                               .cullingMask = ~Layers::Mask(Layers::kUi, Layers::kSecondaryScene, Layers::kPreview),
                               .fieldOfView = kFieldOfView,
                               .nearClip = 10,
                               .farClip = 200});
}

} // namespace content
