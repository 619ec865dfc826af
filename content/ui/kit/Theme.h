#pragma once

#include "content/Vocabulary.h"
#include "platform/core/Enum.h"
#include "platform/render/Sprite.h"

namespace content::kit {

/// The colours that buttons and ribbons come in. Green is for a screen's one main action, yellow for video offers,
/// blue for everything else, red for closing and failure.
NAMED_ENUM(Tint, Green, Blue, Yellow, Red, Purple, Grey);

/// Every outline, and text on panels.
inline constexpr Color kInk = Color::Hex(0x2b2350);
inline constexpr Color kGold = Color::Hex(0xffd83b);
inline constexpr Color kLime = Color::Hex(0x7ee339);
inline constexpr Color kSky = Color::Hex(0x5fc8ff);
inline constexpr Color kCoral = Color::Hex(0xff6a5e);
/// A well sunk into a panel.
inline constexpr Color kSand = Color::Hex(0xf2dfb4);
/// The plate behind counters that float over the world.
inline constexpr Color kSmoke = kInk.WithAlpha(0.62f);

/// Keep controls this far above the bottom edge, where the banner lies.
inline constexpr float kBannerClearance = 150;
/// The centres of a screen's corner controls, from the top-left and top-right corners.
inline constexpr Vec2 kTopLeftSpot{115, -120};
inline constexpr Vec2 kTopRightSpot{-115, -120};
/// Of the main action, from the middle of the bottom edge, and of the way to decline under it.
inline constexpr Vec2 kMainActionSpot{0, 400};
inline constexpr Vec2 kDeclineSpot{0, 215};

inline constexpr Vec2 kMainButtonSize{600, 190};
inline constexpr Vec2 kRoundButtonSize{150, 150};

/// "coin" is assets/ui/icons/coin.svg.
SpritePtr Icon(std::string_view name);
/// "circle" is assets/ui/shapes/circle.svg.
SpritePtr Art(std::string_view name);
/// "button" in green is assets/ui/shapes/button_green.svg.
SpritePtr Art(std::string_view name, Tint tint);
/// The markup that puts an icon into a label's text.
std::string InlineIcon(std::string_view name);

} // namespace content::kit
