#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/TextLayout.h"

namespace platform {

/// Rich text (see `ParseRichText`) with an outline and a drop shadow. Text too big for the rectangle shrinks to fit.
class Label final : public Graphic {
public:
    struct Setup {
        std::string text;
        float fontSize = 48;
        Color color;
        FontWeight weight = FontWeight::ExtraBold;
        Vec2 alignment = anchor::kCenter;
        bool wraps = false;
        float lineSpacing = 1.1f;
        /// The outline's width and the shadow's drop, in font sizes.
        float outline = 0;
        float shadow = 0;
        Color outlineColor = Color::Black();
    };

    explicit Label(Setup setup) : Graphic(setup.color, false), setup_(std::move(setup)) {}

    const std::string& Text() const { return setup_.text; }
    void SetText(std::string text);
    /// The size before any shrinking.
    void SetFontSize(float fontSize);
    /// The room that the text needs on unwrapped lines at its full size.
    Vec2 NaturalSize() const;
    /// The text as it is set in the rectangle now.
    const TextLayout& Layout() const;
    /// Where the text stands, outline included, when it is painted in `rect`, the label's own rectangle.
    Rect TextRect(const Rect& rect) const;

    void Paint(Painter& painter, const Rect& rect) override;

private:
    TextLayout LayOut(float fontSize, float wrapWidth) const;
    /// What the outline adds to the width of the text.
    float OutlineMargin(float fontSize) const { return 2 * setup_.outline * fontSize; }
    void PaintOutlines(Painter& painter, Vec2 origin, float drop) const;
    void PaintFaces(Painter& painter, Vec2 origin) const;

    Setup setup_;
    mutable std::optional<Vec2> naturalSize_;
    mutable std::optional<Vec2> laidOutFor_;
    mutable TextLayout layout_;
};

} // namespace platform
