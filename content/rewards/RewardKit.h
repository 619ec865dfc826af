#pragma once

#include "content/ui/Kit.h"
#include "game/rewards/shop/ShopItemRareness.h"

// What the reward screens share beyond the interface's kit.
namespace content::kit {

/// The sky and the floor of a prize room.
inline constexpr Color kDusk = Color::Hex(0x6a45d8);
inline constexpr Color kNight = Color::Hex(0x2c1f70);

inline constexpr std::array kRarenesses{rewards::ShopItemRareness::Common, rewards::ShopItemRareness::Uncommon,
                                        rewards::ShopItemRareness::Rare, rewards::ShopItemRareness::Epic};

/// "wheel_hub" is assets/ui/rewards/wheel_hub.svg.
SpritePtr RewardArt(std::string_view name);

/// A card in the colour of that rareness, lit from its middle, that fills `parent`.
RectTransform& AddRarenessCard(SceneObject& parent, rewards::ShopItemRareness rareness);
/// A green disc with a tick.
SceneObject& AddTickBadge(SceneObject& parent, const Placement& placement);
/// A child that fills `parent` and pops in whenever it is switched on.
SceneObject& AddPoppingNode(SceneObject& parent, std::string name);
/// Makes an object hover and sway.
void Hover(SceneObject& object, float height);

} // namespace content::kit
