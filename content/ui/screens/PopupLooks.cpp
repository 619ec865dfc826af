/*
 * Builds the settings and rating popups and four short notices. A builder lays out a dialog in a
 * ScreenFrame, then adds to the root the popup component that works it, passing pointers to the
 * controls. The notices share BuildNotice, which returns their parts without choosing a component,
 * so each caller adds its own and takes just the parts that it needs. The offline text serves two
 * popups of different classes.
 */
#include "content/ui/Kit.h"
#include "content/ui/UiTemplates.h"
#include "game/shell/rating/RateUsPopup.h"
#include "game/shell/rating/RateUsStar.h"
#include "game/ui/UiItemBehaviours.h"
#include "game/ui/popups/MessagePopup.h"
#include "game/ui/popups/NoticePopups.h"
#include "game/ui/popups/SettingsPopup.h"

namespace content {
namespace {

using namespace kit;

// Refers to parts that belong to the scene. Taking the address of a member gives the address of
// the part itself, so pointers made from a Notice remain good after the local Notice is gone.
struct Notice {
    Button& closeButton;
    Label& text;
    Animator& animator;
};

Notice BuildNotice(SceneObject& root, std::string title, const char* icon, std::string text)
{
    ScreenFrame frame(root);
    SceneObject& panel = AddDialog(frame, {880, 860}, std::move(title), Tint::Red);
    AddIcon(panel, icon, Placement::At(anchor::kTop, {0, -250}, {250, 250}));
    const Placement buttonPlace = Placement::At(anchor::kBottom, {0, 170}, {420, 160});
    // The members are initialised in order, so Finish runs after the button and the text have been
    // added, and the animator it returns completes the Notice.
    return {AddButton(panel, "closeButton", buttonPlace, {.tint = Tint::Green, .text = "OK"}).button,
            AddText(panel, std::move(text), 56, Placement::Centered({0, -60}, {740, 200})), frame.Finish()};
}

Notice BuildOfflineNotice(SceneObject& root)
{
    return BuildNotice(root, "OFFLINE", "wifi_off", "No internet connection.\nCheck it and try again.");
}

// The toggle has two complete looks, and the icon's name gets a suffix for each: "sound" becomes
// "sound_on" and "sound_off". Both files must exist for a new setting.
ui::ToggleButton& AddSettingRow(SceneObject& panel, float y, std::string name, std::string title,
                                const std::string& icon)
{
    SceneObject& row = AddRoundedBox(panel, Placement::At(anchor::kTop, {0, y}, {760, 180}), kSand, 48).GetObject();
    // The toggle takes up the stretch from 25 to 335 off the right edge, so an inset of 350 keeps
    // the caption clear of it.
    SceneObject& caption = AddNode(row, "Caption", Placement::Fill({50, 0, 350, 0}));
    caption.Add<Label>({.text = std::move(title), .fontSize = 68, .color = kInk, .alignment = anchor::kLeft});
    return AddToggleButton(row, std::move(name), Placement::At(anchor::kRight, {-180, -3}, {310, 140}),
                           {.tint = Tint::Green, .text = "ON", .icon = icon + "_on"},
                           {.tint = Tint::Grey, .text = "OFF", .icon = icon + "_off"});
}

// The filled star lies over the empty one in the same place, and RateUsStar is given the filled
// one as its foreground. No position is set, because the row arranges its children; five stars of
// 148 take 740 of its 800.
RateUsStar& AddRatingStar(SceneObject& row, int number)
{
    const ButtonParts parts = AddBareButton(row, fmt::format("star{}", number), Placement::Centered({}, {148, 148}));
    AddIcon(parts.face, "star_empty", Placement::Fill());
    return parts.button.GetObject().Add<RateUsStar>(
        {.foregroundStar = &AddIcon(parts.face, "star", Placement::Fill()).GetObject(), .button = &parts.button});
}

} // namespace

void BuildSettingsPopup(SceneObject& root)
{
    ScreenFrame frame(root);
    SceneObject& panel = AddDialog(frame, {880, 790}, "SETTINGS");
    const ButtonParts terms =
        AddBareButton(panel, "termsAndPolicyButton", Placement::At(anchor::kBottom, {0, 140}, {700, 120}));
    AddText(terms.face, "<u>Terms and privacy policy</u>", 50).SetColor(Color::Hex(0x1a63c4));
    // Heights count down from the panel's top, so Vibration at -460 is the lower row although it
    // is created first. The rows are 180 high and 210 apart, which leaves a gap of 30.
    root.Add<ui::SettingsPopup>({.vibroButton = &AddSettingRow(panel, -460, "vibroButton", "Vibration", "vibration"),
                                 .soundButton = &AddSettingRow(panel, -250, "soundButton", "Sound", "sound"),
                                 .closeButton = &AddCloseButton(panel, DialogCorner()),
                                 .termsAndPolicyButton = &terms.button,
                                 .termsAndPolicyButtonRoot = &terms.button.GetObject()});
    frame.Finish();
}

void BuildRateUsPopup(SceneObject& root)
{
    ScreenFrame frame(root);
    SceneObject& panel = AddDialog(frame, {900, 940}, "RATE US", Tint::Purple);
    AddSprite(panel, Art("logo"), Placement::At(anchor::kTop, {0, -245}, {440, 230}));
    AddText(panel, "Do you dig it?\nTell us how much!", 56, Placement::At(anchor::kTop, {0, -440}, {760, 140}));
    SceneObject& row = AddRow(panel, Placement::At(anchor::kBottom, {0, 345}, {800, 150}), 6);
    std::vector<Ref<RateUsStar>> stars;
    // Stars are numbered from 1 but stored from 0, so star 1 is the first element. The order in
    // the vector is the order in the row.
    for (int number = 1; number <= 5; ++number)
        stars.push_back(&AddRatingStar(row, number));

    const Placement ratePlace = Placement::At(anchor::kBottom, {0, 160}, {460, 160});
    root.Add<RateUsPopup>(
        {.closeButton = &AddCloseButton(panel, DialogCorner()),
         .rateButton = &AddStateButton(panel, "rateButton", ratePlace, {.tint = Tint::Green, .text = "RATE"}),
         .stars = std::move(stars)});
    frame.Finish();
}

void BuildNoInternetPopup(SceneObject& root)
{
    root.Add<ui::NoInternetPopup>({.closeButton = &BuildOfflineNotice(root).closeButton});
}

void BuildNoVideoPopup(SceneObject& root)
{
    // The text and the animator go unused here, since this popup is given just its close button.
    const Notice notice =
        BuildNotice(root, "NO VIDEO", "video_off", "There is no video just now.\nPlease try again later.");
    root.Add<ui::NoVideoPopup>({.closeButton = &notice.closeButton});
}

void BuildMessagePopup(SceneObject& root)
{
    // The text is left empty because the label is handed to the popup, which can then put any
    // message into the same layout.
    const Notice notice = BuildNotice(root, "HEADS UP", "alert", "");
    root.Add<ui::CustomMessagePopup>(
        {.popup = {.closeButton = &notice.closeButton, .animator = &notice.animator}, .messageLabel = &notice.text});
}

// Uses the plain BasePopup class, so the link from the animator to the popup is made here by hand:
// the end of showing calls PopupShown, and the end of hiding calls PopupHidden. The popup has to
// be added before the subscriptions, which take its address.
void BuildOfflineMessagePopup(SceneObject& root)
{
    const Notice notice = BuildOfflineNotice(root);
    auto& popup = root.Add<ui::BasePopup>({.closeButton = &notice.closeButton, .animator = &notice.animator});
    notice.animator.Behaviour<ui::UiItemShowStateMachineBehaviour>()->OnUiItemShown.Subscribe(
        &popup, &ui::BasePopup::PopupShown);
    notice.animator.Behaviour<ui::UiItemHideStateMachineBehaviour>()->OnUiItemHidden.Subscribe(
        &popup, &ui::BasePopup::PopupHidden);
}

} // namespace content
