/*
 * The factories build on one another: each starts from `Lit` or `Unlit` and changes the fields
 * that set it apart, so a new default reaches them all. The rest gives access by name to the main
 * colour and the extra textures.
 */
#include "platform/render/Material.h"

namespace platform {

MaterialPtr Material::Lit(Color color)
{
    auto material = std::make_shared<Material>();
    material->color = color;
    return material;
}

MaterialPtr Material::Unlit(Color color)
{
    auto material = Lit(color);
    material->lit = false;
    return material;
}

MaterialPtr Material::Transparent(Color color, TexturePtr texture, BlendMode blend)
{
    auto material = Unlit(color);
    material->texture = std::move(texture);
    material->blend = blend;
    material->twoSided = true;
    return material;
}

MaterialPtr Material::Patterned(SurfacePattern pattern, Color color)
{
    auto material = Lit(color);
    material->pattern = pattern;
    return material;
}

MaterialPtr Material::TunnelWall(float depth, Color color)
{
    auto material = Lit(color);
    material->twoSided = true;
    material->brightness = 0.66f;
    // Depth 10 gives 0.03 a unit, so `Shading::ColorOf` has 0.66 * (1 - 0.3) = 0.462 left at z =
    // 10. A depth of zero or less turns the fading off rather than dividing by it.
    material->depthShade = depth > 0 ? 0.3f / depth : 0;
    return material;
}

const MaterialPtr& Material::Default()
{
    static const MaterialPtr material = Lit();
    return material;
}

bool Material::HasProperty(std::string_view name) const
{
    return name == kMainColor || namedTextures.contains(name);
}

void Material::SetColor(std::string_view name, Color value)
{
    if (name == kMainColor)
        color = value;
}

TexturePtr Material::GetTexture(std::string_view name) const
{
    const auto found = namedTextures.find(name);
    return found == namedTextures.end() ? nullptr : found->second;
}

void Material::SetTexture(std::string_view name, TexturePtr value)
{
    // An existing entry is replaced, and a null value still makes `HasProperty` true.
    namedTextures[std::string(name)] = std::move(value);
}

} // namespace platform
