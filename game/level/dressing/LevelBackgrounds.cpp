/*
 * Fits the flat pictures behind a level to the rectangle between two markers and tints them from
 * the palette. Creation sets the depth and then the size, and the tint follows later, through
 * SchemeDressed, when a level is created. The bottom picture also repeats its texture and looks
 * after a list of decals, while the gradient is only tinted.
 */
#include "game/level/dressing/LevelBackgrounds.h"

#include "game/level/LevelResizer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace game::level {

void LevelBackdrop::OnCreate()
{
    Transform& transform = GetTransform();
    transform.SetLocalPosition({Vec2(transform.LocalPosition()), depth_});
    // A virtual call, so the bottom background sets its texture scale here too.
    ChangeLevelSize();
}

Rect LevelBackdrop::LevelRect() const
{
    return RectBetween(*placement_.bottomLeftPoint, *placement_.topRightPoint);
}

void LevelBackdrop::ChangeLevelSize()
{
    Transform& image = Picture().GetTransform();
    // Only x and y move to the rectangle's corner; the picture keeps its own z.
    image.SetPosition({LevelRect().Min(), image.Position().z});
    Picture().SetSize(ImageSize());
}

SpriteRenderer& LevelBackdrop::Picture() const
{
    return *placement_.image;
}

Vec2 LevelBackdrop::ImageSize() const
{
    // Undoes this object's scale, which must not be zero on either axis: a rectangle 280 wide at a
    // scale of 2 gives 140 units.
    return LevelRect().Size() / Vec2(GetTransform().LocalScale());
}

void LevelBottomBackground::OnCreate()
{
    LevelBackdrop::OnCreate();
    // ApplyColorScheme follows each entry without a test, so empty ones have to go first.
    RemoveNullDecals();
}

void LevelBottomBackground::OnDestroy()
{
    DestroyActiveDecals();
}

void LevelBottomBackground::ChangeLevelSize()
{
    LevelBackdrop::ChangeLevelSize();
    // The number of repeats on each axis: 280 units with a tiling of 140 show the texture twice.
    Picture().OwnMaterial().textureScale = ImageSize() / Vec2(setup_.mainTextureTilingX, setup_.mainTextureTilingY);
}

void LevelBottomBackground::RemoveNullDecals()
{
    std::erase_if(setup_.activeDecalsObjects, [](const auto& decal) { return !decal; });
}

void LevelBottomBackground::DestroyActiveDecals()
{
    // The list is emptied before the first decal is destroyed, so a repeated call finds nothing to
    // do.
    for (const auto& decal : std::exchange(setup_.activeDecalsObjects, {}))
        if (decal)
            decal->GetObject().DestroyImmediate();
}

void LevelBottomBackground::ApplyColorScheme(const CustomColorScheme& colorScheme)
{
    Picture().SetColor(colorScheme.groundBackgroundColor);
    for (const auto& decal : setup_.activeDecalsObjects)
        decal->SetColor(colorScheme.groundBackgroundColor);
}

void LevelTopBackground::ApplyColorScheme(const CustomColorScheme& colorScheme)
{
    Picture().SetColor(colorScheme.topBackgroundColor);
}

void LevelTopGradient::ApplyColorScheme(const CustomColorScheme& colorScheme)
{
    setup_.spriteRenderer->SetColor(colorScheme.topBackgroundColor);
}

} // namespace game::level
