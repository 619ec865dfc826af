/*
 * Builds a panel of test controls that a round button at the left edge opens and closes. Groups of
 * rows go into one scrolling column through a small row builder, which makes a control, gives it a
 * starting value and binds it to a handler of the panel component. Switches and sliders start from
 * the panel's static state or the game statistics; apart from the level, pickers start at their
 * first option.
 */
#include "content/shell/DeveloperPanel.h"

#include "content/ui/Kit.h"
#include "game/shell/developer/CustomDevContent.h"
#include "game/shell/state/GameStatistics.h"
#include "game/shell/state/MovementRanges.h"
#include "game/ui/widgets/buttons/ToggleButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"

namespace content {
namespace {

using namespace kit;
using Dev = CustomDevContent;

constexpr int kSortingOrder = 20000;
constexpr float kFontSize = 40;
// Within a row 860 wide, the caption takes the left 440 and the control the right 400, which
// leaves 20 between them.
const Placement kRow = Placement::Centered({0, 0}, {860, 110});
const Placement kCaption = Placement::At(anchor::kLeft, {220, 0}, {440, 100});
const Placement kControl = Placement::At(anchor::kRight, {-200, 0}, {400, 100});

/// Adds one row a control, each bound to a handler of the panel. `name` is what scripts tap.
class Rows {
public:
    // Keeps references, so the list and the panel must outlive this object. The handlers hold the
    // panel's address and not this builder's, so they go on working after it is gone.
    Rows(SceneObject& list, Dev& panel) : list_(list), panel_(panel) {}

    void Heading(std::string text) { AddTitle(list_, std::move(text), 56, kRow, kGold); }

    // The handler is either a member function of the panel or a callable that takes the panel as
    // its argument.
    template <class Handler>
    void Action(std::string name, std::string text, Handler handler)
    {
        AddButton(list_, std::move(name), kRow, {.text = std::move(text), .fontSize = kFontSize})
            .button.OnClick.Subscribe(Bind<>(handler));
    }

    void Switch(std::string name, std::string text, bool isOn, void (Dev::*handler)(bool))
    {
        ui::ToggleButton& toggle =
            AddToggleButton(Captioned(std::move(text)), std::move(name), kControl, {.tint = Tint::Green, .text = "ON"},
                            {.tint = Tint::Grey, .text = "OFF"});
        // Set before subscribing, so showing the starting state does not call the handler.
        toggle.SetIsActive(isOn);
        toggle.OnStateChanged.Subscribe(&panel_, [changed = Bind<bool>(handler)](auto&, bool on) { changed(on); });
    }

    // The slider moves in shares from 0 to 1, while the label and the handler deal in real values.
    // In a range of 0 to 2, a value of 0.5 puts the slider at 0.25, and dragging it to 0.75 shows
    // and sends 1.5.
    void Range(std::string text, float value, MinMaxFloat range, void (Dev::*handler)(float))
    {
        const BarParts bar = AddBar(Captioned(std::move(text)), kControl);
        const auto show = [&label = bar.label](float shown) { label.SetText(fmt::format("{:.2f}", shown)); };
        show(value);
        bar.slider.SetInteractable(true);
        // The value goes in before the subscription below, so building the row sends nothing back
        // to the panel.
        bar.slider.SetValue(InverseLerp(range.MinValue(), range.MaxValue(), value));
        bar.slider.OnValueChanged.Subscribe(&panel_, [show, range, changed = Bind<float>(handler)](float share) {
            const float chosen = std::lerp(range.MinValue(), range.MaxValue(), share);
            show(chosen);
            changed(chosen);
        });
    }

    /// Arrows named `name` + "Previous" and "Next" step through the options; the handler gets the index.
    template <class Handler>
    void Picker(const std::string& name, std::string text, std::vector<std::string> options, int first, Handler handler)
    {
        SceneObject& control = AddNode(Captioned(std::move(text)), name, kControl);
        // at() throws for an index outside the list, so a picker needs at least one option and a
        // valid starting one.
        Label& label = AddTitle(control, options.at(first), kFontSize, Placement::Fill({.left = 95, .right = 95}));
        // Both arrows have to step the same index, and it must live on after this call, so their
        // handlers share its ownership.
        const auto selected = std::make_shared<int>(first);
        // The side, -1 or 1, both places the arrow and gives its step. The arrows cover 110 to 200
        // from the centre, clear of the label, which ends at 105.
        const auto addArrow = [&](const char* suffix, const char* icon, float side) {
            const Placement spot = Placement::Centered({side * 155, 0}, {90, 90});
            // The handler runs long after this function returns, so it copies the options and the
            // shared pointer. The label belongs to the scene and is held by reference.
            AddButton(control, name + suffix, spot, {.icon = icon, .isRound = true})
                .button.OnClick.Subscribe(&panel_, [=, &label, changed = Bind<int>(handler)] {
                    *selected = static_cast<int>(Repeat(*selected + side, options.size()));
                    // The index has been wrapped by now: with five options, Next on 4 gives 0 and
                    // Previous on 0 gives 4.
                    label.SetText(options[*selected]);
                    changed(*selected);
                });
        };
        addArrow("Previous", "arrow_left", -1);
        addArrow("Next", "arrow_right", 1);
    }

private:
    // Ties a handler to the panel and hides which form it has: std::invoke accepts a member
    // function or a plain callable, with the panel first. The argument types cannot be deduced
    // from the handler, so callers spell them out, as in Bind<bool>.
    template <class... Args, class Handler>
    Callback<Args...> Bind(Handler handler)
    {
        return {&panel_, [panel = &panel_, handler](Args... args) { std::invoke(handler, *panel, args...); }};
    }

