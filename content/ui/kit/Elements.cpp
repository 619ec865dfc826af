/*
 * Makes the basic pieces that the rest of the kit is put together from. Nearly all of them add a
 * named child node, give it a picture or a label, and return that component, whose node is reached
 * through GetObject(). Ribbons and bars combine several such pieces, while the motion helpers add
 * a component to an object that already exists.
 */
#include "content/ui/kit/Elements.h"

#include "game/ui/widgets/motion/CommonBouncing.h"
#include "platform/animation/ClipPlayer.h"

namespace content::kit {
namespace {

Picture& AddPicture(SceneObject& parent, std::string name, const Placement& placement, Picture::Setup setup)
{
    return AddNode(parent, std::move(name), placement).Add<Picture>(std::move(setup));
}

} // namespace

// The name is used as given, and the kit repeats names such as "Title" and "Box". A node that a
// clip must find by name needs one of its own, as ScreenFrame::Slot gives.
SceneObject& AddNode(SceneObject& parent, std::string name, const Placement& placement)
{
    return RectTransform::AddChild(parent, std::move(name), placement).GetObject();
}

SceneObject& AddRow(SceneObject& parent, const Placement& placement, float spacing)
{
    SceneObject& row = AddNode(parent, "Row", placement);
    row.Add<LayoutGroup>({.spacing = spacing});
    return row;
}

Picture& AddSprite(SceneObject& parent, SpritePtr sprite, const Placement& placement, Color color)
{
    return AddPicture(parent, "Sprite", placement, {.sprite = std::move(sprite), .color = color, .keepsAspect = true});
}

// The one name picks the art and names the node.
Picture& AddIcon(SceneObject& parent, std::string_view name, const Placement& placement)
{
    return AddPicture(parent, std::string(name), placement, {.sprite = Icon(name), .keepsAspect = true});
}

Picture& AddBox(SceneObject& parent, const Placement& placement, Color color)
{
    return AddPicture(parent, "Box", placement, {.color = color});
}

// The art's corners match a radius of 36: that gives a border scale of 1, and a radius of 18 gives
// 0.5.
Picture& AddRoundedBox(SceneObject& parent, const Placement& placement, Color color, float radius)
{
    return AddPicture(
        parent, "Box", placement,
        {.sprite = Art("rounded"), .color = color, .borders = Insets::All(40), .borderScale = radius / 36});
}

Picture& AddRoundedRim(SceneObject& parent, const Placement& placement, Color color)
{
    return AddPicture(parent, "Rim", placement, {.sprite = Art("frame"), .color = color, .borders = Insets::All(46)});
}

Picture& AddPill(SceneObject& parent, const Placement& placement, Color color)
{
    return AddPicture(parent, "Pill", placement,
                      {.sprite = Art("pill"), .color = color, .borders = Insets::All(64), .borderScale = 2});
}

Picture& AddPanel(SceneObject& parent, const Placement& placement)
{
    return AddPicture(parent, "Panel", placement,
                      {.sprite = Art("panel"), .borders = {84, 112, 84, 84}, .catchesPointer = true});
}

Picture& AddCard(SceneObject& parent, const Placement& placement, Color color)
{
    return AddPicture(parent, "Card", placement, {.sprite = Art("card"), .color = color, .borders = {44, 56, 44, 44}});
}

// One turn takes 18 seconds, or 20 degrees a second. The picture's own object turns, so anything
// put under it turns as well.
Picture& AddSunburst(SceneObject& parent, const Placement& placement, Color color)
{
    Picture& rays = AddSprite(parent, Art("rays"), placement, color);
    Spin(rays.GetObject(), 18);
    return rays;
}

// The outline is ink whatever the colour of the text.
Label& AddTitle(SceneObject& parent, std::string text, float fontSize, const Placement& placement, Color color)
{
    return AddNode(parent, "Title", placement)
        .Add<Label>({.text = std::move(text),
                     .fontSize = fontSize,
                     .color = color,
                     .lineSpacing = 1,
                     .outline = 0.095f,
                     .shadow = 0.07f,
                     .outlineColor = kInk});
}

Label& AddRowTitle(SceneObject& row, std::string text, float fontSize, Color color)
{
    // The width starts at 0 because the layout element below has the row fit it to the text. The
    // height must be given: a font size of 50 makes it 60.
    Label& label = AddTitle(row, std::move(text), fontSize, Placement::Centered({}, {0, fontSize * 1.2f}), color);
    label.GetObject().Add<LayoutElement>({.fitsText = true});
    return label;
}

Label& AddText(SceneObject& parent, std::string text, float fontSize, const Placement& placement)
{
    return AddNode(parent, "Text", placement)
        .Add<Label>({.text = std::move(text),
                     .fontSize = fontSize,
                     .color = kInk,
                     .weight = FontWeight::SemiBold,
                     .wraps = true,
                     .lineSpacing = 1.15f});
}

// The borders and the text's insets scale with the height, but the font size stays at 92. A ribbon
// 100 high has a scale of 0.5, so its text is inset by 50 at the sides.
Label& AddRibbon(SceneObject& parent, std::string text, Tint tint, const Placement& placement)
{
    constexpr float kArtHeight = 200;
    SceneObject& ribbon = AddNode(parent, "Ribbon", placement);
    const float scale = RectOf(ribbon).Size().y / kArtHeight;
    ribbon.Add<Picture>({.sprite = Art("ribbon", tint), .borders = {140, 0, 140, 0}, .borderScale = scale});
    return AddTitle(ribbon, std::move(text), 92, Placement::Fill({100 * scale, 52 * scale, 100 * scale, 16 * scale}));
}

// Four layers, from the back: an ink pill as the rim, the empty groove 7 inside it, the fill on
// the groove's own rectangle, and the label. A bar 60 high gets a label of size 42.
BarParts AddBar(SceneObject& parent, const Placement& placement, Color color)
{
    SceneObject& bar = AddPill(parent, placement, kInk).GetObject();
    AddPill(bar, Placement::Fill(Insets::All(7)), Color::Hex(0x5a5288));
    Picture& fill = AddPill(bar, Placement::Fill(Insets::All(7)), color);
    Label& label = AddTitle(bar, "", RectOf(bar).Size().y * 0.7f);
    return {bar.Add<Slider>({.fill = &fill}), fill, label};
}

// Width and height get the same amplitude and frequency, so that neither side is stretched more
// than the other.
void Pulse(SceneObject& object, float amount)
{
    constexpr float kFrequency = 4.5f;
    object.Add<ui::CommonBouncing>({.widthAmplitude = amount,
                                    .widthFrequency = kFrequency,
                                    .heightAmplitude = amount,
                                    .heightFrequency = kFrequency});
}

// A full turn ends at the angle it began with, so the loop has no visible jump. `secondsPerTurn`
// is the clip's length and must be above 0; 1.2 makes 50 turns a minute. The clip plays whenever
// the object is enabled.
void Spin(SceneObject& object, float secondsPerTurn)
{
    object.Add<ClipPlayer>(
        {.clip = Clip(secondsPerTurn).Looping().TurnZ("", Keys::FromTo(0, -360)), .playsOnEnable = true});
}

} // namespace content::kit
