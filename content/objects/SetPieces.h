#pragma once

#include "content/Vocabulary.h"

namespace game::level {
class GroundDestroyedBase;
class InGameCar;
} // namespace game::level

namespace content {

/// A new child of `parent`, whose origin is on the road under the car's centre. It takes in prisoners who come within
/// 3.5 units on either side.
level::InGameCar& BuildEscapeCar(SceneObject& parent);

/// A new child of `parent` with its origin at the middle of its top. Only diggable ground holds it up.
level::GroundDestroyedBase& BuildCollapsingFloor(SceneObject& parent, Vec2 size);

} // namespace content
