#pragma once

#include "content/Vocabulary.h"
#include "game/level/camera/CameraShaker.h"
#include "game/level/camera/FightCloseUpController.h"
#include "game/level/camera/FingerHoldController.h"
#include "game/level/camera/InitialCloseUpController.h"
#include "game/level/camera/VirtualCamera.h"

namespace platform {
class Camera;
}

namespace content {

/// A prisoner's shot with its add-ons.
struct PrisonerRig {
    level::VirtualCamera& camera;
    level::CameraShaker& shaker;
    level::InitialCloseUpController& initialCloseUp;
    level::FightCloseUpController& fightCloseUp;
};

/// A new child of `parent` that follows the feet at `target` and shows mostly what lies below them.
PrisonerRig BuildPrisonerRig(SceneObject& parent, Transform& target);

/// A new child of `parent` that frames `target` as the prisoners' shot would, within the bounds of its level.
/// `zoom` above 1 comes closer; `screenY` is where the target shows, from 0 at the bottom to 1 at the top.
level::VirtualCamera& BuildFixedRig(SceneObject& parent, Transform& target, float zoom = 1, float screenY = 0.68f);

/// The shot of the cell that the camera holds for the moment before the prisoners exist.
void BuildOpeningRig(SceneObject& parent, Transform& firstPrisoner);

/// The level's real camera, which follows whichever rig the game makes current.
Camera& BuildLevelCamera(SceneObject& object);

} // namespace content
