#pragma once

#include "content/Vocabulary.h"
#include "platform/model/Model.h"

// The sets of the result scenes. The dancers stand around the origin, and the camera looks at them along +z.
namespace content::sets {

inline constexpr float kRoadZ = 5.6f;
inline constexpr float kWallZ = 15;

/// The meadow, the tunnel's mouth, bushes and road markings, in colours of their own.
Model Roadside();
/// White, for the location's road material.
Model Road();
/// The wall and its towers, white, for the location's masonry.
Model PrisonWalls();
/// Their roofs, windows and wire.
Model PrisonTrim();

/// The inside of a vault, with its door open and its gold about.
Model Vault();
/// The turntable that the car is shown on; its top is at y = 0.5.
Model Turntable();

} // namespace content::sets
