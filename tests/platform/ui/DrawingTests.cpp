/*
 * Renders small interfaces, takes a screenshot and compares single pixels, draw-call counts or
 * atlas textures with what the layout demands. The fixture lays black behind the test's own nodes,
 * so the red channel alone tells whether a shape covers a point. Probe points are given in design
 * units from the centre, and `RedAt` turns them into image pixels. A screenshot shows the nodes as
 * they stand when it is taken, so each test builds its tree first.
 */
#include "platform/render/Graphics.h"
#include "platform/storage/Files.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/draw/Atlas.h"
#include "tests/platform/ui/InterfaceFixture.h"

namespace tests {
namespace {

constexpr Color kRed{1, 0, 0};

class Drawing : public InterfaceFixture {
protected:
    Drawing() { canvas.Add<Picture>({.color = Color::Black()}); }

    /// How red the screen is that many design units from its centre.
    static float RedAt(const Image& screen, float x, float y)
    {
        // `Pixel` counts rows from the bottom and the image from the top, hence the flip: y = 600
        // is pixel row 780, read at 960 - 1 - 780 = 179.
        const Vec2 pixel = Pixel(x, y);
        return screen.At(static_cast<int>(pixel.x), screen.height - 1 - static_cast<int>(pixel.y)).ToColor().r;
    }
};

TEST_F(Drawing, FillsMasksAndGroupsShowOnlyTheirPart)
{
    const auto addSquare = [&](SceneObject& parent, float y, Picture::Setup setup) {
        setup.color = kRed;
        AddNode(parent, Placement::Centered({0, y}, {200, 200})).Add<Picture>(setup);
    };
    // Half of a square from -100 to 100 is drawn, the left one: red at x = -50, black at x = 50.
    addSquare(canvas, 600, {.fillAmount = 0.5f});
    // Three quarters of the turn are drawn; the empty quarter is the upper left, probed at (-50,
    // 350).
    addSquare(canvas, 300, {.fillDirection = FillDirection::Radial, .fillAmount = 0.75f});
    // The mask reaches from -50 to 50, so the square inside it shows at x = 40 and is cut off at x
    // = 60.
    SceneObject& mask = AddNode(canvas, {.size = {100, 400}});
    mask.Add<RectMask>();
    addSquare(mask, 0, {});
    SceneObject& faded = AddNode(canvas, {});
    faded.Add<CanvasGroup>({.alpha = 0.5f});
    addSquare(faded, -300, {});
    // Stretched whole, the corners of this art would be long ellipses.
    AddNode(canvas, Placement::Centered({0, -600}, {1000, 200}))
        .Add<Picture>({.sprite = Sprite::Load("ui/shapes/rounded.svg"), .color = kRed, .borders = Insets::All(40)});

    const Image screen = Graphics::TakeScreenshot().image;
    const struct {
        float x, y, red;
    } probes[] = {{-50, 600, 1}, {50, 600, 0}, {50, 350, 1},    {-50, 250, 1},   {-50, 350, 0},
                  {40, 0, 1},    {60, 0, 0},   {0, -300, 0.5f}, {-455, -510, 1}, {-496, -504, 0}};
    for (const auto& probe : probes)
        EXPECT_NEAR(RedAt(screen, probe.x, probe.y), probe.red, 0.02f) << "at " << probe.x << ", " << probe.y;
}

TEST_F(Drawing, AnOutlineSurroundsItsCentredLetter)
{
    AddNode(canvas, {.size = {600, 600}})
        .Add<Label>({.text = "I", .fontSize = 400, .color = {0.5f, 0, 0}, .outline = 0.1f, .outlineColor = kRed});
    const Image screen = Graphics::TakeScreenshot().image;
    // Half the letter's height in design units: half of the font size 400, times the cap height.
    const float halfHeight = 200 * Font::Get(FontWeight::ExtraBold).CapHeight();
    for (const float side : {-1.0f, 1.0f}) {
        EXPECT_NEAR(RedAt(screen, 0, side * (halfHeight - 6)), 0.5f, 0.02f);
        // The outline must be thicker than 6 units and thinner than 48; a tenth of the font size,
        // 40, lies between.
        EXPECT_NEAR(RedAt(screen, 0, side * (halfHeight + 6)), 1, 0.02f);
        EXPECT_NEAR(RedAt(screen, 0, side * (halfHeight + 48)), 0, 0.02f);
    }
}

TEST_F(Drawing, EveryShippedIconAndAnyTextShareOneDrawCall)
{
    for (const char* folder : {"ui/icons", "ui/shapes", "ui/emoji", "ui/locations"}) {
        for (const std::string& path : Files::ListAssets(folder, ".svg")) {
            SceneObject& icon = AddNode(canvas, {.size = {100, 100}});
            icon.Add<Picture>({.sprite = Sprite::Load(path)});
            AddNode(icon, Placement::Fill()).Add<Label>({.text = path, .outline = 0.1f});
        }
    }
    EXPECT_EQ(Graphics::TakeScreenshot().stats.drawCalls, 1);
}

TEST_F(Drawing, AFullAtlasStartsOverWithoutSpoilingThePicture)
{
    AddNode(canvas, {.size = {200, 200}}).Add<Picture>({.sprite = Sprite::Load("ui/shapes/circle.svg"), .color = kRed});
    const Image before = Graphics::TakeScreenshot().image;
    const TexturePtr firstTexture = Atlas::Shared().Solid().texture;
    // Twenty sizes of one icon, over 7 million pixels together, to use up the atlas.
    for (int size = 560; size < 640; size += 4)
        Atlas::Shared().Art("ui/icons/coin.svg", Vec2(size));

    // Without a new texture the atlas had not started over, and the comparison below would prove
    // nothing.
    EXPECT_NE(Atlas::Shared().Solid().texture, firstTexture);
    const Image after = Graphics::TakeScreenshot().image;
    for (const float x : {0.0f, 90.0f, 110.0f})
        EXPECT_EQ(RedAt(after, x, 0), RedAt(before, x, 0));
}

} // namespace
} // namespace tests
