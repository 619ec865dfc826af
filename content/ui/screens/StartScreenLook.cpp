/*
 * Builds the start screen's scene tree in code and hands the finished parts to ui::StartScreen.
 * The small helpers each create one piece under a given parent and return the component, button or
 * label that the screen has to reach later. BuildStartScreen calls them in turn: first the
 * settings corner and the hint slot, then the menu row, and last the counters, hints and progress
 * widget while it fills the screen's parameters. ScreenFrame supplies the content node and the
 * slots with their entrances, and it is finished only after everything has been added.
 */
#include "content/ui/Kit.h"
#include "content/ui/UiTemplates.h"
#include "content/ui/screens/Hints.h"
#include "game/builder/LocationsProgressWidget.h"
#include "game/ui/screens/StartScreen.h"
#include "game/ui/widgets/buttons/ButtonNotifier.h"
#include "game/ui/widgets/hud/LevelCounter.h"
#include "game/ui/widgets/hud/LevelsProgressBar.h"

namespace content {
namespace {

using namespace kit;

// The picture is created with a null sprite, and the reference goes to the progress widget, which
// holds it as the current or the next location's image. The side is an anchor, so one helper
// serves both ends of the bar.
Picture& AddLocationBadge(SceneObject& parent, Vec2 side, Color color)
{
    SceneObject& badge = AddCard(parent, Placement::At(side, {}, {124, 130}), color).GetObject();
    return AddSprite(badge, nullptr, Placement::Centered({0, 7}, {92, 92}));
}

builder::LocationsProgressWidget& AddProgressWidget(ScreenFrame& frame)
{
    // The slot carries the entrance, and the widget is a child node that fills its content, so the
    // two stay separate objects.
    SceneObject& slot = frame.Slot(Placement::At(anchor::kTop, {0, -280}, {880, 92}), Entrance::FromTop, 0.05f);
    SceneObject& widget = AddNode(slot, "Progress");
    AddPill(widget, Placement::Fill());

    // Insets of 72 on the left and right leave the bar 736 of the slot's 880 width.
    SceneObject& bar = AddNode(widget, "Levels", Placement::Fill({72, 0, 72, 0}));
    SceneObject& points = AddNode(bar, "Points", {});
    // The container starts empty. The layout group spaces whatever points are put under it by 5,
    // so no positions are set here.
    points.Add<LayoutGroup>({.spacing = 5, .fitsContent = true});
    bar.Add<ui::LevelsProgressBar>({.pointsRoot = &RectOf(points)});

    // Braced initializers run in the order written, so the left badge is created before the right
    // one, and both come after the bar.
    return widget.Add<builder::LocationsProgressWidget>(
        {.currentLocationImage = &AddLocationBadge(widget, anchor::kLeft, kSky),
         .nextLocationImage = &AddLocationBadge(widget, anchor::kRight, Color::Hex(0xd9d5f2))});
}

/// A square button with a big icon and its name across the lip.
struct MenuButton {
    Button& button;
    SceneObject& face;
};

// The notifier type is the only thing that differs in kind between the menu buttons. It must
// accept a parameter set with a notification field, which receives the dot created on this
// button's face.
template <class Notifier>
MenuButton AddMenuButton(SceneObject& slot, std::string name, Tint tint, const char* icon, std::string title)
{
    const ButtonParts parts = AddButton(slot, std::move(name), Placement::Fill(), {.tint = tint});
    AddIcon(parts.face, icon, Placement::Centered({0, 32}, {142, 142}));
    AddTitle(parts.face, std::move(title), 50, Placement::At(anchor::kBottom, {0, 50}, {220, 60}));
    parts.button.GetObject().template Add<Notifier>({.notification = &AddNotificationDot(parts.face)});
    return {parts.button, parts.face};
}

/// The padlock and the level it opens at, which show only while the button is grey.
Label& AddUnlockTag(const MenuButton& menuButton)
{
    // The tag is a child of the disabled look, not of the face, so its visibility follows that
    // node and needs no switch of its own.
    SceneObject& tag =
        AddPill(menuButton.button.DisabledLook(), Placement::At(anchor::kTop, {0, 38}, {240, 64}), kInk).GetObject();
    AddIcon(tag, "lock", Placement::At(anchor::kLeft, {36, 4}, {66, 66}));
    // The text starts empty and the label is returned, so that the screen can be given it for the
    // unlock level. The insets keep 160 of the 240 width for the text.
    return AddTitle(tag, "", 42, Placement::Fill({66, 0, 14, 0}));
}

ui::LevelCounter& AddLevelCounter(ScreenFrame& frame)
{
    // Sharing the y of kTopLeftSpot ties the counter's height to that of the settings button. It
    // hangs directly from the content, without a slot, so no entrance is given to it here.
    Label& label = AddTitle(frame.Content(), "", 72, Placement::At(anchor::kTop, {0, kTopLeftSpot.y}, {380, 90}));
    return label.GetObject().Add<ui::LevelCounter>({.counterLabel = &label});
}

} // namespace

void BuildStartScreen(SceneObject& root)
{
    ScreenFrame frame(root);
    SceneObject& corner =
        frame.Slot(Placement::At(anchor::kTopLeft, kTopLeftSpot, kRoundButtonSize), Entrance::FromTop);
    Button& settings = AddButton(corner, "settingsButton", Placement::Fill(), {.icon = "gear", .isRound = true}).button;
    SceneObject& hints = AddHintSlot(frame);
    // Where the game screen puts its hint: lower down, the words would cover the car on the first level.
    const Placement besideTheStroke = Placement::Centered({250, 400}, {520, 200});

    SceneObject& menu = AddNode(frame.Content(), "Menu");
    // Columns run from -1 to 1. Column -1 gives x = -310 and delay 0, column 0 gives x = 0 and
    // 0.05, column 1 gives x = 310 and 0.1, so the row comes in from left to right. Slots 236 wide
    // at a step of 310 leave gaps of 74.
    const auto menuSlot = [&](int column) -> SceneObject& {
        const Placement placement = Placement::At(anchor::kBottom, {310 * column, 180}, {236, 236});
        return frame.Slot(menu, placement, Entrance::FromBottom, 0.05f * static_cast<float>(column + 1));
    };
    const MenuButton skins = AddMenuButton<ui::ButtonNotifierCollection>(menuSlot(-1), "skinsCollectionButton",
                                                                         Tint::Blue, "shirt", "SKINS");
    const MenuButton spin =
        AddMenuButton<ui::ButtonNotifierRoulette>(menuSlot(0), "rouletteButton", Tint::Purple, "wheel", "SPIN");
    const MenuButton home =
        AddMenuButton<ui::ButtonNotifierMansion>(menuSlot(1), "builderButton", Tint::Blue, "house", "HOME");

    // Several initializers also create nodes as they are evaluated, so reordering these fields
    // changes the order in which the nodes are added. Only the spin button gets an unlock tag.
    root.Add<ui::StartScreen>({.currencyCounter = &AddCoinCounter(frame),
                               .levelCounter = &AddLevelCounter(frame),
                               .commonTutorialRoot = &AddDragHint(hints, "DRAG TO DIG", besideTheStroke),
                               .shopTutorialRoot = &AddDragHint(hints, "DIG TO THE SHOP " + InlineIcon("cart")),
                               .progressWidget = &AddProgressWidget(frame),
                               .navigationButtonsRoot = &menu,
                               .skinsCollectionButton = &skins.button,
                               .rouletteButton = &spin.button,
                               .rouletteButtonUnlockLevelLabel = &AddUnlockTag(spin),
                               .builderButton = &home.button,
                               .settingsButton = &settings});
    frame.Finish();
}

} // namespace content
