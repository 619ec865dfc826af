/*
 * Sets rich text into the label's rectangle, shrinking it until it fits, and paints it in layers:
 * shadow, outline, then faces. Measuring is put off until a size is asked for: the setters only
 * drop the cached results, and `Layout` sets the text again when they are gone or the rectangle
 * has another size. The paint helpers read `layout_` directly, so `Layout` has to run before them,
 * as it does in `Paint`.
 */
#include "platform/ui/Label.h"

#include "platform/ui/draw/Painter.h"

namespace platform {
namespace {

/// Text shrinks in steps, so that a changing number does not fill the atlas with near-equal sizes.
constexpr float kShrinkStep = 0.93f;
// The last try is at 0.93 to the 19th power, about a quarter of the full size: 48 ends near 12.
constexpr int kMostShrinkSteps = 20;
/// Slack for a rectangle that was sized to the text itself.
constexpr float kFitTolerance = 0.5f;

} // namespace

void Label::SetText(std::string text)
{
    // Setting the same text every frame keeps the cached layout.
    if (text == setup_.text)
        return;
    setup_.text = std::move(text);
    naturalSize_ = laidOutFor_ = std::nullopt;
}

void Label::SetFontSize(float fontSize)
{
    if (fontSize == setup_.fontSize)
        return;
    setup_.fontSize = fontSize;
    naturalSize_ = laidOutFor_ = std::nullopt;
}

Vec2 Label::NaturalSize() const
{
    // A wrap width of 0 means no wrapping. Only the width gets the outline's margin: at size 48
    // with an outline of 0.1 that is 9.6.
    if (!naturalSize_)
        naturalSize_ = LayOut(setup_.fontSize, 0).size + Vec2(OutlineMargin(setup_.fontSize), 0);
    return *naturalSize_;
}

TextLayout Label::LayOut(float fontSize, float wrapWidth) const
{
    return LayOutText(ParseRichText(setup_.text), Font::Get(setup_.weight),
                      {.fontSize = fontSize,
                       .lineSpacing = setup_.lineSpacing,
                       .tracking = setup_.outline * 0.3f,
                       .wrapWidth = wrapWidth,
                       .alignment = setup_.alignment.x});
}

const TextLayout& Label::Layout() const
{
    const Vec2 size = RectOf(*this).Size();
    // An empty optional equals no size, so a change of text or font size always gets past this
    // test.
    if (laidOutFor_ == size)
        return layout_;
    laidOutFor_ = size;
    float fontSize = setup_.fontSize;
    for (int step = 0; step < kMostShrinkSteps; ++step, fontSize *= kShrinkStep) {
        // The margin shrinks with the font, so the room is worked out anew at each step. If even
        // the last step is too big, its layout is kept and overflows.
        const Vec2 room = size - Vec2(OutlineMargin(fontSize), 0) + kFitTolerance;
        layout_ = LayOut(fontSize, setup_.wraps ? room.x : 0);
        if (layout_.size.x <= room.x && layout_.size.y <= room.y)
            break;
    }
    return layout_;
}

Rect Label::TextRect(const Rect& rect) const
{
    const Vec2 size = Layout().size + Vec2(OutlineMargin(setup_.fontSize), 0);
    // With 200 units of width, 140 of text and an alignment of 0.5, the text starts 30 in. Text
    // that is too wide makes the difference negative and sticks out on both sides.
    const Vec2 min = rect.Min() + (rect.Size() - size) * setup_.alignment;
    return Rect::FromMinMax(min, min + size);
}

void Label::Paint(Painter& painter, const Rect& rect)
{
    const Vec2 margin(OutlineMargin(setup_.fontSize), 0);
    // The origin is the top left corner of the text, half the margin in from the edge, and the
    // characters' offsets are added to it.
    const Vec2 origin = TextRect(rect).Min() + margin * 0.5f + Vec2(0, Layout().size.y);
    if (setup_.shadow > 0)
        PaintOutlines(painter, origin, setup_.shadow);
    if (setup_.outline > 0)
        PaintOutlines(painter, origin, 0);
    PaintFaces(painter, origin);
}

void Label::PaintOutlines(Painter& painter, Vec2 origin, float drop) const
{
    // The layers overlap, so they have to fade faster than the face does to seem to fade with it.
    const float opacity = Alpha() * painter.Opacity();
    // At a label alpha of 0.5 and a painter opacity of 1, the outline keeps 0.5 * 0.5 * 0.5, an
    // eighth of its own alpha.
    const Color color = setup_.outlineColor.WithAlpha(setup_.outlineColor.a * Alpha() * opacity * opacity);
    for (const PlacedCharacter& placed : layout_.characters) {
        if (placed.character.picture.empty())
            painter.DrawGlyph({setup_.weight, placed.character.code, placed.size, placed.size * setup_.outline},
                              origin + placed.pen - Vec2(0, drop * placed.size), color);
    }
}

void Label::PaintFaces(Painter& painter, Vec2 origin) const
{
    const float capHeight = Font::Get(setup_.weight).CapHeight();
    for (const auto& [character, offset, size, advance] : layout_.characters) {
        const Vec2 pen = origin + offset;
        if (!character.picture.empty()) {
            // Pictures are centred on half the height of a capital, so that they line up with the
            // letters beside them.
            const Rect box = Rect::FromCenter(pen + Vec2(advance, size * capHeight) * 0.5f, Vec2(size * 1.1f));
            painter.DrawArt(character.picture, box, Color::White().WithAlpha(Alpha()));
            continue;
        }
        // A colour from the markup replaces the label's but still fades with the label's alpha.
        const Color color = character.color ? character.color->WithAlpha(character.color->a * Alpha()) : GetColor();
        painter.DrawGlyph({setup_.weight, character.code, size}, pen, color);
        if (character.underlined)
            painter.DrawSolid({pen.x, pen.y - size * 0.2f, advance, size * 0.07f}, color);
    }
}

} // namespace platform
