/*
 * Plays fingers on the screen frame by frame and checks which object hears them. Presses go to the
 * fixture's canvas first and reach a listening surface on a lower canvas only where nothing above
 * catches them. `Stroke` presses, moves and lifts one finger, with frames between the steps, while
 * button clicks are counted in `clicks` and the surface's events are written to `heard`. The later
 * tests hand a drag from button to list, move a slider and press an immediate-mode button.
 */
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "tests/platform/ui/InterfaceFixture.h"

namespace tests {
namespace {

/// Writes down what it hears, as the game's touch surface would.
struct Surface final : Component, IPointerListener {
    bool TakesDrags() const override { return true; }
    void OnPointerDown(const PointerEvent& pointer) override { heard += fmt::format("down{} ", pointer.pointerId); }
    void OnDrag(const PointerEvent& pointer) override { heard += fmt::format("drag{} ", pointer.pointerId); }
    void OnPointerUp(const PointerEvent& pointer) override { heard += fmt::format("up{} ", pointer.pointerId); }

    // The events in the order they came, each with its finger's number and a space after it.
    std::string heard;
};

class Pointer : public InterfaceFixture {
protected:
    // Clicks on whichever button was made here go to the one counter, so a test with several
    // buttons tells only their sum.
    Button& AddButton(SceneObject& parent, const Placement& placement = {.size = {200, 200}})
    {
        Button& button = AddNode(parent, placement, "button").Add<Button>();
        button.OnClick.Subscribe(this, [this] { ++clicks; });
        return button;
    }
    // Takes pixels, not design units, and at least one of them. The first is both pressed and
    // moved to, so a single point is a tap without movement.
    static void Stroke(const std::vector<Vec2>& pixels)
    {
        Input::PressFinger(0, pixels.front());
        RunFrames();
        for (const Vec2 pixel : pixels) {
            Input::MoveFinger(0, pixel);
            RunFrames();
        }
        Input::LiftFinger(0, pixels.back());
        RunFrames();
    }

