/*
 * Builds asset paths from short names: shapes and icons load as sprites, while inline icons stay
 * text. A tint selects its own file, as its name, with the first letter lowercased, becomes a
 * suffix.
 */
#include "content/ui/kit/Theme.h"

namespace content::kit {

SpritePtr Icon(std::string_view name)
{
    return Sprite::Load(fmt::format("ui/icons/{}.svg", name));
}

SpritePtr Art(std::string_view name)
{
    return Sprite::Load(fmt::format("ui/shapes/{}.svg", name));
}

SpritePtr Art(std::string_view name, Tint tint)
{
    std::string colour = EnumName(tint);
    colour.front() = static_cast<char>(std::tolower(colour.front()));
    return Art(fmt::format("{}_{}", name, colour));
}

std::string InlineIcon(std::string_view name)
{
    return fmt::format("<icon=ui/icons/{}.svg>", name);
}

} // namespace content::kit
