#pragma once

#include "content/level/ObjectReaders.h"
#include "content/level/WorldScale.h"
#include "game/level/objects/SceneObjectTyper.h"
#include "platform/model/Model.h"

// What the level objects are put together from.
namespace content {

/// Colour carries meaning: danger is red, devices are blue and loot is gold.
namespace paint {
inline constexpr std::uint32_t kDanger = 0xf0323c;
inline constexpr std::uint32_t kWarning = 0xffc928;
inline constexpr std::uint32_t kDevice = 0x2f8df2;
inline constexpr std::uint32_t kDeviceDark = 0x1d55b0;
inline constexpr std::uint32_t kDeviceLight = 0x9fdcff;
inline constexpr std::uint32_t kGold = 0xffc21f;
inline constexpr std::uint32_t kGoldDark = 0xe8890c;
inline constexpr std::uint32_t kGoldLight = 0xffec7a;
inline constexpr std::uint32_t kSteel = 0xdfe6f2;
inline constexpr std::uint32_t kSteelDark = 0x8792ab;
inline constexpr std::uint32_t kIron = 0x363a52;
inline constexpr std::uint32_t kWood = 0xe3a356;
inline constexpr std::uint32_t kWoodDark = 0x9c5a26;
} // namespace paint

/// Loose things fall as fast as prisoners start to.
inline constexpr float kLooseGravityScale = 3;

/// Moves the site's object to that depth and onto that layer.
SceneObject& Place(const ObjectSite& site, int layer, float z = world::kActorZ);
/// The entry's "angle": degrees counter-clockwise from the right.
float ReadAngle(const ObjectSite& site, float fallback);
/// Turns the object so that its own up points at that angle.
void PointUpAt(SceneObject& object, float angle);
/// A room that reaches `radius` all round the site.
void OpenPocket(const ObjectSite& site, float radius);

/// A new empty child, to mark a place.
Transform* Anchor(SceneObject& parent, std::string name, Vec3 position = {});
/// Lets `target` hear of the contacts of the colliders on `object`.
void ReportTo(SceneObject& object, Component& target);
/// Also tags `object` as standing for `target`.
void ReportTo(SceneObject& object, Component& target, level::SceneObjectType type);

void AddPickupReaders(ObjectReaders& readers);
void AddObstacleReaders(ObjectReaders& readers);
void AddExplosiveReaders(ObjectReaders& readers);
void AddHazardReaders(ObjectReaders& readers);
void AddLiquidReaders(ObjectReaders& readers);
void AddDeviceReaders(ObjectReaders& readers);
void AddPipeReader(ObjectReaders& readers);
void BuildSpikeTile(SceneObject& root);
void BuildLadderTile(SceneObject& root);

} // namespace content
