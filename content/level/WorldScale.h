#pragma once

/// The measures that levels, characters and objects share, in world units. A level runs from x = 0 to its width and
/// from the surface at y = 0 downward; things that stand have their origin at their feet.
namespace content::world {

inline constexpr float kLevelWidth = 18;
/// How much of the ground's face the camera sees on a 9:16 screen.
inline constexpr float kViewWidth = 19;
inline constexpr float kViewHeight = kViewWidth * 16 / 9;

/// Pickups lie in front of the ground, so that they show while they are buried.
inline constexpr float kPickupZ = -0.3f;
inline constexpr float kFaceZ = 0;
/// The lane in which characters walk and objects stand.
inline constexpr float kActorZ = 1.2f;
inline constexpr float kBackWallZ = 3.8f;

inline constexpr float kPrisonerWidth = 1.1f;
inline constexpr float kPrisonerHeight = 2.2f;
/// Devices are tuned to these: the mass of a prisoner, and the drag on one who rises or falls.
inline constexpr float kPrisonerMass = 5;
inline constexpr float kPrisonerFallDrag = 2;
/// The width of a dug tunnel, and the height of a room that a prisoner walks through with ease.
inline constexpr float kTunnelWidth = 3.2f;
inline constexpr float kCarLength = 5;
/// How far the level reaches under the road, and the camera with it.
inline constexpr float kBelowRoad = 6;

} // namespace content::world