    SceneObject& Captioned(std::string text)
    {
        // The node gets a copy of the text as its name, because the next line moves the text away.
        SceneObject& row = AddNode(list_, text, kRow);
        AddTitle(row, std::move(text), kFontSize, kCaption);
        return row;
    }

    SceneObject& list_;
    Dev& panel_;
};

// Without None, a position in the list counts just the names that remain, so a handler must not
// take its index for the enum's own value. An enum that has no None comes out unchanged.
template <NamedEnum E>
std::vector<std::string> Names(bool withNone = true)
{
    std::vector<std::string> names;
    for (const E value : EnumValues<E>())
        names.push_back(EnumName(value));
    if (!withNone)
        std::erase(names, "None");
    return names;
}

// Numbers(1, 200) gives "1" to "200", so the number at an index is that index plus first.
std::vector<std::string> Numbers(int first, int count)
{
    std::vector<std::string> numbers;
    for (int number = first; number < first + count; ++number)
        numbers.push_back(std::to_string(number));
    return numbers;
}

void AddLevelRows(Rows& rows)
{
    constexpr int kReachableLevels = 200;
    rows.Heading("Levels");
    // Index 0 is level 1, so one is taken off for the starting index and added back in the
    // handler. The clamp keeps the start inside the list: at level 350 the picker opens on 200,
    // index 199.
    rows.Picker("levelNumber", "Level", Numbers(1, kReachableLevels),
                Clamp(GameStats().CurrentLevel(), 1, kReachableLevels) - 1,
                [](Dev& panel, int index) { panel.SetLevelNumber(index + 1); });
    rows.Action("skipLevel", "Skip the level", &Dev::SkipButton_OnClick);
    rows.Action("restartLevel", "Restart the level", &Dev::RestartLevel);
    rows.Picker("testGround", "Test ground", Names<level::TestGroundType>(), 0, &Dev::TestGround_OnChange);
    rows.Switch("testLevel", "Test level", Dev::shouldPlayTestLevel, &Dev::TestLevel_OnChange);
    rows.Switch("bonusLevel", "Bonus level", Dev::shouldPlayBonusLevel, &Dev::BonusLevel_OnChange);
    rows.Switch("animatedDigging", "Animated digging", Dev::isAnimatedDiggingEnabled, &Dev::DynamicSandState_OnChange);
}

void AddScreenRows(Rows& rows)
{
    rows.Heading("Screens");
    rows.Action("showRateUs", "Rate us", &Dev::RateUs_OnClick);
    rows.Action("showRoulette", "Roulette", &Dev::Roulette_OnClick);
    // A button passes no arguments, so these lambdas supply the flag that tells the free chest
    // from the one for a video.
    rows.Action("showFreeChest", "Free chest", [](Dev& panel) { panel.ShowSingleChest(true); });
    rows.Action("showVideoChest", "Chest for a video", [](Dev& panel) { panel.ShowSingleChest(false); });
    rows.Action("showNineChests", "Nine chests", &Dev::MultipleChests_OnClick);
}

void AddLookRows(Rows& rows)
{
    // Paired by position with the names in the camera colour picker below, so both lists must keep
    // the same order and length; a name without a colour would make at() throw. Being static, the
    // array can be used by the lambda without a capture after this function has returned.
    static constexpr std::array kCameraColors{Color::Hex(0x8fd3ff), Color::Hex(0x00ff00), Color::Hex(0x0000ff),
                                              Color::Black(), Color::White()};
    rows.Heading("Looks and sounds");
    // The skin pickers leave None out, so their handlers get an index into the remaining names.
    // The palette and background pickers keep it.
    rows.Picker("characterSkin", "Prisoner", Names<rewards::CharacterSkinType>(false), 0,
                &Dev::ChangeCharacterSkinType);
    rows.Picker("carSkin", "Car", Names<rewards::CarSkinType>(false), 0, &Dev::ChangeCarSkinType);
    rows.Action("nextCharacterSkin", "Next prisoner", &Dev::NextCharacterSkin);
    rows.Action("nextCarSkin", "Next car", &Dev::NextCarSkin);
    rows.Picker("colorScheme", "Palette", Names<level::CustomColorSchemeType>(), 0, &Dev::ColorScheme_OnChange);
    rows.Picker("background", "Background", Names<level::BackgroundType>(), 0, &Dev::ChangeBackgroundType);
    rows.Picker("cameraColor", "Camera colour", {"Sky", "Green", "Blue", "Black", "White"}, 0,
                [](Dev& panel, int index) { panel.CameraColor_OnChange(kCameraColors.at(index)); });
    rows.Switch("particles", "Particles", Dev::IsParticlesEnabled(), &Dev::ParticlesEnabled_OnChange);
    rows.Switch("praise", "Praise", Dev::isActivePerfects, &Dev::AnnouncersEnabled_OnChange);
    rows.Switch("emoji", "Emoji", Dev::isActiveEmoji, &Dev::EmojiEnabled_OnChange);
    rows.Range("Emoji size", Dev::emojiSize, {0, 2}, &Dev::EmojiSize_OnChange);
    rows.Switch("cross", "Pointer cross", Dev::isActiveCross, &Dev::CrossActivate_OnChange);
    rows.Switch("music", "Music", Dev::isMusicEnabled, &Dev::MusicEnabled_OnChange);
    rows.Switch("voices", "Prisoner sounds", Dev::isCharacterSoundsEnabled, &Dev::CharacterSounds_OnChange);
}

// The sliders open on the values now in the statistics, and the limits in MovementRanges bound
// what they can send to the panel.
void AddMovementRows(Rows& rows)
{
    const GameStatistics& stats = GameStats();
    rows.Heading("Movement");
    rows.Range("Top speed", stats.CharacterMaxMovementSpeed(), MovementRanges::kMaxSpeed,
               &Dev::CharacterMaxMovementSpeed_OnChange);
    rows.Range("Force", stats.CharacterMovementForce(), MovementRanges::kForce, &Dev::CharacterMovementForce_OnChange);
    rows.Range("Gravity", stats.CharacterGravityScale(), MovementRanges::kGravityScale,
               &Dev::CharacterGravityScale_OnChange);
    rows.Range("Climbing speed", stats.CharacterClimbSpeed(), MovementRanges::kClimbSpeed, &Dev::ClimSpeed_OnChange);
    rows.Range("Target distance", stats.CharacterMinTargetDistance(), MovementRanges::kMinTargetDistance,
               &Dev::CharacterMinTargetDistance_OnChange);
}

void AddAdRows(Rows& rows)
{
    rows.Heading("Test ads");
    rows.Action("showInterstitial", "Interstitial", &Dev::Interstitial_OnClick);
    rows.Action("showVideo", "Rewarded video", &Dev::Video_OnClick);
    rows.Action("showBanner", "Show the banner", &Dev::BannerShow_OnClick);
    rows.Action("hideBanner", "Hide the banner", &Dev::BannerHide_OnClick);
    rows.Action("showCrossPromo", "Cross-promotion", &Dev::CrossPromoShow_OnClick);
}

/// Gives the column that scrolls inside `sheet`.
SceneObject& AddScrollingList(SceneObject& sheet)
{
    // Anchor and pivot are both at the top, so the column grows downwards and its first row stays
    // in place as more are added.
    SceneObject& list =
        AddNode(sheet, "List", {.anchorMin = anchor::kTop, .anchorMax = anchor::kTop, .pivot = anchor::kTop});
    // The column takes its height from its rows, which gives the scroll view its length to scroll
    // without a figure to update when rows are added.
    list.Add<LayoutGroup>(
        {.flow = LayoutGroup::Flow::Column, .spacing = 14, .padding = Insets::All(30), .fitsContent = true});
    // Cuts off the rows that lie outside the sheet, since the column is taller than the space it
    // scrolls in.
    sheet.Add<RectMask>();
    sheet.Add<ScrollView>({.content = &RectOf(list)});
    return list;
}

} // namespace

void BuildDeveloperPanel(SceneObject& root)
{
    Canvas::Attach(root, {.sortingLayer = SortingLayers::kUi, .sortingOrder = kSortingOrder});
    // Has to exist before the rows, whose controls are bound to it as they are made.
    Dev& panel = root.Add<Dev>();

    SceneObject& sheet = AddNode(root, "Sheet", Placement::Fill({.left = 120, .bottom = 160, .right = 20, .top = 60}));
    AddBox(sheet, Placement::Fill(), kInk.WithAlpha(0.92f));
    // The sheet starts closed. The button that opens it hangs from the root, so it remains
    // visible.
    sheet.SetActive(false);

    Rows rows(AddScrollingList(sheet), panel);
    AddLevelRows(rows);
    AddScreenRows(rows);
    AddLookRows(rows);
    AddMovementRows(rows);
    AddAdRows(rows);

    const Placement tab = Placement::At(anchor::kLeft, {60, 0}, {110, 110});
    // Reads the sheet's own switch and flips it, so one button both opens and closes the panel.
    // The rows are not rebuilt, and pickers keep their position between openings.
    AddButton(root, "developerButton", tab, {.tint = Tint::Purple, .icon = "hammer", .isRound = true})
        .button.OnClick.Subscribe(&sheet, [&sheet] { sheet.SetActive(!sheet.IsActiveSelf()); });
}

} // namespace content
