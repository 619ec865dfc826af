#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"
#include "platform/ui/draw/Atlas.h"

namespace platform {

/// What graphics draw with: textured rectangles in their own space, which it cuts, places and batches.
class Painter {
public:
    /// What an object inherits from its ancestors.
    struct State {
        Mat4 localToCanvas{1};
        float opacity = 1;
        /// In the canvas's space.
        std::optional<Rect> clip;

        void ClipTo(const Rect& localRect);
    };
    /// A line that keeps only the side its normal points to.
    struct Cut {
        Vec2 point;
        Vec2 normal;
    };
    struct GlyphStyle {
        FontWeight weight;
        char32_t code;
        float size;
        float outline = 0;
    };

    Painter(DrawList& list, const Mat4& canvasToWorld, bool depthTest);

    /// Also drops the cuts.
    void SetState(const State& state);
    void SetCuts(std::vector<Cut> cuts) { cuts_ = std::move(cuts); }
    float Opacity() const { return state_.opacity; }

    /// Where to find `sprite` for drawing it `size` design units large.
    TextureRegion RegionOf(const Sprite& sprite, Vec2 size) const;
    void DrawQuad(const TextureRegion& region, const Rect& rect, Color color);
    void DrawSolid(const Rect& rect, Color color);
    /// An SVG asset.
    void DrawArt(const std::string& path, const Rect& rect, Color color);
    void DrawGlyph(const GlyphStyle& style, Vec2 pen, Color color);

    /// Hands over what is still gathered.
    void Flush();

private:
    void Apply(const Cut& cut);

    DrawList& list_;
    Mat4 canvasToWorld_;
    float pixelsPerUnit_;
    State state_;
    std::vector<Cut> cuts_;

    DrawState batch_;
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
    std::vector<DrawVertex> polygon_;
};

} // namespace platform
