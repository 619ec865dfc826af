/*
 * Builds the screen shown during a level and the one shown when it is failed. Each builder opens a
 * ScreenFrame on the root, fills its slots, adds the screen's component with pointers to the
 * controls, and ends with Finish. The helpers return what the component needs, or attach a small
 * component of their own to what they make. Behaviour such as reacting to a press is left to those
 * components.
 */
#include "content/ui/Kit.h"
#include "content/ui/UiTemplates.h"
#include "content/ui/screens/Hints.h"
#include "game/level/finish/CompleteButton.h"
#include "game/level/finish/CompleteButtonController.h"
#include "game/level/objects/PerfectsController.h"
#include "game/ui/screens/FailScreen.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/widgets/hud/LevelCounter.h"
#include "platform/animation/ClipPlayer.h"

namespace content {
namespace {

using namespace kit;

// Makes three key places numbered from 0, at x = -82, 0 and 82. The faint key shape is not handed
// over, so it stays as the empty place whatever the screen does with the icon and the glow.
ui::GameScreen::KeyByNumberDictionary AddKeySlots(ScreenFrame& frame)
{
    SceneObject& slot =
        frame.Slot(Placement::At(anchor::kTopRight, {-180, kTopRightSpot.y + 6}, {290, 104}), Entrance::FromTop);
    AddPill(slot, Placement::Fill());
    const auto addKey = [&](int index) {
        SceneObject& key = AddNode(slot, "Key", Placement::Centered({82 * (index - 1), 0}, {84, 84}));
        AddIcon(key, "key_shape", Placement::Fill(Insets::All(6))).SetAlpha(0.28f);
        Picture& glow = AddSprite(key, Art("glow"), Placement::Fill(Insets::All(-16)), kGold.WithAlpha(0.55f));
        return ui::GameScreen::KeyInfo{&AddIcon(key, "key", Placement::Fill()), &glow};
    };
    return {{0, addKey(0)}, {1, addKey(1)}, {2, addKey(2)}};
}

Button& AddFinishButton(ScreenFrame& frame)
{
    // The centre is 280 above the bottom edge and the button 170 high, so its lower edge is at
    // 195, clear of the banner's 150.
    SceneObject& holder =
        AddNode(frame.Content(), "Finish", Placement::At(anchor::kBottom, {0, kBannerClearance + 130}, {520, 170}));
    SceneObject& grower = AddNode(holder, "Grower");
    // The controller sits on the holder, while the CompleteButton it drives and the visible button
    // belong to the child, so the two can change independently.
    holder.Add<level::CompleteButtonController>({.completeButton = &grower.Add<level::CompleteButton>({})});
    return AddButton(grower, "finishButton", Placement::Fill(), {.tint = Tint::Green, .text = "FINISH", .icon = "flag"})
        .button;
}

void AddLevelCounter(ScreenFrame& frame)
{
    SceneObject& slot = frame.Slot(Placement::At(anchor::kTop, {0, kTopLeftSpot.y + 6}, {350, 90}), Entrance::FromTop);
    // The text starts empty because LevelCounter is given the label.
    Label& label = AddTitle(slot, "", 76);
    label.GetObject().Add<ui::LevelCounter>({.counterLabel = &label});
}

/// Cell bars across the whole screen.
void AddBars(SceneObject& parent)
{
    constexpr Color kSteel = Color::Hex(0x565c86);
    // The six bars stand at x = -475, -285, -95, 95, 285 and 475, even about the middle.
    for (int i = -3; i <= 2; ++i) {
        // The anchors already span the full height, and size adds to that span, so a bar is 700
        // longer than the screen is high.
        const Placement bar{
            .anchorMin = anchor::kBottom, .anchorMax = anchor::kTop, .position = {190 * i + 95, 0}, .size = {46, 700}};
        // The insets leave a highlight 46 - 8 - 28 = 10 wide, nearer the left edge.
        AddBox(AddBox(parent, bar, kSteel).GetObject(), Placement::Fill({8, 0, 28, 0}), kSteel.Shaded(1.35f));
    }
    for (const float y : {0.1f, 0.9f}) {
        const Placement rail{.anchorMin = {0, y}, .anchorMax = {1, y}, .size = {0, 60}};
        AddBox(AddBox(parent, rail, kSteel.Shaded(0.85f)).GetObject(), Placement::Fill({0, 40, 0, 8}),
               kSteel.Shaded(1.2f));
    }
}

} // namespace

void BuildGameScreen(SceneObject& root)
{
    ScreenFrame frame(root);
    SceneObject& corner =
        frame.Slot(Placement::At(anchor::kTopLeft, kTopLeftSpot, kRoundButtonSize), Entrance::FromTop);
    Button& restart =
        AddButton(corner, "restartButton", Placement::Fill(), {.icon = "restart", .isRound = true}).button;
    AddLevelCounter(frame);
    SceneObject& hint = AddHintSlot(frame);
    // Lower down, the words would cover the car that they speak of.
    const Placement besideTheStroke = Placement::Centered({250, 400}, {520, 200});
    SceneObject& praise = AddNode(frame.Content(), "Praise", Placement::At(anchor::kTop, {0, -232}, {}));

    // Initialisers in braces run in the order written, so this also creates the finish button, the
    // drag hint, the praise controller and the key slots, in that order, before GameScreen itself
    // is added.
    root.Add<ui::GameScreen>(
        {.restartButton = &restart,
         .restartButtonRoot = &restart.GetObject(),
         .finishButton = &AddFinishButton(frame),
         .startTutorialRoot = &AddDragHint(hint, "DIG TO\nTHE CAR " + InlineIcon("car"), besideTheStroke),
         .perfectsController = &praise.Add<level::PerfectsController>({.perfectAnchor = &praise.GetTransform()}),
         .keysByNumber = AddKeySlots(frame)});
    frame.Finish();
}

void BuildFailScreen(SceneObject& root)
{
    ScreenFrame frame(root);
    frame.Dim(0.66f);
    AddBars(frame.Slot(frame.Back(), Placement::Fill(), Entrance::FromTop));
    // The last arguments of the ribbon, emblem and button slots rise from 0.12 to 0.22 and 0.34,
    // so that they enter one after another.
    AddRibbon(frame.Slot(Placement::Centered({0, 440}, {900, 240}), Entrance::Pop, 0.12f), "BUSTED!", Tint::Red,
              Placement::Fill())
        .SetFontSize(136);

    SceneObject& emblem = frame.Slot(Placement::Centered({0, 40}, {440, 440}), Entrance::Pop, 0.22f);
    AddSprite(emblem, Art("glow"), Placement::Fill(Insets::All(-170)), kCoral.WithAlpha(0.7f));
    // The pivot near the top makes the handcuffs swing as if hung up. It lies (0.85 - 0.5) * 440 =
    // 154 above the middle, and the position adds the same 154 to keep the picture centred.
    AddIcon(emblem, "handcuffs", {.pivot = {0.5f, 0.85f}, .position = {0, 154}, .size = {440, 440}})
        .GetObject()
        .Add<ClipPlayer>({.clip = Clip(2).Looping().TurnZ("", Keys::Wave(8)), .playsOnEnable = true});

    SceneObject& action = frame.Slot(Placement::Centered({0, -440}, {680, kMainButtonSize.y}), Entrance::Pop, 0.34f);
    Button& restart = AddButton(action, "restartButton", Placement::Fill(),
                                {.tint = Tint::Green, .text = "TRY AGAIN", .icon = "restart"})
                          .button;
    // The pulse goes on the button rather than on its slot, which has the entrance to play.
    Pulse(restart.GetObject());
    root.Add<ui::FailScreen>({.restartButton = &restart});
    frame.Finish();
}

} // namespace content
