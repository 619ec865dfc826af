/*
 * Turns a root object into a screen that can be shown and hidden. The constructor makes the canvas
 * and its three layers, and the calls to Slot and FireWhileShowing are collected as parts and
 * cues. Finish then builds the show and hide clips from those lists and wires them into the
 * animator's states. Call it once and last: slots and cues added later are in neither the clips
 * nor the sequence.
 */
#include "content/ui/kit/Frames.h"

#include "game/ui/CanvasHelper.h"
#include "game/ui/UiItemBehaviours.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace content::kit {
namespace {

constexpr float kFadeInSeconds = 0.18f;
// Shared by the show clip and the entrance sequence, so both bring a part in at the same pace.
constexpr float kEntranceSeconds = 0.36f;
constexpr float kHideSeconds = 0.2f;
/// Lets a hiding start from wherever an unfinished showing has got to.
constexpr float kInterruptionFade = 0.08f;
constexpr float kSlideDistance = 260;

// Alpha 0 keeps the screen invisible until the show clip fades it in. The root is returned so that
// this can run in the constructor's initialiser list, before any layer is added.
SceneObject& WithCanvas(SceneObject& root)
{
    Canvas::Attach(root, {.mode = CanvasMode::Camera, .sortingLayer = SortingLayers::kUi, .sortingOrder = 500});
    root.Add<CanvasGroup>({.alpha = 0});
    return root;
}

Vec2 SlideOffset(Entrance entrance)
{
    switch (entrance) {
    case Entrance::FromTop:
        return {0, kSlideDistance};
    case Entrance::FromBottom:
        return {0, -kSlideDistance};
    case Entrance::FromLeft:
        return {-kSlideDistance, 0};
    case Entrance::FromRight:
        return {kSlideDistance, 0};
    // A pop scales in place, so it has no offset.
    default:
        return {};
    }
}

/// The same entrances as the show clip's, for an entrance sequence.
std::vector<ui::DynamicElement::AnimationSettings> EntranceSettings(Entrance entrance)
{
    const ui::TweenSettings timing{.duration = kEntranceSeconds, .ease = Ease::OutBack};
    if (entrance == Entrance::Pop)
        return {ui::ScaleTweenSettings{timing, 0}};
    // The fade takes 0.3 of the entrance, about 0.11 seconds, as in the show clip; the part is
    // opaque well before it stops moving.
    const ui::TweenSettings fade{.duration = 0.3f * kEntranceSeconds, .ease = Ease::Linear};
    return {ui::LocalMoveTweenSettings{timing, SlideOffset(entrance)}, ui::FadeTweenSettings{fade, 0}};
}

/// Holds `from` until `start`, eases to `to` by `end`, and holds that.
Keys Change(float from, float to, float start, float end, Ease ease)
{
    // Times are fractions of the clip, from 0 to 1, and the ease belongs to the key it leads to.
    // Change(0, 1, 0.25, 0.5, ease) stays at 0 for the first quarter and is at 1 from the middle
    // on.
    std::vector<Keys::Key> keys{{start, from}, {end, to, ease}};
    return Keys(std::move(keys));
}

} // namespace

// Members are initialised in the order the class declares them, and that order puts Back under
// Content under Front. Reordering the fields would change what is drawn over what.
ScreenFrame::ScreenFrame(SceneObject& root, Entrances entrances)
    : entrances_(entrances), root_(WithCanvas(root)), back_(AddNode(root, "Back")), content_(AddNode(root, "Content")),
      front_(AddNode(root, "Front"))
{
    // Only the content layer follows the safe area; the other two reach the screen's edges.
    root.Add<ui::CanvasHelper>({.safeAreaTransform = &RectOf(content_)});
}

void ScreenFrame::Dim(float opacity)
{
    AddBox(back_, Placement::Fill(), Color::Hex(0x17122e, opacity)).SetCatchesPointer(true);
}

void ScreenFrame::Backdrop(Color top, Color bottom)
{
    AddBox(back_, Placement::Fill(), bottom).SetCatchesPointer(true);
    // The art in the top colour is laid over the solid bottom colour, which shows where the art
    // fades out.
    AddNode(back_, "Gradient").Add<Picture>({.sprite = Art("fade"), .color = top});
}

SceneObject& ScreenFrame::Slot(const Placement& placement, Entrance entrance, float delay)
{
    return Slot(content_, placement, entrance, delay);
}

SceneObject& ScreenFrame::Slot(SceneObject& parent, const Placement& placement, Entrance entrance, float delay)
{
    // The clips move an inner rectangle, so that the outer one stays free to follow its anchors.
    SceneObject& slot = AddNode(AddNode(parent, "SlotAnchor", placement), fmt::format("Slot{}", parts_.size()));
    // The show clip fades this group, so a sliding slot can't do without it.
    slot.Add<CanvasGroup>();
    // The count of parts names the slot, "Slot0", "Slot1" and so on, so names stay unique in the
    // frame even for slots under different parents. The clips find the slot by this name.
    parts_.push_back({slot.Name(), entrance, delay});
    if (entrances_ == Entrances::InSequence)
        parts_.back().element = &slot.Add<ui::DynamicElement>({EntranceSettings(entrance)});
    return slot;
}

