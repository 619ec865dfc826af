#pragma once

#include "platform/math/Geometry.h"
#include "platform/render/Texture.h"

namespace platform {

struct Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

/// A rectangle of a texture, with the point it hangs from.
struct Sprite final : Asset {
    Sprite(TexturePtr texture, Rect rect, Vec2 pivot = {0.5f, 0.5f})
        : Asset(texture->Name()), texture(std::move(texture)), rect(rect), pivot(pivot)
    {}

    /// Over the whole texture.
    static SpritePtr Make(const TexturePtr& texture, Vec2 pivot = {0.5f, 0.5f})
    {
        return std::make_shared<Sprite>(texture, Rect::FromMinMax({0, 0}, texture->Size()), pivot);
    }
    /// Over a whole shipped file; see `Texture::Load`.
    static SpritePtr Load(const std::string& path, Vec2 svgSize = {}) { return Make(Texture::Load(path, svgSize)); }

    /// `rect` in texture coordinates.
    Rect Uv() const { return Rect::FromMinMax(rect.Min() / texture->Size(), rect.Max() / texture->Size()); }

    TexturePtr texture;
    /// In pixels, from the texture's top-left corner.
    Rect rect;
    /// (0, 0) is the bottom-left corner of the picture and (1, 1) the top-right.
    Vec2 pivot;
    float pixelsPerUnit = 100;
};

} // namespace platform
