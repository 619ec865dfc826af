#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace platform {

/// Shows a sprite in its object's xy plane, tinted by its own colour and its material's.
class SpriteRenderer final : public Renderer {
public:
    struct Setup {
        /// Without one the rectangle is filled with the colour.
        SpritePtr sprite;
        Color color;
        /// In local units; by default the sprite's pixels over its `pixelsPerUnit`.
        std::optional<Vec2> size;
        BlendMode blend = BlendMode::Alpha;
        /// Turns to the camera whatever the object's rotation.
        bool facesCamera = false;
        int sortingOrder = 0;
    };

    explicit SpriteRenderer(Setup setup);

    const SpritePtr& GetSprite() const { return setup_.sprite; }
    void SetSprite(SpritePtr sprite) { setup_.sprite = std::move(sprite); }
    Color GetColor() const { return setup_.color; }
    void SetColor(Color color) { setup_.color = color; }
    void SetSize(Vec2 size) { setup_.size = size; }

    Bounds WorldBounds() const override;
    void Draw(const View& view, DrawList& list) override;

private:
    Rect LocalRect() const;

    Setup setup_;
};

} // namespace platform
