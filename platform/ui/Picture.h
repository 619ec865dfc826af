#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {

/// How a partly filled picture grows: from the left, from the bottom, or clockwise from twelve o'clock.
enum class FillDirection { Horizontal, Vertical, Radial };

/// A tinted sprite, or a plain rectangle without one. A sprite loaded from an SVG file is drawn sharp at any size.
class Picture final : public Graphic {
public:
    struct Setup {
        SpritePtr sprite;
        Color color;
        /// In the sprite's pixels. With borders, the corners keep their size and only the rest stretches; in a
        /// rectangle too small for them they shrink evenly.
        Insets borders;
        /// Design units to one pixel of a border.
        float borderScale = 1;
        /// Fits the sprite inside the rectangle instead of stretching it.
        bool keepsAspect = false;
        FillDirection fillDirection = FillDirection::Horizontal;
        float fillAmount = 1;
        bool catchesPointer = false;
    };

    explicit Picture(Setup setup) : Graphic(setup.color, setup.catchesPointer), setup_(std::move(setup)) {}

    const SpritePtr& GetSprite() const { return setup_.sprite; }
    void SetSprite(SpritePtr sprite) { setup_.sprite = std::move(sprite); }
    /// The sprite's texture, or null.
    TexturePtr GetTexture() const { return setup_.sprite ? setup_.sprite->texture : nullptr; }
    /// Shows a whole texture.
    void SetTexture(const TexturePtr& texture) { setup_.sprite = texture ? Sprite::Make(texture) : nullptr; }

    /// The part that is shown, clamped to [0, 1]. A sliced bar gets shorter and keeps its ends; anything else is cut.
    float FillAmount() const { return setup_.fillAmount; }
    void SetFillAmount(float amount) { setup_.fillAmount = Clamp01(amount); }
    /// How often a repeating texture fits across the rectangle.
    Vec2 Tiling() const { return tiling_; }
    void SetTiling(Vec2 tiling) { tiling_ = tiling; }

    void Paint(Painter& painter, const Rect& rect) override;

private:
    bool IsSliced() const { return setup_.sprite && setup_.borders.Total() != Vec2(0); }
    void PaintFilled(Painter& painter, Rect rect) const;
    void PaintWhole(Painter& painter, const Rect& rect) const;
    void PaintSliced(Painter& painter, const Rect& rect) const;

    Setup setup_;
    Vec2 tiling_{1};
};

} // namespace platform
