/*
 * Builds three reward screens: a grid of nine chests, a single large chest, and a popup that
 * presents one item. Both chest screens use AddChestModel, whose graph runs from appearing through
 * idling to opening and vanishing, and reports the moment the lid opens through a clip event. The
 * builders follow one order: create a ScreenFrame, fill its slots, add the screen component with
 * pointers to the finished widgets, then call Finish.
 */
#include "content/effects/Effect.h"
#include "content/rewards/RewardKit.h"
#include "content/rewards/RewardTemplates.h"
#include "game/rewards/NewItemPopup.h"
#include "game/rewards/chests/Chest.h"
#include "game/rewards/chests/ChestKeysController.h"
#include "game/rewards/chests/MultipleChestsScreen.h"
#include "game/rewards/chests/SingleChestScreen.h"
#include "game/shell/tuning/GameConfig.h"

namespace content {
namespace {

using namespace kit;
using namespace rewards;

// Clip events are matched by name, so the code that fires one and the code that handles it share
// these constants.
constexpr const char* kLidEvent = "AnimationEvent";
constexpr const char* kShowChestEvent = "OnShowChest";

// Describes one kind of chest. The pictures are found as "chest_", the art name, and then "open",
// "lid" or "body", so "wood" needs "chest_wood_lid" and its two companions.
struct ChestLook {
    /// Names its three pictures.
    const char* art;
    // Edge of the square chest in design units. The heights of its hops and its offsets in the
    // model are shares of this, so a chest can be resized here alone.
    float size;
    /// How long it strains before the lid flies open.
    float rattleSeconds;
    /// Where in its idle loop it hops, from 0 to 1, so that neighbours take turns.
    float hopTime;
};

// Opening can start from Appear or Idle; from Rattle on, the states follow one another without a
// trigger. For the wooden chest the clips from Rattle to Vanish take 0.3 + 0.32 + 0.2 = 0.82 s,
// and for the royal one 0.7 + 0.32 + 0.2 = 1.22 s.
AnimatorGraph ChestGraph(const ChestLook& look)
{
    // The hop takes 0.18 of the loop, and its start is kept between 0.05 and 0.75, so it ends by
    // 0.93 and is not cut by the loop's seam. A hopTime of 0.3 gives 0.26 to 0.44, or about 0.73 s
    // to 1.23 s of the 2.8 s.
    const float hop = 0.05f + 0.7f * look.hopTime;
    const auto during = [hop](float share) { return hop + 0.18f * share; };
    // The chest leaves the ground only between the shares 0.2 and 0.8. It crouches to 0.92 before
    // that, stretches at the top and gives way to 0.95 on landing, then returns to 1 so that the
    // loop joins up.
    const Clip idle =
        Clip(2.8f)
            .Looping()
            .Squash(
                "Chest",
                {{during(0), 1}, {during(0.2f), 0.92f}, {during(0.5f), 1.06f}, {during(0.8f), 0.95f}, {during(1), 1}})
            .MoveY("Chest", {{during(0.2f), 0}, {during(0.5f), look.size * 0.05f}, {during(0.8f), 0}});
    // The number of swings follows the length, at about nine a second, and is rounded so that the
    // wave ends on a whole swing: 0.3 s gives 3 and 0.7 s gives 6. The squash ends at 0.84, where
    // Gape takes over.
    const Clip rattle = Clip(look.rattleSeconds)
                            .TurnZ("Chest", Keys::Wave(6, 0, 0, RoundToInt(look.rattleSeconds * 9)))
                            .Squash("Chest", Keys::FromTo(1, 0.84f, Ease::InQuad));
    Clip gape = Clip(0.32f).Active("Lid", 0).Active("OpenLid", 1);
    // Copied at this point on purpose: it takes over the swap of the lids, but not the squash, the
    // jump or the event added to gape below. Copied later, it would report the opening a second
    // time.
    Clip vanish = gape;
    gape.Squash("Chest", {{0, 0.84f}, {0.3f, 1.16f}, {1, 1}})
        .MoveY("Chest", {{0, 0}, {0.35f, look.size * 0.08f}, {1, 0}})
        .Fire(0, kLidEvent);
    // Shortens the copy from 0.32 s to 0.2 s and shrinks the open chest to nothing.
    vanish.Lasting(0.2f).Scale("Chest", Keys::FromTo(1, 0, Ease::InBack));

    AnimatorGraph graph;
    graph.State("Appear", Clip(0.35f).Scale("Chest", Keys::FromTo(0, 1, Ease::OutBack)))
        .With<ChestAppearanceStateMachineBehaviour>()
        .On(ChestModel::OpenTriggerId, "Rattle", 0.05f)
        .Then("Idle");
    graph.State("Idle", idle).On(ChestModel::OpenTriggerId, "Rattle", 0.05f);
    graph.State("Rattle", rattle).Then("Gape");
    graph.State("Gape", gape).Then("Vanish");
    graph.State("Vanish", vanish).With<ChestDisappearanceStateMachineBehaviour>().Then("Gone");
    // Names no following state and holds the scale at 0, so the chest stays out of sight after
    // Vanish.
    graph.State("Gone", Clip().Scale("Chest", 0));
    return graph;
}

// The animator sits on "Model" and moves its child "Chest", so the model's own placement is left
// alone. The chest's pivot is 8% up its box, and the offset of -0.42 is 0.08 - 0.5, which brings
// the box back over that of the model.
ChestModel& AddChestModel(SceneObject& parent, const ChestLook& look)
{
    // Beside the model, so that an effect does not vanish with it.
    Transform& effects = AddNode(parent, "Effects").GetTransform();
    SceneObject& model = AddNode(parent, "Model", Placement::Centered({0, look.size * 0.05f}, Vec2(look.size)));
    // It squashes onto its feet.
    SceneObject& chest =
        AddNode(model, "Chest", {.pivot = {0.5f, 0.08f}, .position = {0, -0.42f * look.size}, .size = Vec2(look.size)});
    // The node names "Lid" and "OpenLid" are the ones that ChestGraph switches, so they have to
    // stay the same in both places.
    const auto addPart = [&](const char* name, const char* picture) -> SceneObject& {
        SceneObject& part = AddNode(chest, name);
        part.Add<Picture>({.sprite = RewardArt(fmt::format("chest_{}_{}", look.art, picture))});
        return part;
    };
    // Starts switched off, so that the closed lid shows until Gape swaps the two.
    addPart("OpenLid", "open").SetActive(false);
    addPart("Lid", "lid");
    addPart("Body", "body");

    auto& animator = model.Add<Animator>({.graph = ChestGraph(look)});
    // The listener is added to the same object as ChestModel, because AddChest looks it up there.
    animator.OnClipEvent(kLidEvent,
                         {&model.Add<ChestAnimationEventsListener>(), &ChestAnimationEventsListener::AnimationEvent});
    return model.Add<ChestModel>(
        {.backgroundVfxAnchor = &effects, .foregroundVfxAnchor = &effects, .chestAnimator = &animator});
}

// The coins are passed on beside the icon because AddChest also needs their rectangle as the
// chest's currency icon.
struct RewardIconParts {
    RewardIcon& icon;
    Picture& coins;
};

// Builds a prize picture and a pile of coins with a count, in sizes that are shares of the given
// one: at 235, the coins are about 155 wide and the count's font is 70.5. Each picture pops inside
// a "Place" node of its own, which keeps the position apart from the animation.
RewardIconParts AddRewardIcon(SceneObject& parent, float size)
{
    const auto popping = [&](const Placement& placement, const char* name) -> SceneObject& {
        return AddPoppingNode(AddNode(parent, "Place", placement), name);
    };
    auto& prize = popping(Placement::Centered({0, 4}, Vec2(size)), "Prize").Add<Picture>({.keepsAspect = true});
    auto& coins = popping(Placement::Centered({0, size * 0.16f}, Vec2(size * 0.66f)), "Coins")
                      .Add<Picture>({.sprite = Icon("coins_medium"), .keepsAspect = true});
    Label& count = AddTitle(parent, "", size * 0.3f, Placement::Centered({0, -size * 0.27f}, {size, size * 0.36f}));
    return {parent.Add<RewardIcon>({.prizeIconImage = &prize, .coinsIconImage = &coins, .coinsCountLabel = &count}),
            coins};
}

// Reward and chest are both built at 235 on the button's face, so that the reward is left in the
// chest's place once the chest has shrunk away.
void AddChest(SceneObject& slot, int index)
{
    const ButtonParts parts = AddBareButton(slot, "chestButton", Placement::Fill());
    AddCard(parts.face, Placement::Fill(), Color::Hex(0x8f7bf0));
    AddSprite(parts.face, Art("glow"), Placement::Fill({6, 18, 6, 6}), Color::Hex(0xfff3c4, 0.6f));
    const RewardIconParts reward = AddRewardIcon(AddNode(parts.face, "Reward"), 235);
    // Row plus column runs from 0 to 4, so chests on the same diagonal hop together, and the next
    // diagonal does so 0.7 / 12 of the loop later, about 0.16 s.
    const float hopTime = static_cast<float>(index / 3 + index % 3) / 12;
    ChestModel& model = AddChestModel(parts.face, {"wood", 235, 0.3f, hopTime});
    slot.Add<Chest>({.model = &model,
                     .button = &parts.button,
                     .animationEventsListener = model.GetObject().Get<ChestAnimationEventsListener>(),
                     .rewardIcon = &reward.icon,
                     .currencyIcon = &RectOf(reward.coins)});
}

void AddChests(ScreenFrame& frame)
{
    constexpr Vec2 kCenter{0, -45};
    constexpr Vec2 kStep{312, 282};
    for (int index = 0; index < 9; ++index) {
        // Index 0 is at the top left and 8 at the bottom right. Index 5 is column 2 of row 1, so
        // its centre is (312, -45). Cells are 20 smaller than the step, which is the gap between
        // them. The entrance delay grows along the diagonals from 0.1 to 0.26.
        const int column = index % 3;
        const int row = index / 3;
        const Placement placement = Placement::Centered(kCenter + kStep * Vec2(column - 1, 1 - row), kStep - 20.0f);
        AddChest(frame.Slot(placement, Entrance::Pop, 0.1f + 0.04f * static_cast<float>(row + column)), index);
    }
}

RewardIcon& AddBestPrize(ScreenFrame& frame)
{
    SceneObject& slot = frame.Slot(Placement::Centered({0, 650}, {640, 480}), Entrance::FromTop);
    // Shared by the rays, the glow and the prize, so that they stay centred on one another when it
    // moves.
    const Placement place = Placement::Centered({0, 60}, {360, 360});
    AddSunburst(slot, Placement::Centered(place.position, {700, 700}), kGold.WithAlpha(0.55f));
    AddSprite(slot, Art("glow"), Placement::Centered(place.position, {520, 520}), Color::Hex(0xfff3c4, 0.8f));
    // The outer node holds the place and the inner one hovers, so the floating does not disturb
    // the placement.
    SceneObject& prize = AddNode(AddNode(slot, "BestPrize", place), "Hover");
    Hover(prize, 8);
    RewardIcon& icon = AddRewardIcon(prize, 360).icon;
    AddRibbon(slot, "BEST PRIZE", Tint::Yellow, Placement::Centered({0, -175}, {680, 170})).SetFontSize(72);
    return icon;
}

ChestKeysController& AddKeys(SceneObject& footer)
{
    SceneObject& root = AddPoppingNode(footer, "Keys");
    SceneObject& plate = AddPill(root, Placement::Centered({0, 50}, {560, 170})).GetObject();
    for (int key = 0; key < GameConfig::ChestKeysCount; ++key) {
        // Key - 1 gives -160, 0 and 160, which is centred for three keys; a different
        // ChestKeysCount needs a different offset here.
        SceneObject& place = AddNode(plate, "Key", Placement::Centered({160 * (key - 1), 0}, {135, 135}));
        AddSprite(place, Icon("key_shape"), Placement::Fill(), Color::White().WithAlpha(0.2f));
        place.Add<ChestKey>({.icon = &AddIcon(place, "key", Placement::Fill()).GetObject()});
    }
    AddTitle(root, "Pick a chest!", 60, Placement::Centered({0, -90}, {700, 90}));
    auto& controller = root.Add<ChestKeysController>();
    // Has to follow the loop: the controller is given no pointers to the keys, so they must
    // already be in place below it.
    controller.FillKeys();
    return controller;
}

} // namespace

void BuildMultipleChestsScreen(SceneObject& root)
{
    ScreenFrame frame(root, Entrances::InSequence);
    frame.Backdrop(kDusk.WithAlpha(0.85f), kNight.WithAlpha(0.9f));
    RewardIcon& bestPrize = AddBestPrize(frame);
    AddChests(frame);
    auto& counter = AddCoinCounter(frame);

    // The keys and the two buttons take up the same part of the footer, so they would overlap if
    // shown together.
    SceneObject& footer = frame.Slot(Placement::Centered({0, -650}, {800, 310}), Entrance::FromBottom, 0.2f);
    const VideoButtonParts moreKeys =
        AddVideoButton(footer, "rewardedVideoButton", Placement::Centered({0, 60}, {620, 175}),
                       {.tint = Tint::Yellow, .text = "+3 KEYS", .icon = "key", .fontSize = 68});
    Pulse(moreKeys.video.GetObject(), 0.025f);
    // FillChests comes after AddChests because the screen is not handed a list of the nine chests,
    // which must exist by then.
    root.Add<MultipleChestsScreen>(
            {.bestRewardIcon = &bestPrize,
             .rewardedVideoButton = &moreKeys.video,
             .continueButton =
                 &AddTextButton(footer, "continueButton", Placement::Centered({0, -95}, {460, 110}), "Continue"),
             .keysController = &AddKeys(footer),
             .currencyController = &AddCurrencySender(frame, RectOf(footer), counter.VfxAnchor())})
        .FillChests();
    frame.Finish();
}

void BuildSingleChestScreen(SceneObject& root)
{
    ScreenFrame frame(root, Entrances::InSequence);
    frame.Backdrop(kDusk.WithAlpha(0.85f), kNight.WithAlpha(0.9f));
    AddCoinCounter(frame);
    SceneObject& stage = frame.Slot(Placement::Centered({0, 40}, {700, 700}), Entrance::Pop);
    AddSunburst(stage, Placement::Centered({}, {1500, 1500}), kGold.WithAlpha(0.5f));
    AddSprite(stage, Art("glow"), Placement::Centered({}, {1300, 1300}), Color::Hex(0xffd98a, 0.7f));
    ChestModel& chest = AddChestModel(stage, {"royal", 680, 0.7f, 0.3f});
    // Starts hidden, so that the stage can come in first. The frame fires OnShowChest while it is
    // showing, and the listener given to the screen receives it.
    chest.Hide();
    AddRibbon(frame.Slot(Placement::Centered({0, 580}, {940, 200}), Entrance::FromTop, 0.1f), "MYSTERY CHEST",
              Tint::Purple, Placement::Fill());

    const Placement actionPlace = Placement::At(anchor::kBottom, kMainActionSpot, kMainButtonSize);
    // The button for the video and the free one both fill this node, so they share one place and
    // one pulse. The pulse is on a child of the slot, apart from the slot's own entrance.
    SceneObject& action = AddNode(frame.Slot(actionPlace, Entrance::Pop, 0.3f), "Action");
    Pulse(action, 0.025f);
    SceneObject& decline = frame.Slot(Placement::At(anchor::kBottom, kDeclineSpot, {460, 110}), Entrance::Pop, 0.5f);
    auto& listener = root.Add<SingleChestScreenAnimationEventsListener>();
    root.Add<SingleChestScreen>(
        {.rewardedVideoButton =
             &AddVideoButton(action, "rewardedVideoButton", Placement::Fill(), {.tint = Tint::Yellow, .text = "OPEN"})
                  .video,
         .freeOpenButton =
             &AddButton(action, "freeOpenButton", Placement::Fill(), {.tint = Tint::Green, .text = "OPEN"}).button,
         .noThanksButton = &AddTextButton(decline, "noThanksButton", Placement::Fill(), "No thanks"),
         .chestModel = &chest,
         .animationEventsListener = &listener});
    frame.FireWhileShowing(0.15f, kShowChestEvent);
    // The event is put in before Finish, and its handler is attached to what Finish returns, so
    // these two lines cannot change places.
    frame.Finish().OnClipEvent(kShowChestEvent, {&listener, &SingleChestScreenAnimationEventsListener::OnShowChest});
}

void BuildNewItemPopup(SceneObject& root)
{
    ScreenFrame frame(root);
    frame.Backdrop(kDusk, kNight);
    SceneObject& stage = frame.Slot(Placement::Centered({0, 20}, {720, 720}), Entrance::Pop, 0.1f);
    AddSunburst(stage, Placement::Centered({}, {1500, 1500}), kGold.WithAlpha(0.5f));
    AddSprite(stage, Art("glow"), Placement::Centered({}, {1050, 1050}), Color::Hex(0xfff3c4, 0.85f));
    // The picture, the amount and the header start empty; NewItemPopup gets pointers to them, as
    // their content depends on the reward.
    Picture& item = AddSprite(stage, nullptr, Placement::Fill());
    Hover(item.GetObject(), 14);
    // Hangs from the frame's content and not from the stage, so the confetti is not tied to the
    // stage's pop.
    AddScreenParticles(AddNode(frame.Content(), "Confetti", {}), Confetti(70, 38, 680));
    Label& amount = AddTitle(stage, "", 150, Placement::At(anchor::kBottom, {0, -55}, {700, 180}), kGold);

    Label& header = AddRibbon(frame.Slot(Placement::Centered({0, 580}, {920, 290}), Entrance::FromTop), "",
                              Tint::Yellow, Placement::Fill());
    SceneObject& action = frame.Slot(Placement::At(anchor::kBottom, {0, 330}, kMainButtonSize), Entrance::Pop, 0.45f);
    root.Add<NewItemPopup>(
        {.headerLabel = &header,
         .itemImage = &item,
         .closeButton =
             &AddButton(action, "closeButton", Placement::Fill(), {.tint = Tint::Green, .text = "COLLECT"}).button,
         .currencyCounterRoot = &AddCoinCounter(frame).GetObject(),
         .currencyRewardLabelRoot = &amount.GetObject(),
         .currencyRewardLabel = &amount});
    frame.Finish();
}

} // namespace content
