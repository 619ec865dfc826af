/*
 * Draws a sprite, or a plain coloured rectangle without one, as a single quad. Bounds and drawing
 * start from the same local rectangle, worked out anew from the setup on each call, so a changed
 * sprite or size needs no other update.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/DrawList.h"
#include "platform/scene/Transform.h"

namespace platform {

SpriteRenderer::SpriteRenderer(Setup setup)
    : Renderer(Material::Transparent(Color::White(), nullptr, setup.blend)), setup_(std::move(setup))
{
    SetSortingOrder(setup_.sortingOrder);
}

// A sprite of 200 x 100 pixels at 100 per unit is 2 x 1; hung from (0.5, 0) it spans (-1, 0) to
// (1, 1).
Rect SpriteRenderer::LocalRect() const
{
    const Sprite* sprite = setup_.sprite.get();
    const Vec2 size = setup_.size.value_or(sprite ? sprite->rect.Size() / sprite->pixelsPerUnit : Vec2(1));
    const Vec2 pivot = sprite ? sprite->pivot : Vec2(0.5f);
    return Rect::FromMinMax(-pivot * size, (1.0f - pivot) * size);
}

Bounds SpriteRenderer::WorldBounds() const
{
    const Rect rect = LocalRect();
    return Bounds{Vec3(rect.Min(), 0), Vec3(rect.Max(), 0)}.Transformed(GetTransform().LocalToWorld());
}

void SpriteRenderer::Draw(const View& view, DrawList& list)
{
    const Material* material = SharedMaterial().get();
    if (!material)
        return;
    Mat4 placement = GetTransform().LocalToWorld();
    // Swaps the x and y axes for the camera's but keeps their lengths, so the object's scale and
    // position survive.
    if (setup_.facesCamera) {
        placement[0] = Vec4(view.right * glm::length(placement[0]), 0);
        placement[1] = Vec4(view.up * glm::length(placement[1]), 0);
    }
    const Rect rect = LocalRect();
    const Rect uv = setup_.sprite ? setup_.sprite->Uv() : Rect{};
    const Color32 color = Color32::From(setup_.color * material->color);
    // Local y runs up while texture rows run down, hence 1 - y.
    const auto corner = [&](float x, float y) {
        const Vec2 local = rect.Min() + rect.Size() * Vec2(x, y);
        const Vec2 texel = (uv.Min() + uv.Size() * Vec2(x, 1 - y)) * material->textureScale + material->textureOffset;
        return DrawVertex{Vec3(placement * Vec4(local, 0, 1)), texel, color};
    };
    list.AddQuad({setup_.sprite ? setup_.sprite->texture : nullptr, material->blend, material->depthTest},
                 {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

} // namespace platform