void ScreenFrame::FireWhileShowing(float seconds, std::string eventName)
{
    cues_.push_back({seconds, std::move(eventName)});
}

// The clip lasts as long as its latest entrance or cue, and never less than the root's fade, so
// the divisions by `seconds` are sound. A single part delayed by 0.3 makes it 0.66 long and moves
// from 0.3 / 0.66 = 0.45 to 1.
Clip ScreenFrame::ShowClip() const
{
    float seconds = kFadeInSeconds;
    // Parts moved by the sequence count too, though they get no keys below, so the showing still
    // outlasts their entrances.
    for (const Part& part : parts_)
        seconds = std::max(seconds, part.delay + kEntranceSeconds);
    // The extra 0.05 keeps a cue off the very end of the clip. A cue at 1 second, with nothing
    // later, makes the clip 1.05 long and fires at 0.95 of it.
    for (const Cue& cue : cues_)
        seconds = std::max(seconds, cue.seconds + 0.05f);

    Clip clip(seconds);
    clip.Fade<CanvasGroup>("", Change(0, 1, 0, kFadeInSeconds / seconds, Ease::OutQuad));
    // A part that the sequence moves is left out of the clips, which would hold it at rest.
    for (const Part& part : parts_) {
        if (part.element)
            continue;
        const float start = part.delay / seconds;
        const float end = (part.delay + kEntranceSeconds) / seconds;
        const Vec2 offset = SlideOffset(part.entrance);
        if (part.entrance == Entrance::Pop)
            clip.Scale(part.bone, Change(0, 1, start, end, Ease::OutBack));
        else
            clip.MoveX(part.bone, Change(offset.x, 0, start, end, Ease::OutBack))
                .MoveY(part.bone, Change(offset.y, 0, start, end, Ease::OutBack))
                .Fade<CanvasGroup>(part.bone, Change(0, 1, start, Lerp(start, end, 0.3f), Ease::Linear));
    }
    for (const Cue& cue : cues_)
        clip.Fire(cue.seconds / seconds, cue.name);
    return clip;
}

// Delays are ignored, so the parts leave together. A popped part shrinks only to 0.6, since the
// root's fade hides the rest.
Clip ScreenFrame::HideClip() const
{
    Clip clip(kHideSeconds);
    clip.Fade<CanvasGroup>("", Keys::FromTo(1, 0, Ease::InQuad));
    for (const Part& part : parts_) {
        if (part.element)
            continue;
        const Vec2 offset = SlideOffset(part.entrance);
        if (part.entrance == Entrance::Pop)
            clip.Scale(part.bone, Keys::FromTo(1, 0.6f, Ease::InBack));
        else
            clip.MoveX(part.bone, Keys::FromTo(0, offset.x, Ease::InQuad))
                .MoveY(part.bone, Keys::FromTo(0, offset.y, Ease::InQuad));
    }
    return clip;
}

Animator& ScreenFrame::Finish(AnimatorGraph graph)
{
    graph.State("Hidden").On("show", "Show");
    graph.State("Show", ShowClip())
        .With<ui::UiItemShowStateMachineBehaviour>()
        .On("hide", "Hide", kInterruptionFade)
        .Then("Shown");
    // Holds the root opaque once the show clip is over. The parts are at rest by then, which is
    // where the hide clip starts, so this way out needs no blend.
    graph.State("Shown", Clip().Fade<CanvasGroup>("", 1)).On("hide", "Hide");
    // There is no way from here straight back to "Show"; a hiding runs on to "Hidden" first.
    graph.State("Hide", HideClip()).With<ui::UiItemHideStateMachineBehaviour>().Then("Hidden");
    if (entrances_ == Entrances::InSequence) {
        auto& sequence = root_.Add<ui::DynamicElementsSequence>({});
        // In this mode Slot gave each part an element, so the dereference holds. The delays are
        // the same ones that set the show clip's length.
        for (const Part& part : parts_)
            sequence.AddElement(*part.element, part.delay);
    }
    return root_.Add<Animator>({.graph = std::move(graph)});
}

// The ribbon is a child of the panel, so it pops in with it. It is 130 narrower than the panel and
// 200 high, the height at which its art keeps its own scale.
SceneObject& AddDialog(ScreenFrame& frame, Vec2 size, std::string title, Tint tint)
{
    frame.Dim();
    SceneObject& panel =
        AddPanel(frame.Slot(Placement::Centered({0, 20}, size), Entrance::Pop), Placement::Fill()).GetObject();
    AddRibbon(panel, std::move(title), tint, Placement::At(anchor::kTop, {0, 5}, {size.x - 130, 200}));
    return panel;
}

// The offset is from the top-right corner of the parent, so the button belongs under the panel
// that AddDialog returns.
Placement DialogCorner()
{
    return Placement::At(anchor::kTopRight, {-22, -30}, {124, 124});
}

} // namespace content::kit
