#pragma once

#include "platform/render/Texture.h"

#include <map>

namespace platform {

struct Material;
using MaterialPtr = std::shared_ptr<Material>;

enum class BlendMode { Opaque, Alpha, Additive };

/// Built-in seamless textures that are laid over world x and y, so that neighbouring meshes join up.
enum class SurfacePattern {
    None,
    /// Faint strata and pebbles.
    Soil,
    /// Interlocking stones.
    Rock,
    Bricks,
    /// Riveted plates.
    Plates,
};

/// How a surface looks. What is shown is the vertex colour times `color` times the texture or pattern.
struct Material final : Asset {
    static constexpr std::string_view kMainColor = "_MainColor";

    /// Opaque, under the sun and the sky.
    static MaterialPtr Lit(Color color = {});
    /// Opaque, in its plain colour.
    static MaterialPtr Unlit(Color color = {});
    /// Unlit, two-sided and blended.
    static MaterialPtr Transparent(Color color = {}, TexturePtr texture = {}, BlendMode blend = BlendMode::Alpha);
    /// Lit, with a pattern.
    static MaterialPtr Patterned(SurfacePattern pattern, Color color = {});
    /// For the walls of tunnels: two-sided, and darker than a face of the same colour the deeper they reach.
    static MaterialPtr TunnelWall(float depth, Color color = {});
    /// The lit white material that models with vertex colours share. Do not change it.
    static const MaterialPtr& Default();

    MaterialPtr Copy() const { return std::make_shared<Material>(*this); }

    /// Properties by name. `kMainColor` is `color`; an unknown colour reads as clear and is not written.
    bool HasProperty(std::string_view name) const;
    Color GetColor(std::string_view name) const { return name == kMainColor ? color : Color::Clear(); }
    void SetColor(std::string_view name, Color value);
    TexturePtr GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, TexturePtr value);

    Color color;
    /// Multiplies `color`, so that two materials given the same colour can still differ.
    float brightness = 1;
    /// Added after lighting, for flashes.
    Color emission = Color::Black();
    bool lit = true;
    bool twoSided = false;
    /// Off draws over everything drawn before.
    bool depthTest = true;
    BlendMode blend = BlendMode::Opaque;

    TexturePtr texture;
    Vec2 textureScale{1, 1};
    Vec2 textureOffset{0, 0};

    /// Takes the place of `texture`.
    SurfacePattern pattern = SurfacePattern::None;
    /// World units to one repeat of the pattern.
    float patternSize = 16;
    /// Lays the pattern over the object's own x and y, for things that move.
    bool patternFollowsObject = false;

    /// The share of brightness lost for each unit of local z.
    float depthShade = 0;

    /// Further textures, by property name, for code that looks them up. They are not drawn.
    std::map<std::string, TexturePtr, std::less<>> namedTextures;
};

} // namespace platform
