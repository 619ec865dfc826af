/*
 * Checks where rectangles, templates, layout groups and text end up, by their numbers instead of
 * by pixels. The tests build nodes on the fixture's canvas, change the screen, a parent or a size,
 * and compare the outcome with sums done by hand. Positions from `OnScreen` are in pixels and
 * anchored positions and sizes in design units, two to a pixel. The last test needs no canvas, as
 * it only parses marked-up text.
 */
#include "platform/render/Camera.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "tests/platform/ui/InterfaceFixture.h"

namespace tests {
namespace {

using Layout = InterfaceFixture;

Vec2 OnScreen(const SceneObject& object)
{
    return Interface::ScreenCenterOf(RectOf(object));
}

TEST_F(Layout, AnchoredRectanglesFollowTheScreenThroughAnyKindOfCanvas)
{
    Camera& perspective = SceneObject::Create("Camera").Add<Camera>();
    // Moved and tilted, so that the second canvas passes only if its rectangles are projected
    // through the camera.
    perspective.GetTransform().SetPosition({5, 7, -30});
    perspective.GetTransform().SetEulerAngles({20, 35, 0});

    for (SceneObject* root : {&canvas, &NewCanvas({.mode = CanvasMode::Camera, .camera = &perspective})}) {
        // The pass before left the screen 1260 high.
        Screen::SetSize(540, 960);
        RunFrames();
        // Insets of 100 and 20 leave 1080 - 120 = 960 units of width, with the right edge at 1060.
        // The corner's centre is then at (1060 - 100, 1920 - 60) units, which is pixel (480, 930).
        SceneObject& stretched = AddNode(*root, Placement::Fill({100, 0, 20, 0}));
        SceneObject& corner = AddNode(stretched, Placement::At(anchor::kTopRight, {-100, -60}, {50, 50}));
        EXPECT_TRUE(Near(OnScreen(corner), {480, 930}, 0.1f));

        Screen::SetSize(540, 1260);
        RunFrames();
        EXPECT_TRUE(Near(RectOf(stretched).Size(), {960, 2520}));
        // The taller screen is 2520 units high: (2520 - 60) / 2 = 1230.
        EXPECT_TRUE(Near(OnScreen(corner), {480, 1230}, 0.1f));
    }
}

TEST_F(Layout, MovingTheTransformMovesTheAnchoredPosition)
{
    SceneObject& coin = AddNode(canvas, Placement::At(anchor::kBottomLeft, {}, {10, 10}));
    coin.GetTransform().SetPosition({100, 50, 0});
    EXPECT_TRUE(Near(RectOf(coin).AnchoredPosition(), {200, 100}));

    SceneObject& other = AddNode(canvas, Placement::Centered({300, 300}, {100, 100}));
    // With `true` the coin keeps its place on the screen, so its anchored position has to be
    // worked out anew in the other parent.
    coin.GetTransform().SetParent(&other.GetTransform(), true);
    EXPECT_TRUE(Near(OnScreen(coin), {100, 50}));
}

TEST_F(Layout, ATemplateIsAnchoredInTheParentThatItIsGiven)
{
    const TemplatePtr badge = MakeTemplate("Badge", [](SceneObject& root) {
        RectTransform::Attach(
            root,
            {.anchorMin = anchor::kTopLeft, .anchorMax = anchor::kTopRight, .position = {0, -40}, .size = {0, 80}});
        AddNode(root, Placement::At(anchor::kRight, {-20, 0}, {}));
    });
    // The badge spans the canvas at its top, centred 40 units below the edge. Its child is 20
    // units in from the right: (1060, 1880) units, or pixel (530, 940).
    SceneObject& copy = badge->Instantiate(&canvas.GetTransform());
    EXPECT_TRUE(Near(OnScreen(copy.GetTransform().Child(0).GetObject()), {530, 940}));
}

TEST_F(Layout, GroupsLineUpTheirActiveChildren)
{
    using enum LayoutGroup::Flow;
    const struct {
        LayoutGroup::Flow flow;
        Vec2 size, first, last;
    } cases[] = {
        {Row, {330, 50}, {-110, 0}, {110, 0}},
        {Column, {110, 150}, {0, 50}, {0, -50}},
        {Grid, {220, 100}, {-55, 25}, {-55, -25}},
    };
    // Three children of 100 x 40 count. The row is 3 * 100 + 2 * 10 + 2 * 5 = 330 wide, and its
    // first child is centred at -165 + 5 + 50 = -110. In the grid the third child starts the
    // second row.
    for (const auto& expected : cases) {
        SceneObject& group = AddNode(canvas, {});
        group.Add<LayoutGroup>(
            {.flow = expected.flow, .spacing = 10, .padding = Insets::All(5), .columns = 2, .fitsContent = true});
        SceneObject& first = AddNode(group, {.size = {100, 40}});
        AddNode(group, {.size = {900, 900}}).SetActive(false);
        // The preferred size must win over the node's own 1 x 1.
        AddNode(group, {.size = {1, 1}}).Add<LayoutElement>({.preferredSize = {100, 40}});
        SceneObject& last = AddNode(group, {.size = {100, 40}});

        LayoutGroup::Rebuild(group);
        EXPECT_TRUE(Near(RectOf(group).Size(), expected.size));
        EXPECT_TRUE(Near(first.GetTransform().LocalPosition(), expected.first));
        EXPECT_TRUE(Near(last.GetTransform().LocalPosition(), expected.last));
    }
}

TEST_F(Layout, TextWrapsAtSpacesAndShrinksToStayInItsRectangle)
{
    SceneObject& box = AddNode(canvas, {.size = {400, 1000}});
    Label& label = box.Add<Label>({.text = "dig the tunnel and make the getaway\nnow", .fontSize = 60, .wraps = true});
    EXPECT_EQ(label.Layout().lineCount, 4);
    // The box is high enough, so the text keeps its size; only the later height of 100 makes it
    // shrink.
    EXPECT_EQ(label.Layout().characters.front().size, 60);
    EXPECT_LE(label.Layout().size.x, 400);

    RectOf(box).SetSize({400, 100});
    EXPECT_LE(label.Layout().size.y, 100);
    EXPECT_LE(label.Layout().size.x, 400);

    label.SetText("");
    EXPECT_EQ(label.Layout().lineCount, 0);
}

TEST(RichText, TagsStyleWhatTheyEncloseAndAnythingElseIsText)
{
    const auto text = ParseRichText("a<color=#ff0000><size=50%>é</size>b</color><icon=x.svg>");
    ASSERT_EQ(text.size(), 4u);
    EXPECT_FALSE(text[0].color);
    // One character, though it takes two bytes in UTF-8.
    EXPECT_EQ(text[1].code, U'é');
    EXPECT_EQ(text[1].scale, 0.5f);
    EXPECT_EQ(text[2].scale, 1);
    EXPECT_EQ(text[2].color, Color::Hex(0xff0000));
    EXPECT_EQ(text[3].picture, "x.svg");

    // Closing tags go even where nothing was opened, while an unknown tag, a colour that is not a
    // hex number and a cut-off UTF-8 byte stay as text.
    EXPECT_EQ(StripRichText("1 < 2 <b> <color=red></color></size>\xC3"), "1 < 2 <b> <color=red>\xC3");
}

} // namespace
} // namespace tests
