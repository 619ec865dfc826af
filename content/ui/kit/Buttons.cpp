/*
 * Builds buttons as small trees: an outer object with the Button component, a "Face" child handed
 * to it, and the plates, captions and badges under that face. The builders start from a bare or a
 * plated button, and the special ones add a game component to the same object with pointers to the
 * pieces it drives. Sizes come from rectangles already in the tree, so a node must be placed
 * before its art is made. Later children are drawn on top, so plates go in before captions.
 */
#include "content/ui/kit/Buttons.h"

namespace content::kit {
namespace {

/// The share of a button's height that its lip and shadow take.
constexpr float kLipShare = 0.14f;
/// The art's own height; lower buttons shrink their corners with it.
constexpr float kArtHeight = 160;

struct Caption {
    Label* label = nullptr;
    Picture* icon = nullptr;
};

float HeightOf(const SceneObject& object)
{
    return RectOf(object).Size().y;
}

// A face 100 high has a lip of 14; from 160 up it stays at 22.4.
float LipOf(const SceneObject& face)
{
    return std::min(HeightOf(face), kArtHeight) * kLipShare;
}

// The borders keep the corners and the lip from stretching with the plate. A face 80 high gives a
// border scale of 0.5, and from 160 up the scale stays at 1.
SceneObject& AddPlate(SceneObject& face, Tint tint, bool isRound)
{
    SceneObject& plate = AddNode(face, "Plate");
    if (isRound)
        plate.Add<Picture>({.sprite = Art("round", tint)});
    else
        plate.Add<Picture>({.sprite = Art("button", tint),
                            .borders = {60, 82, 60, 60},
                            .borderScale = std::min(1.0f, HeightOf(face) / kArtHeight)});
    return plate;
}

/// The part of a button's face that is left for its caption.
SceneObject& AddCaptionArea(SceneObject& face, float leftInset = 0)
{
    const float margin = std::min(HeightOf(face), kArtHeight) * 0.16f;
    return AddNode(face, "Caption", Placement::Fill({margin + leftInset, LipOf(face), margin, 0}));
}

// Neither text nor icon leaves both pointers null, one alone goes straight into the area, and both
// together share a row. On a button 160 high the area is 160 - 22.4 = 137.6 high, so the text
// defaults to 68.8 and the icon is about 88 across.
Caption FillCaption(SceneObject& area, const ButtonLook& look)
{
    const float height = HeightOf(area);
    const float fontSize = look.fontSize > 0 ? look.fontSize : height * 0.5f;
    const Placement iconPlace = Placement::Centered({}, Vec2(height * 0.64f));
    if (look.text.empty())
        return {.icon = look.icon.empty() ? nullptr : &AddIcon(area, look.icon, iconPlace)};
    if (look.icon.empty())
        return {.label = &AddTitle(area, look.text, fontSize)};
    // The icon goes in first, so that the text follows it in the row.
    SceneObject& row = AddRow(area, Placement::Fill(), height * 0.1f);
    Picture& icon = AddIcon(row, look.icon, iconPlace);
    return {&AddRowTitle(row, look.text, fontSize), &icon};
}

/// A whole look, plate and caption, that can be switched as one.
SceneObject& AddView(SceneObject& face, const ButtonLook& look)
{
    SceneObject& view = AddNode(face, "View");
    AddPlate(view, look.tint, look.isRound);
    // The caption hangs under the view and not the face, so it is switched together with its
    // plate.
    FillCaption(AddCaptionArea(view), look);
    return view;
}

// Both plates fill the same face, and the Button gets them as its enabled and disabled looks. The
// label and icon stay null in the result; a caption is up to the caller.
ButtonParts AddPlatedButton(SceneObject& parent, std::string name, const Placement& placement, const ButtonLook& look)
{
    SceneObject& object = AddNode(parent, std::move(name), placement);
    SceneObject& face = AddNode(object, "Face");
    SceneObject& enabled = AddPlate(face, look.tint, look.isRound);
    SceneObject& disabled = AddPlate(face, Tint::Grey, look.isRound);
    return {object.Add<Button>({.face = &face.GetTransform(), .enabledLook = &enabled, .disabledLook = &disabled}),
            face};
}

} // namespace

ButtonParts AddBareButton(SceneObject& parent, std::string name, const Placement& placement)
{
    SceneObject& object = AddNode(parent, std::move(name), placement);
    SceneObject& face = AddNode(object, "Face");
    return {object.Add<Button>({.face = &face.GetTransform()}), face};
}

ButtonParts AddButton(SceneObject& parent, std::string name, const Placement& placement, const ButtonLook& look)
{
    const ButtonParts parts = AddPlatedButton(parent, std::move(name), placement, look);
    // The caption lies on the face and not on a plate, so one caption serves both looks.
    const Caption caption = FillCaption(AddCaptionArea(parts.face), look);
    return {parts.button, parts.face, caption.label, caption.icon};
}

Button& AddCloseButton(SceneObject& parent, const Placement& placement)
{
    return AddButton(parent, "closeButton", placement, {.tint = Tint::Red, .icon = "close", .isRound = true}).button;
}

Button& AddTextButton(SceneObject& parent, std::string name, const Placement& placement, std::string text)
{
    const ButtonParts parts = AddBareButton(parent, std::move(name), placement);
    AddTitle(parts.face, std::move(text), 60);
    return parts.button;
}

ui::ButtonNoThanks& AddNoThanksButton(SceneObject& parent, std::string name, const Placement& placement,
                                      std::string text)
{
    Button& button = AddTextButton(parent, std::move(name), placement, std::move(text));
    // The canvas group goes on the button's own object, so its alpha covers the text below it too.
    SceneObject& object = button.GetObject();
    return object.Add<ui::ButtonNoThanks>(
        {.noThanksCanvasGroup = &object.Add<CanvasGroup>(), .noThanksButton = &button});
}

ui::StateButton& AddStateButton(SceneObject& parent, std::string name, const Placement& placement,
                                const ButtonLook& look)
{
    const ButtonParts parts = AddBareButton(parent, std::move(name), placement);
    ButtonLook greyed = look;
    greyed.tint = Tint::Grey;
    // Braced initialisers run in order, so the active view is the earlier child. Both views exist
    // from the start on the same face, each with a caption of its own, and differ only in tint.
    return parts.button.GetObject().Add<ui::StateButton>({.button = &parts.button,
                                                          .activeView = &AddView(parts.face, look),
                                                          .inactiveView = &AddView(parts.face, greyed)});
}

// The two looks are independent, so text and icon may change along with the tint. A tab is made
// not interactable while it is on, which is why a click can't switch it off.
ui::ToggleButton& AddToggleButton(SceneObject& parent, std::string name, const Placement& placement,
                                  const ButtonLook& on, const ButtonLook& off, bool isTab)
{
    const ButtonParts parts = AddBareButton(parent, std::move(name), placement);
    return parts.button.GetObject().Add<ui::ToggleButton>({.button = &parts.button,
                                                           .activeState = &AddView(parts.face, on),
                                                           .inactiveState = &AddView(parts.face, off),
                                                           .interactableWhenActive = !isTab});
}

VideoButtonParts AddVideoButton(SceneObject& parent, std::string name, const Placement& placement,
                                const ButtonLook& look)
{
    const ButtonParts parts = AddPlatedButton(parent, std::move(name), placement, look);
    const float size = HeightOf(parts.face) * 0.56f;
    // Half a lip upwards centres the badge on the part of the face above the lip. On a face 160
    // high the badge is 89.6 across, 78.8 along and 11.2 up, and the caption starts at 25.6 + 103
    // = 128.6.
    const Placement badgePlace = Placement::At(anchor::kLeft, {size * 0.88f, LipOf(parts.face) / 2}, Vec2(size));
    SceneObject& badge = AddIcon(parts.face, "video", badgePlace).GetObject();

    // The loader takes the badge's own placement, so one can stand in for the other without moving
    // anything. Its disc reaches 6% past the badge on each side, and the counter comes last to lie
    // over the spinner.
    SceneObject& loader = AddNode(parts.face, "Loader", badgePlace);
    AddSprite(loader, Art("circle"), Placement::Fill(Insets::All(-size * 0.06f)), kInk);
    Spin(AddIcon(loader, "spinner", Placement::Fill()).GetObject(), 1.2f);
    Label& counter = AddTitle(loader, "", size * 0.46f);

    SceneObject& area = AddCaptionArea(parts.face, size * 1.15f);
    const Caption caption = FillCaption(area, look);
    auto& video = parts.button.GetObject().Add<ui::RewardedVideoButton>({.button = &parts.button,
                                                                         .videoImageComponent = &badge,
                                                                         .advertisingLoaderComponent = &loader,
                                                                         .counter = &counter});
    return {video, parts.face, area, caption.label, caption.icon};
}

// Call it after the face has its other art, or that art is drawn over the dot. The negative
// offsets pull the dot in from the corner, to the left and down.
SceneObject& AddNotificationDot(SceneObject& face)
{
    SceneObject& dot = AddIcon(face, "alert", Placement::At(anchor::kTopRight, {-18, -14}, {76, 76})).GetObject();
    Pulse(dot, 0.09f);
    return dot;
}

} // namespace content::kit
