/*
 * Builds the three result screens: common, bonus and shop. In each, an events listener goes on the
 * root first, because the reward, the stars and the closing Finish helper all refer to it.
 * Animation clips fire named events, and subscriptions made here pass them on to the listener's
 * methods. The common screen adds stars and a builder's bar, run by an animator of their own.
 * Buttons, labels and anchors end up as pointers in the screen's component.
 */
#include "content/ui/Kit.h"
#include "content/ui/UiTemplates.h"
#include "game/builder/BuilderProgressController.h"
#include "game/ui/screens/ResultScreenAnimationEventsListener.h"
#include "game/ui/screens/ResultScreenBonus.h"
#include "game/ui/screens/ResultScreenCommon.h"
#include "game/ui/screens/ResultScreenShop.h"

namespace content {
namespace {

using namespace kit;
using StarsListener = ui::ResultScreenCommonAnimationEventsListener;

// Each name is used twice, where a clip fires the event and where the listener subscribes to it,
// and the two have to match.
constexpr const char* kCoinsEvent = "OnShowCounters";
constexpr const char* kBigStarEvent = "OnBigStarShown";
constexpr const char* kSmallStarEvent = "OnStarShown";
// The timing in StarsClip has room for four at most: a fifth star would land at 1.1, past the end
// of the clip.
constexpr int kStars = 3;

// With a height of 190, the button's lower edge is at 175, above the banner's 150.
constexpr Vec2 kActionSpot{0, 270};

Label& AddHeader(ScreenFrame& frame, std::string text, Tint tint)
{
    SceneObject& slot = frame.Slot(Placement::At(anchor::kTop, {0, -330}, {980, 260}), Entrance::FromTop, 0.1f);
    Label& label = AddRibbon(slot, std::move(text), tint, Placement::Fill());
    label.SetFontSize(88);
    return label;
}

/// The reward on its plate, the counter it flies to, and the clip event that sends it.
ui::ResultScreen::RewardSetup AddReward(ScreenFrame& frame, float height,
                                        ui::ResultScreenAnimationEventsListener& listener)
{
    // The coin is created before the label, so it comes first in the row. It is also both the icon
    // given to the screen and the point from which the currency sender works.
    SceneObject& slot = frame.Slot(Placement::At(anchor::kBottom, {0, height}, {380, 124}), Entrance::Pop, 0.35f);
    SceneObject& row = AddRow(AddPill(slot, Placement::Fill()).GetObject(), Placement::Fill(), 16);
    Picture& coin = AddIcon(row, "coin", Placement::Centered({}, {100, 100}));
    // This just schedules the event in the frame's showing; the Finish helper connects it to the
    // listener.
    frame.FireWhileShowing(0.95f, kCoinsEvent);
    return {.rewardLabel = &AddRowTitle(row, "", 88, kGold),
            .rewardIcon = &RectOf(coin),
            .currencyController = &AddCurrencySender(frame, coin, AddCoinCounter(frame).VfxAnchor()),
            .animationEventsListener = &listener};
}

// Screens with a reward must end with this rather than with the frame's own Finish, or the coins
// event would reach nobody. It comes last because the animator it subscribes to is what the
// frame's Finish returns.
void Finish(ScreenFrame& frame, ui::ResultScreenAnimationEventsListener& listener)
{
    frame.Finish().OnClipEvent(kCoinsEvent, {&listener, &ui::ResultScreenAnimationEventsListener::OnShowCounters});
}

SceneObject& AddActionSlot(ScreenFrame& frame, Vec2 spot)
{
    // The slot plays the entrance and the child node inside it pulses, so the two animations do
    // not work on the same object.
    SceneObject& action =
        AddNode(frame.Slot(Placement::At(anchor::kBottom, spot, kMainButtonSize), Entrance::Pop, 0.6f), "Action");
    Pulse(action, 0.025f);
    return action;
}

Button& AddContinueButton(SceneObject& action)
{
    return AddButton(action, "continueButton", Placement::Fill(), {.tint = Tint::Green, .text = "CONTINUE"}).button;
}

/// Big stars slam into their sockets one by one; after each, a small one lands on the builder's bar.
Clip StarsClip(int stars)
{
    // Keys are fractions of the clip, so seconds are divided by this. Star 1 starts at 0.5 / 2 =
    // 0.25, hits at 0.33 and its small star lands at 0.5; star 3 has 0.55, 0.63 and 0.8.
    constexpr float kSeconds = 2;
    Clip clip(kSeconds);
    for (int star = 1; star <= stars; ++star) {
        const float start = (0.2f + 0.3f * static_cast<float>(star)) / kSeconds;
        const float impact = start + 0.08f;
        const std::string big = fmt::format("BigStar{}", star);
        const std::string small = fmt::format("SmallStar{}", star);
        // The big star appears enlarged and tilted, shrinks slightly below its size at the impact
        // and springs back to 1. The event carries the star's number, which is also the key of its
        // anchor.
        clip.Fade<Picture>(big, {{start, 0}, {start + 0.03f, 1}})
            .Scale(big, {{start, 2.6f}, {impact, 0.88f, Ease::InQuad}, {impact + 0.1f, 1, Ease::OutBack}})
            .TurnZ(big, {{start, 50}, {impact, 0, Ease::InQuad}})
            .Fire(impact, kBigStarEvent, star);
        const float landing = impact + 0.17f;
        // The small star appears at the moment of impact, drops 260 onto the bar and vanishes on
        // landing, when its event fires.
        clip.Fade<Picture>(small, {{impact, 0}, {impact + 0.03f, 1}, {landing, 1}, {landing + 0.01f, 0}})
            .MoveY(small, {{impact, 260}, {landing, 0, Ease::InBack}})
            .Fire(landing, kSmallStarEvent, star);
    }
    return clip;
}

// The animator waits in NoStars until its "Stars" parameter equals 1, 2 or 3, then plays the clip
// for that number; with 0 it stays there. No state leads back, so the count is shown once. The
// graph is moved into the component, so it has to be complete by then.
Animator& AddStarsAnimator(SceneObject& root, StarsListener& listener)
{
    AnimatorGraph graph;
    AnimatorState& none = graph.State("NoStars");
    for (int stars = 1; stars <= kStars; ++stars) {
        const std::string state = fmt::format("Stars{}", stars);
        graph.State(state, StarsClip(stars));
        none.To(state, {When::Is("Stars", stars)});
    }
    Animator& animator = root.Add<Animator>({.graph = std::move(graph)});
    animator.ClipEvent(kBigStarEvent).Subscribe(&listener, &StarsListener::OnBigStarShown);
    animator.ClipEvent(kSmallStarEvent).Subscribe(&listener, &StarsListener::OnStarShown);
    return animator;
}

// The clips find their targets by name, so each star needs a distinct one in place of the icon's.
// Alpha 0 hides it until its clip fades it in.
void AddUnlitStar(SceneObject& socket, std::string name)
{
    Picture& star = AddIcon(socket, "star", Placement::Fill());
    star.GetObject().SetName(std::move(name));
    star.SetAlpha(0);
}

builder::BuilderProgressController& AddStars(ScreenFrame& frame, StarsListener& listener)
{
    // Sockets and bar share this parent so that one animator on it can reach the big and the small
    // stars alike.
    SceneObject& root = AddNode(frame.Content(), "Stars");
    SceneObject& sockets = frame.Slot(root, Placement::At(anchor::kTop, {0, -560}, {700, 260}), Entrance::Pop, 0.15f);
    SceneObject& progress = frame.Slot(root, Placement::At(anchor::kBottom, {0, 460}, {600, 76}), Entrance::Pop, 0.25f);
    const BarParts bar = AddBar(progress, Placement::Fill(), kGold);
    AddIcon(progress, "house", Placement::At(anchor::kRight, {10, 10}, {140, 140}));
    SceneObject& barStar = AddIcon(progress, "star", Placement::At(anchor::kLeft, {0, 4}, {124, 124})).GetObject();

    builder::TransformByIntDictionary anchors;
    for (int star = 1; star <= kStars; ++star) {
        // Side is -1, 0 or 1. The outer stars stand 235 out and 42 lower, at size 200 and tilted
        // by 14 degrees away from the middle; the centre one is upright at 250.
        const float side = static_cast<float>(star - 2);
        const Placement placement = Placement::Centered({235 * side, -42 * side * side}, Vec2(side == 0 ? 250 : 200));
        SceneObject& socket = AddIcon(sockets, "star_empty", placement).GetObject();
        socket.GetTransform().SetLocalEulerAngles({0, 0, -14 * side});
        anchors.AddStoredEntry(star, &socket.GetTransform());
        AddUnlitStar(socket, fmt::format("BigStar{}", star));
        // The small stars lie on top of one another over the same bar star. Separate names let
        // each drop in its own turn.
        AddUnlitStar(barStar, fmt::format("SmallStar{}", star));
    }

    // The animator is created here, after the loop, when the stars that its clips name already
    // exist.
    return frame.Content().Add<builder::BuilderProgressController>({.animator = &AddStarsAnimator(root, listener),
                                                                    .builderCounterLabel = &bar.label,
                                                                    .builderInfoRoot = &root,
                                                                    .progressFillImage = &bar.fill,
                                                                    .fillDuration = 0.25f,
                                                                    .bigStarsVfxAnchors = std::move(anchors),
                                                                    .smallStarVfxAnchor = &barStar.GetTransform(),
                                                                    .animationEventsListener = &listener});
}

} // namespace

void BuildCommonResultScreen(SceneObject& root)
{
    ScreenFrame frame(root, Entrances::InSequence);
    auto& listener = root.Add<StarsListener>();
    SceneObject& action = AddActionSlot(frame, kActionSpot);
    // The continue and build buttons fill the same slot, so the screen gets both and showing them
    // together would stack one on the other.
    root.Add<ui::ResultScreenCommon>({
        .reward = AddReward(frame, 610, listener),
        .headerText = &AddHeader(frame, "", Tint::Blue),
        .continueButton = &AddContinueButton(action),
        .mansionButton = &AddButton(action, "mansionButton", Placement::Fill(),
                                    {.tint = Tint::Green, .text = "BUILD", .icon = "hammer"})
                              .button,
        .builderProgressController = &AddStars(frame, listener),
    });
    Finish(frame, listener);
}

void BuildBonusResultScreen(SceneObject& root)
{
    ScreenFrame frame(root, Entrances::InSequence);
    auto& listener = root.Add<ui::ResultScreenAnimationEventsListener>();
    AddHeader(frame, "VAULT\nCRACKED!", Tint::Purple);
    const VideoButtonParts boost =
        AddVideoButton(AddActionSlot(frame, kMainActionSpot), "boostButton", Placement::Fill(),
                       {.tint = Tint::Yellow, .text = "+0", .icon = "coin"});
    // The video button is centred at 400 and its lower edge is at 305, which leaves room for this
    // one, reaching from 155 to 275. It enters at 0.9, after the offer at 0.6.
    SceneObject& decline = frame.Slot(Placement::At(anchor::kBottom, kDeclineSpot, {460, 120}), Entrance::Pop, 0.9f);
    root.Add<ui::ResultScreenBonus>(
        {.reward = AddReward(frame, 610, listener),
         .boostButton = &boost.video,
         .boostButtonLabel = boost.label,
         .boostButtonRewardIcon = &RectOf(*boost.icon),
         .skipButton = &AddTextButton(decline, "skipButton", Placement::Fill(), "No thanks")});
    Finish(frame, listener);
}

// With no builder's bar at 460 to clear, the reward sits lower than on the common screen, at 480
// instead of 610. It then spans 418 to 542, above the button, whose top is at 365.
void BuildShopResultScreen(SceneObject& root)
{
    ScreenFrame frame(root, Entrances::InSequence);
    auto& listener = root.Add<ui::ResultScreenAnimationEventsListener>();
    root.Add<ui::ResultScreenShop>({.reward = AddReward(frame, 480, listener),
                                    .headerText = &AddHeader(frame, "", Tint::Blue),
                                    .continueButton = &AddContinueButton(AddActionSlot(frame, kActionSpot))});
    Finish(frame, listener);
}

} // namespace content
