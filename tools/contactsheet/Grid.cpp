/*
 * Puts finished pictures together into larger ones. Grid sizes every cell by the widest and the
 * tallest picture and has Caption render each text through a small scene of its own, so it needs
 * an engine that can draw. Strip only copies pixels, and its result usually becomes the picture of
 * one cell.
 */
#include "tools/contactsheet/Grid.h"

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"

using namespace platform;

namespace tools {
namespace {

constexpr int kCaptionHeight = 22;
constexpr int kGap = 6;
/// Text is rasterised for the default screen, which has half as many pixels as the design has units.
constexpr float kUnitsPerPixel = 2;

Image Caption(const std::string& text, int width)
{
    // Far from anything that a sheet has left in the scene.
    SceneObject& booth = SceneObject::Create("Caption");
    booth.SetLayer(Layers::kPreview);
    booth.GetTransform().SetPosition({0, 0, -5000});
    // The orthographic size is half the height of the view: 22 units make a view 44 units high on
    // 22 pixels, which is the two units per pixel that the text is laid out for.
    const Camera& camera = booth.Add<Camera>({.backgroundColor = kSheetColor,
                                              .cullingMask = Layers::Mask(Layers::kPreview),
                                              .orthographic = true,
                                              .orthographicSize = kCaptionHeight * kUnitsPerPixel / 2});
    SceneObject& card = booth.AddChild("Card", {0, 0, 10});
    Canvas::Attach(card, {.mode = CanvasMode::World});
    RectTransform::AddChild(card, "Text", Placement::Centered({0, 0}, Vec2(width, kCaptionHeight) * kUnitsPerPixel))
        .GetObject()
        .Add<Label>({.text = text, .fontSize = 16 * kUnitsPerPixel, .color = Color::Hex(0x2b2140)});
    Image image = camera.Render(width, kCaptionHeight);
    // Every caption is drawn at the same spot, so a booth left standing would show up in the next
    // one.
    booth.DestroyImmediate();
    return image;
}

} // namespace

Image Grid(const std::vector<Cell>& cells, int columns)
{
    int width = 0;
    int height = 0;
    for (const Cell& cell : cells) {
        width = std::max(width, cell.picture.width);
        height = std::max(height, cell.picture.height);
    }
    const int count = static_cast<int>(cells.size());
    const int rowHeight = height + kCaptionHeight + kGap;
    // The division rounds up, so 23 cells in 4 columns take 6 rows. Each cell brings one gap, and
    // the extra one closes the margin on the far side.
    Image sheet(columns * (width + kGap) + kGap, (count + columns - 1) / columns * rowHeight + kGap, kSheetColor);
    for (int i = 0; i < count; ++i) {
        const int x = kGap + i % columns * (width + kGap);
        const int y = kGap + i / columns * rowHeight;
        const Image& picture = cells[i].picture;
        // Smaller pictures are centred across the cell but stand on its bottom edge, right above
        // their caption.
        sheet.Blend(picture, x + (width - picture.width) / 2, y + height - picture.height);
        sheet.Blend(Caption(cells[i].caption, width), x, y + height);
    }
    return sheet;
}

Image Strip(const std::vector<Image>& pictures)
{
    int width = 0;
    int height = 0;
    for (const Image& picture : pictures) {
        width += picture.width;
        height = std::max(height, picture.height);
    }
    Image strip(width, height);
    int x = 0;
    // The exchange hands over the current x and moves it on by the picture's width: widths of 260
    // and 220 are pasted at 0 and 260.
    for (const Image& picture : pictures)
        strip.Paste(picture, std::exchange(x, x + picture.width), height - picture.height);
    return strip;
}

} // namespace tools