    // Sorted below the fixture's canvas, so it hears what that one lets through.
    Surface& surface = NewCanvas({.sortingOrder = -1}).Add<Surface>();
    int clicks = 0;
};

TEST_F(Pointer, OnlyTheTopmostTargetGetsAPress)
{
    // A button that is switched off or in a locked group still catches the press, so the surface
    // stays silent; one that catches nothing, has no size or is masked lets it through.
    const struct {
        const char* name;
        std::function<void(Button&, SceneObject& group)> arrange;
        int clicks;
        bool reachesSurface;
    } cases[] = {
        {"plain", [](Button&, SceneObject&) {}, 1, false},
        {"under a decoration", [](Button&, SceneObject& group) { AddNode(group, Placement::Fill()).Add<Picture>({}); },
         1, false},
        {"under a clear shield",
         [](Button&, SceneObject& group) {
             AddNode(group, Placement::Fill()).Add<Picture>({.color = Color::Clear(), .catchesPointer = true});
         },
         0, false},
        {"switched off", [](Button& button, SceneObject&) { button.SetInteractable(false); }, 0, false},
        {"in a locked group", [](Button&, SceneObject& group) { group.Add<CanvasGroup>({.interactable = false}); }, 0,
         false},
        {"in an open group", [](Button&, SceneObject& group) { group.Add<CanvasGroup>({.catchesPointer = false}); }, 0,
         true},
        {"shrunk to nothing", [](Button&, SceneObject& group) { group.GetTransform().SetLocalScale(Vec3(0)); }, 0,
         true},
        {"masked away",
         [](Button&, SceneObject& group) {
             // The group now covers -10 to 10, and the button from 50 to 150 lies wholly outside
             // it.
             RectOf(group).SetSize({20, 20});
             group.Add<RectMask>();
         },
         0, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        SceneObject& group = AddNode(canvas, Placement::Fill());
        test.arrange(AddButton(group, Placement::Centered({100, 0}, {100, 100})), group);
        clicks = 0;
        surface.heard.clear();

        // The list of pressable buttons has to agree with what a real tap does next.
        EXPECT_EQ(std::ssize(Interface::PressableButtons()), test.clicks);
        Stroke({Pixel(100, 0)});
        EXPECT_EQ(clicks, test.clicks);
        EXPECT_EQ(!surface.heard.empty(), test.reachesSurface);
        // Gone at once, or it would still lie on the canvas in the next case.
        group.DestroyImmediate();
    }
}

TEST_F(Pointer, AClickNeedsTheFingerToLiftOnWhatItPressed)
{
    Button& button = AddButton(canvas);
    // Neither leaving the button before lifting nor sliding onto it from outside is a click, and
    // nor is a cancelled touch.
    Stroke({Pixel(0, 0), Pixel(400, 0)});
    Stroke({Pixel(400, 0), Pixel(0, 0)});
    Input::PressFinger(0, Pixel(0, 0));
    RunFrames();
    Input::CancelFingers();
    RunFrames(2);
    EXPECT_EQ(clicks, 0);

    // Straying off and coming back still counts.
    Stroke({Pixel(0, 0), Pixel(400, 0), Pixel(10, 0)});
    EXPECT_EQ(clicks, 1);

    Input::PressFinger(0, Pixel(0, 0));
    RunFrames();
    // Destroyed under the finger: the lift must find no button to click.
    button.GetObject().DestroyImmediate();
    Input::LiftFinger(0, Pixel(0, 0));
    RunFrames();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, ASurfaceKeepsItsFingersToTheEnd)
{
    Input::PressFinger(0, {10, 10});
    Input::PressFinger(1, {20, 20});
    RunFrames();
    // This now covers the surface, but the fingers already down on it stay its own. Finger 0 never
    // moves, hence no drag0.
    canvas.Add<Picture>({.catchesPointer = true});
    Input::MoveFinger(1, {21, 20});
    RunFrames();
    Input::CancelFingers();
    RunFrames(2);
    EXPECT_EQ(surface.heard, "down0 down1 drag1 up0 up1 ");
}

TEST_F(Pointer, AListTakesOverADragFromItsButtonAndComesToRestWithinItsEnds)
{
    SceneObject& view = AddNode(canvas, {.size = {600, 300}});
    RectTransform& content = RectOf(AddNode(
        view, {.anchorMin = anchor::kLeft, .anchorMax = anchor::kLeft, .pivot = anchor::kLeft, .size = {1000, 300}}));
    view.Add<ScrollView>({.content = &content, .horizontal = true});
    AddButton(content.GetObject(), Placement::Fill());

    // Six units are three pixels, too little to be a drag, so the button keeps the touch.
    Stroke({Pixel(0, 0), Pixel(6, 0)});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(content.AnchoredPosition().x, 0);

    Stroke({Pixel(200, 0), Pixel(100, 0), Pixel(0, 0)});
    EXPECT_EQ(clicks, 1);
    RunSeconds(3);
    // The finger moved the list 200 units and its momentum carried it on. It stops at 600 - 1000 =
    // -400, where the right ends meet.
    EXPECT_TRUE(Near(content.AnchoredPosition(), {-400, 0}));

    Stroke({Pixel(-290, 0), Pixel(0, 0), Pixel(500, 0)});
    RunSeconds(3);
    EXPECT_TRUE(Near(content.AnchoredPosition(), {0, 0}));
}

TEST_F(Pointer, ASliderFollowsTheFingerWithinItsLimits)
{
    SceneObject& bar = AddNode(canvas, {.size = {400, 50}});
    Picture& fill = bar.Add<Picture>({});
    Slider& slider = bar.Add<Slider>({.fill = &fill, .min = 10, .max = 20, .interactable = true});
    // The bar runs from -200 to 200, so x = 100 is 300 / 400 = 0.75 of it, and the value 10 + 0.75
    // * 10 = 17.5.
    Stroke({Pixel(100, 0)});
    EXPECT_FLOAT_EQ(slider.Value(), 17.5f);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.75f);
    Stroke({Pixel(0, 0), Pixel(-500, 0)});
    EXPECT_EQ(slider.Value(), 10);
}

TEST_F(Pointer, AnImmediateButtonReportsEachClickOnceAndGoesWithItsPanel)
{
    ImmediateGui::OnPass.Subscribe(this, [this] {
        ImmediateGui::DrawLabel({0, 0, 200, 50}, "Panel");
        clicks += ImmediateGui::DrawButton({0, 100, 200, 50}, "Send");
    });
    RunFrames();
    EXPECT_EQ(Interface::VisibleTexts(), (std::vector<std::string>{"Panel", "Send"}));
    // The button covers 100 to 150 from the top, while fingers count from the bottom, hence 960 -
    // 125.
    Stroke({{100, 960 - 125}});
    // More frames, to show that the click is not reported again in each.
    RunFrames(5);
    EXPECT_EQ(clicks, 1);

    // The event belongs to no test, so the panel would go on being drawn for the next one.
    ImmediateGui::OnPass.UnsubscribeAll(this);
    RunFrames();
    EXPECT_TRUE(Interface::VisibleTexts().empty());
}

} // namespace
} // namespace tests
