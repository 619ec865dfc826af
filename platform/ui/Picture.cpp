/*
 * Paints a tinted sprite or a plain rectangle, whole or in part. `Paint` settles the area,
 * `PaintFilled` shortens it or sets cuts on the painter for a partial fill, and both ways end in
 * `PaintWhole`, which picks the draw call. Borders turn that call into nine quads, of which the
 * corners keep their proportions.
 */
#include "platform/ui/Picture.h"

#include "platform/ui/draw/Painter.h"

namespace platform {
namespace {

Rect FittedInside(const Rect& rect, Vec2 proportions)
{
    // A 50 by 50 sprite in a 200 by 100 rectangle gives scales of 4 and 2. The smaller one makes
    // it 100 by 100, centred.
    const Vec2 scale = rect.Size() / proportions;
    return Rect::FromCenter(rect.Center(), proportions * std::min(scale.x, scale.y));
}

/// The factor, at most 1, by which `needed` fits into `room` both ways.
float ShrinkToFit(Vec2 needed, Vec2 room)
{
    float factor = 1;
    // A side that needs nothing is left out, which also avoids dividing by zero.
    for (const int axis : {0, 1})
        if (needed[axis] > 0)
            factor = std::min(factor, room[axis] / needed[axis]);
    return factor;
}

} // namespace

void Picture::Paint(Painter& painter, const Rect& rect)
{
    // Anchors can leave a rectangle with a negative size, so this tests for more than zero.
    if (rect.width <= 0 || rect.height <= 0 || setup_.fillAmount <= 0)
        return;
    const Rect area = setup_.sprite && setup_.keepsAspect ? FittedInside(rect, setup_.sprite->rect.Size()) : rect;
    if (setup_.fillAmount < 1)
        PaintFilled(painter, area);
    else
        PaintWhole(painter, area);
}

void Picture::PaintFilled(Painter& painter, Rect rect) const
{
    const float amount = setup_.fillAmount;
    if (setup_.fillDirection == FillDirection::Radial) {
        // Each half turn is convex, and so can be cut out by two straight lines.
        for (float from = 0; from < amount; from += 0.5f) {
            // A fill of 0.75 is painted in two passes, from 0 to 0.5 and from 0.5 to 0.75.
            const float to = std::min(amount, from + 0.5f);
            // Each direction points to the side that stays. At a fill of 0.25 the first cut keeps
            // the right half and the second the upper half, which leaves the quarter from twelve
            // to three o'clock.
            painter.SetCuts(
                {{rect.Center(), Rotated({1, 0}, -360 * from)}, {rect.Center(), Rotated({-1, 0}, -360 * to)}});
            PaintWhole(painter, rect);
        }
        return;
    }

    const bool horizontal = setup_.fillDirection == FillDirection::Horizontal;
    if (IsSliced()) {
        float& length = horizontal ? rect.width : rect.height;
        // The bar grows from a square of its shorter side, which leaves room for its ends: 200 by
        // 40 at 0.5 becomes 120 long.
        length = Lerp(std::min(rect.width, rect.height), length, amount);
    } else {
        painter.SetCuts({{rect.Min() + rect.Size() * amount, horizontal ? Vec2(-1, 0) : Vec2(0, -1)}});
    }
    PaintWhole(painter, rect);
}

void Picture::PaintWhole(Painter& painter, const Rect& rect) const
{
    if (!setup_.sprite) {
        painter.DrawSolid(rect, GetColor());
    } else if (IsSliced()) {
        PaintSliced(painter, rect);
    } else if (tiling_ != Vec2(1)) {
        // Tiling spans the whole texture and ignores the sprite's own rectangle. Borders are
        // tested first, so they win over tiling.
        painter.DrawQuad({setup_.sprite->texture, Rect::FromMinMax({0, 0}, tiling_)}, rect, GetColor());
    } else {
        painter.DrawQuad(painter.RegionOf(*setup_.sprite, rect.Size()), rect, GetColor());
    }
}

void Picture::PaintSliced(Painter& painter, const Rect& rect) const
{
    const Insets& borders = setup_.borders;
    const Vec2 spriteSize = setup_.sprite->rect.Size();
    // Borders of 60 in total at a border scale of 2 need 120. In a width of 90 they shrink by
    // 0.75, for a final scale of 1.5.
    const float scale = setup_.borderScale * ShrinkToFit(borders.Total() * setup_.borderScale, rect.Size());
    // The region is requested at the scale of the corners, not at the size of the stretched
    // rectangle.
    const TextureRegion whole = painter.RegionOf(*setup_.sprite, spriteSize * scale);

    const Vec2 low(borders.left, borders.bottom);
    const Vec2 high(borders.right, borders.top);
    const std::array<Vec2, 4> lines{rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale, rect.Max()};
    const std::array<Vec2, 4> fractions{Vec2(0), low / spriteSize, 1.0f - high / spriteSize, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect part =
                Rect::FromMinMax({fractions[x].x, fractions[y].y}, {fractions[x + 1].x, fractions[y + 1].y});
            painter.DrawQuad(whole.Part(part),
                             Rect::FromMinMax({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}), GetColor());
        }
    }
}

} // namespace platform
