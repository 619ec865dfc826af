/*
 * Builds the two builder screens and the cell of the decorator's list. Each screen opens a frame,
 * fills its slots, finishes the frame and then adds the screen component with references to the
 * parts. The level bar, and the stars that fly to it, are common to both. Several looks are nodes
 * stacked in one place, such as the three views of a cell or the chosen look of a skin button, so
 * they have to be switched at run time. Icons and labels that depend on the player's progress
 * start out empty.
 */
#include "content/builder/BuilderTemplates.h"
#include "content/rewards/RewardKit.h"
#include "game/builder/BuilderManager.h"
#include "game/builder/screens/BuilderScreen.h"
#include "game/builder/screens/DecoratorScreen.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/ui/ScrollView.h"

namespace content {
namespace {

using namespace kit;
using namespace game::builder;

constexpr Vec2 kSkinCardSize{244, 270};
constexpr Vec2 kCellSize{290, 430};
constexpr Color kCardBlue = Color::Hex(0xd9f1ff);
constexpr Color kCardGreen = Color::Hex(0xcdf5a8);
constexpr Color kCardViolet = Color::Hex(0xd9b3ff);
constexpr Color kCardGrey = Color::Hex(0x8d88b3);

/// Grows from a speck each time it is switched on. Until then it is too small to press.
SceneObject& PoppingIn(SceneObject& object, float delay = 0)
{
    // Key times are fractions of the clip, so the delay is turned into one. A delay of 0.3 gives a
    // clip of 0.6 seconds, which stays at 0.001 for the first half and grows to 1 in the second.
    const float seconds = delay + 0.3f;
    const Keys size{{delay / seconds, 0.001f}, {1, 1, Ease::OutBack}};
    object.Add<ClipPlayer>({.clip = Clip(seconds).Scale("", size), .playsOnEnable = true});
    return object;
}

AnimatorGraph LevelStarGraph()
{
    // The star swells to 1.6 in the first quarter, 0.175 seconds, and bounces back to 1 by the
    // end.
    const Clip cheer = Clip(0.7f).Scale("Star", {{0, 1}, {0.25f, 1.6f}, {1, 1, Ease::OutBounce}});
    AnimatorGraph graph;
    graph.State("Still").To("Filling", {When::Is("Filling", true)});
    // The transition to `Full` is listed before the one to `Still`, because the conditions of the
    // second hold whenever those of the first do.
    graph.State("Filling", Clip(0.22f).Looping().Scale("Star", {1, 1.12f, 1}))
        .To("Full", {When::Is("Filling", false), When::Is("Full", true)})
        .To("Still", {When::Is("Filling", false)}, 0.1f);
    graph.State("Full", cheer).Then("Still");
    return graph;
}

struct LevelBar {
    BuilderLevelProgressBar& bar;
    rewards::CurrencyRewardSenderController& stars;
};

/// The builder level along the top, and the stars that fly to it from the middle of the scene.
LevelBar AddLevelBar(ScreenFrame& frame, float secondsUntilStarsLand)
{
    SceneObject& root = AddNode(
        frame.Slot(Placement::At(anchor::kTop, {20, kTopLeftSpot.y}, {560, 72}), Entrance::FromTop), "LevelBar");
    const BarParts parts = AddBar(root, Placement::Fill(), kGold);
    // The anchor is a separate node around the star. The clips scale `Star`, while the flying
    // stars and the effects use the anchor, which keeps its size.
    SceneObject& starAnchor = AddNode(root, "StarAnchor", Placement::At(anchor::kLeft, {-20, 6}, {170, 170}));
    SceneObject& star = AddNode(starAnchor, "Star");
    AddIcon(star, "star", Placement::Fill());
    Label& level = AddTitle(star, "1", 70, Placement::Centered({0, -6}, {100, 90}));

    // `fillDelay` holds the bar back while the stars are in flight, so the caller's figure has to
    // match the time they take to land.
    auto& bar = root.Add<BuilderLevelProgressBar>({.animator = &root.Add<Animator>({LevelStarGraph()}),
                                                   .slider = &parts.slider,
                                                   .fillDelay = secondsUntilStarsLand,
                                                   .fillDuration = 0.7f,
                                                   .sliderEffectsRoot = &parts.slider.GetTransform(),
                                                   .levelStarEffectsRoot = &starAnchor.GetTransform(),
                                                   .levelNumberLabel = &level,
                                                   .levelProgressLabel = &parts.label});
    const SceneObject& source = AddNode(frame.Content(), "StarsSource", Placement::At({0.5f, 0.58f}, {}, {}));
    return {bar, AddCurrencySender(frame, source.GetTransform(), starAnchor.GetTransform(),
                                   rewards::CurrencyType::BuilderProgress)};
}

BuilderSkinButton::Setup DressSkinButton(const ButtonParts& parts, Color color, Color chosenColor)
{
    // This card shows in both states, and `Plain` itself draws nothing. `Chosen` covers it with a
    // white box reaching 11 beyond each side and a card of the button's size on top, which leaves
    // a white rim. Neighbouring buttons are 16 apart, so the rim doesn't touch them.
    AddCard(parts.face, Placement::Fill(), color);
    SceneObject& plain = AddNode(parts.face, "Plain");
    SceneObject& chosen = AddNode(parts.face, "Chosen");
    AddRoundedBox(chosen, Placement::Fill(Insets::All(-11)), Color::White(), 48);
    AddCard(chosen, Placement::Fill(), chosenColor);
    AddTickBadge(chosen, Placement::At(anchor::kTop, {0, 22}, {80, 80}));
    // The icon is added last so that it lies over both states. It has no sprite yet.
    Picture& icon = AddSprite(parts.face, nullptr, Placement::Fill({16, 30, 16, 16}));
    return {.toggle = {.button = &parts.button, .activeState = &chosen, .inactiveState = &plain}, .iconImage = &icon};
}

BuilderSkinButton& AddSkinButton(SceneObject& row, int index)
{
    const bool isPremium = index == BuilderManager::kPremiumSkinIndex;
    // A step is 244 + 16 = 260 units, and the 1.5 centres four cards: indices 0 to 3 land at -390,
    // -130, 130 and 390. Another number of skins needs another offset.
    const Vec2 position{(static_cast<float>(index) - 1.5f) * (kSkinCardSize.x + 16), 0};
    const ButtonParts parts = AddBareButton(row, isPremium ? "premiumSkinButton" : "skinButton",
                                            Placement::Centered(position, kSkinCardSize));
    // The delay grows by 0.06 seconds per index, so the cards pop up from left to right.
    SceneObject& object = PoppingIn(parts.button.GetObject(), 0.06f * static_cast<float>(index));
    if (!isPremium)
        return object.Add<BuilderSkinButton>(DressSkinButton(parts, kCardBlue, kCardGreen));

    // Both colours are the same violet here, so the rim and the tick alone tell that the card is
    // chosen.
    const BuilderSkinButton::Setup skin = DressSkinButton(parts, kCardViolet, kCardViolet);
    AddIcon(parts.face, "video", Placement::At(anchor::kTopRight, {-26, -14}, {84, 84}));
    AddTitle(parts.face, "PREMIUM", 42, Placement::At(anchor::kBottom, {0, 30}, {220, 56}), kGold);
    return object.Add<BuilderPremiumSkinButton>({.skin = skin, .vfxAnchor = &parts.face.GetTransform()});
}

BuilderSkinButtonsController& AddSkinButtons(SceneObject& parent)
{
    SceneObject& row = AddNode(parent, "Skins", Placement::At(anchor::kBottom, {0, 520}, {1080, kSkinCardSize.y}));
    BuilderSkinButtonsController::Setup setup;
    // The bound is inclusive, because the premium button is the last of the row. A button's place
    // in the list equals its skin index.
    for (int index = 0; index <= BuilderManager::kPremiumSkinIndex; ++index)
        setup.buttons.push_back(&AddSkinButton(row, index));
    return row.Add<BuilderSkinButtonsController>(std::move(setup));
}

SceneObject& AddCellView(SceneObject& cell, std::string name, Color color)
{
    // The view fills the cell, so the three states lie on top of each other and have to be shown
    // one at a time.
    SceneObject& view = AddNode(cell, std::move(name));
    AddCard(view, Placement::Fill(), color);
    return view;
}

DecorationCellStateIncomplete& AddIncompleteState(SceneObject& cell)
{
    SceneObject& view = AddCellView(cell, "Incomplete", kCardBlue);
    Picture& icon = AddSprite(view, nullptr, Placement::At(anchor::kTop, {0, -135}, {230, 220}));
    SceneObject& reward = AddPill(view, Placement::At(anchor::kTopRight, {-66, -8}, {140, 56}), kInk).GetObject();
    AddIcon(reward, "star", Placement::At(anchor::kLeft, {10, 2}, {72, 72}));
    const BarParts bar = AddBar(view, Placement::At(anchor::kBottom, {0, 166}, {230, 48}));
    const auto button = AddVideoButton(view, "rewardedVideoButton", Placement::At(anchor::kBottom, {0, 80}, {246, 112}),
                                       {.tint = Tint::Yellow, .text = "GET"});
    return view.Add<DecorationCellStateIncomplete>(
        {.iconImage = &icon,
         .progressBar = &bar.slider,
         .progressLabel = &bar.label,
         .rewardLabel = &AddTitle(reward, "", 42, Placement::Fill({44, 0, 12, 0})),
         .rewardedVideoButton = &button.video});
}

DecorationCellStateComplete& AddCompleteState(SceneObject& cell)
{
    SceneObject& view = AddCellView(cell, "Complete", kCardGreen);
    Picture& icon = AddSprite(view, nullptr, Placement::At(anchor::kTop, {0, -155}, {250, 250}));
    // The clip below finds the badge by this name, so the two have to change together.
    AddTickBadge(view, Placement::At(anchor::kBottom, {0, 92}, {112, 112})).SetName("Tick");
    AnimatorGraph graph;
    graph.State("Still").On("Tick", "Tick");
    graph.State("Tick", Clip(0.45f).Scale("Tick", Keys::FromTo(0, 1, Ease::OutBack))).Then("Still");
    return view.Add<DecorationCellStateComplete>({.iconImage = &icon, .tickAnimator = &view.Add<Animator>({graph})});
}

DecorationCellStateLocked& AddLockedState(SceneObject& cell)
{
    SceneObject& view = AddCellView(cell, "Locked", kCardGrey);
    AddIcon(view, "lock", Placement::At(anchor::kTop, {0, -125}, {160, 160}));
    AddTitle(view, "LEVEL", 48, Placement::At(anchor::kBottom, {0, 180}, {240, 60}));
    SceneObject& star = AddIcon(view, "star", Placement::At(anchor::kBottom, {0, 92}, {124, 124})).GetObject();
    return view.Add<DecorationCellStateLocked>(
        {.unlockLevelNumberLabel = &AddTitle(star, "", 52, Placement::Centered({0, -4}, {80, 70}))});
}

} // namespace

void BuildBuilderScreen(SceneObject& root)
{
    // The way on appears where the build button was, so it waits for the building to be seen.
    constexpr float kWayOnDelay = 0.8f;
    // The four action buttons share this place, so two shown at once would cover each other.
    const Placement action = Placement::At(anchor::kBottom, {0, 255}, {580, 180});

    ScreenFrame frame(root, Entrances::InSequence);
    const LevelBar level = AddLevelBar(frame, 0.9f);
    SceneObject& controls = frame.Slot(Placement::Fill(), Entrance::FromBottom);
    SceneObject& prompt =
        PoppingIn(AddPill(controls, Placement::At(anchor::kBottom, {0, 270}, {720, 124})).GetObject(), 0.25f);
    // The pulse goes on the title and the pop on the pill around it, so the two animations don't
    // drive the same object.
    Pulse(AddTitle(prompt, "CHOOSE A STYLE", 70, Placement::Fill({30, 0, 30, 0})).GetObject());

    Button& build =
        AddButton(controls, "buildButton", action, {.tint = Tint::Green, .text = "BUILD", .icon = "hammer"}).button;
    auto& buildPremium =
        AddVideoButton(controls, "rewardedBuildButton", action, {.tint = Tint::Yellow, .text = "BUILD"}).video;
    Button& next = AddButton(controls, "continueButton", action, {.tint = Tint::Green, .text = "CONTINUE"}).button;
    Button& reward =
        AddButton(controls, "rewardButton", action, {.tint = Tint::Green, .text = "REWARD", .icon = "gift"}).button;
    PoppingIn(build.GetObject());
    PoppingIn(buildPremium.GetObject());
    PoppingIn(next.GetObject(), kWayOnDelay);
    PoppingIn(reward.GetObject(), kWayOnDelay);
    BuilderSkinButtonsController& skins = AddSkinButtons(controls);

    frame.Finish();
    root.Add<BuilderScreen>({.buttonsController = &skins,
                             .buildButton = &build,
                             .rewardedBuildButton = &buildPremium,
                             .continueButton = &next,
                             .rewardButton = &reward,
                             .prompt = &prompt,
                             .levelProgressBar = &level.bar,
                             .currencySenderController = &level.stars});
}

void BuildDecoratorScreen(SceneObject& root)
{
    // The shelf holds the banner's clearance, one cell and 70 to spare. The list leaves out the
    // clearance and 30 at the top, so 470 units remain for cells 430 high.
    constexpr float kShelfHeight = kBannerClearance + kCellSize.y + 70;

    ScreenFrame frame(root, Entrances::InSequence);
    const LevelBar level = AddLevelBar(frame, 1.5f);
    Button& close = AddCloseButton(
        frame.Slot(Placement::At(anchor::kTopRight, kTopRightSpot, Vec2(130)), Entrance::Pop), Placement::Fill());

    // Only the shelf takes presses, so a drag anywhere else reaches the scene.
    SceneObject& shelf = frame.Slot({.anchorMin = anchor::kBottomLeft,
                                     .anchorMax = anchor::kBottomRight,
                                     .pivot = anchor::kBottom,
                                     .size = {0, kShelfHeight}},
                                    Entrance::FromBottom);
    // The box reaches 200 below the shelf, so its lower rounded corners stay out of sight.
    AddRoundedBox(shelf, Placement::Fill({0, -200, 0, 0}), kNight.WithAlpha(0.9f), 56).SetCatchesPointer(true);
    SceneObject& list = AddNode(shelf, "List", Placement::Fill({30, kBannerClearance, 30, 30}));
    // The cells are pinned to the left edge and given no size here, because the layout group fits
    // this node to its content. The scroll view moves it within the list.
    SceneObject& cells =
        AddNode(list, "Cells", {.anchorMin = anchor::kLeft, .anchorMax = anchor::kLeft, .pivot = anchor::kLeft});
    auto& row = cells.Add<LayoutGroup>({.spacing = 22, .fitsContent = true});
    list.Add<ScrollView>({.content = &RectOf(cells), .horizontal = true});

    frame.Finish();
    root.Add<DecoratorScreen>({.closeButton = &close,
                               .levelProgressBar = &level.bar,
                               .currencySenderController = &level.stars,
                               .cellsRoot = &RectOf(cells),
                               .cellsGroup = &row});
}

void BuildDecorationCell(SceneObject& root)
{
    // The cell is a template without a canvas of its own, so it sets the UI layer and attaches its
    // rectangle itself before the states are laid out in it.
    root.SetLayer(Layers::kUi);
    RectTransform::Attach(root, Placement::Centered({}, kCellSize));
    root.Add<DecorationCell>({.incompleteState = &AddIncompleteState(root),
                              .completeState = &AddCompleteState(root),
                              .lockedState = &AddLockedState(root)});
}

} // namespace content
