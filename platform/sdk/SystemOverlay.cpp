/*
 * Draws toasts and modal dialogs on canvases of their own that survive scene changes. A request
 * from any thread passes through BuildOnMainThread, which runs the matching build function. Each
 * layer carries a Fader that drives its opacity and removes it when its time is up; a dialog has
 * endless time and goes when a button, or a backdrop that allows it, is clicked. Sizes are worked
 * out from the measured text, so labels are added before their plates, cards and buttons get a
 * final size.
 */
#include "platform/sdk/SystemOverlay.h"

#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"

namespace platform::sdk {
namespace {

// Above everything that the game and the ad stand-in show.
constexpr int kDialogOrder = 40'000;
// One above the dialog, so a toast stays readable while a dialog is open.
constexpr int kToastOrder = kDialogOrder + 1;

constexpr float kFadeSeconds = 0.2f;
constexpr float kToastSeconds = 2;

constexpr float kDialogWidth = 900;
constexpr float kMargin = 64;
constexpr float kTextWidth = kDialogWidth - 2 * kMargin;
constexpr float kButtonHeight = 110;
constexpr float kMaxMessageHeight = 1200;

constexpr Color kInk = Color::Hex(0x1f2430);
constexpr Color kSoftInk = Color::Hex(0x4a5060);
constexpr Color kAccent = Color::Hex(0x1a6fe0);

/// Fades its canvas in and, at the end of its time, out and away.
class Fader final : public Component {
public:
    explicit Fader(float seconds) : seconds_(seconds) {}

private:
    void OnUpdate() override
    {
        age_ += Time::UnscaledDeltaTime();
        // The smaller of time passed and time left sets the opacity. With 2.2 seconds in all, ages
        // 0.1 and 2.1 both give 0.5, and it holds at 1 from 0.2 to 2.0. With infinite seconds the
        // time left never counts, so it fades in and stays.
        GetObject().Get<CanvasGroup>()->SetAlpha(Clamp01(std::min(age_, seconds_ - age_) / kFadeSeconds));
        if (age_ >= seconds_)
            GetObject().Destroy();
    }

    float seconds_;
    float age_ = 0;
};

SceneObject& CreateLayer(std::string name, int sortingOrder, float seconds)
{
    SceneObject& root = SceneObject::Create(std::move(name));
    root.KeepAcrossScenes();
    Canvas::Attach(root, {.sortingLayer = SortingLayers::kUi, .sortingOrder = sortingOrder});
    // Starts invisible, so nothing flashes at full opacity before the Fader's first update.
    root.Add<CanvasGroup>({.alpha = 0});
    root.Add<Fader>(seconds);
    return root;
}

SceneObject& AddPart(SceneObject& parent, std::string name, const Placement& placement)
{
    return RectTransform::AddChild(parent, std::move(name), placement).GetObject();
}

Picture& AddPlate(SceneObject& object, Color color)
{
    return object.Add<Picture>(
        {.sprite = Sprite::Load("ui/shapes/rounded.svg"), .color = color, .borders = Insets::All(40)});
}

void BuildToast(const std::string& text)
{
    // Remembered between calls so that a new toast removes the one before it.
    static Ref<SceneObject> shown;
    if (shown)
        shown->Destroy();
    shown = &CreateLayer("SystemToast", kToastOrder, kToastSeconds + kFadeSeconds);

    SceneObject& plate = AddPart(*shown, "Plate", Placement::At(anchor::kBottom, {0, 300}, {}));
    AddPlate(plate, kInk.WithAlpha(0.92f));
    const Label& label = AddPart(plate, "Text", Placement::Fill({.left = 40, .right = 40}))
                             .Add<Label>({.text = text, .fontSize = 46, .weight = FontWeight::SemiBold, .wraps = true});
    const Vec2 size = label.NaturalSize();
    // Estimates the wrapped lines from the unwrapped width: 1000 / 772 rounds up to 2, so the text
    // area is 772 wide and two lines high. The padding added below covers the label's insets of 40
    // on either side.
    const float lines = std::ceil(size.x / kTextWidth);
    RectOf(plate).SetSize(Vec2(std::min(size.x, kTextWidth), size.y * lines) + Vec2(100, 64));
}

/// Sets the text `top` below the card's upper edge, and gives the room it took.
float AddParagraph(SceneObject& card, float top, Label::Setup text)
{
    // An empty title or message adds no object and no gap.
    if (text.text.empty())
        return 0;
    text.alignment = anchor::kTopLeft;
    text.wraps = true;
    // The box starts at the greatest height so that the text can be laid out at the fixed width,
    // then shrinks to the height measured.
    const Placement placement{anchor::kTop, anchor::kTop, anchor::kTop, {0, -top}, {kTextWidth, kMaxMessageHeight}};
    SceneObject& paragraph = AddPart(card, "Text", placement);
    const float height = paragraph.Add<Label>(std::move(text)).Layout().size.y;
    RectOf(paragraph).SetSize({kTextWidth, height + 1});
    return height + kMargin / 2;
}

void CloseOnClick(SceneObject& button, SceneObject& dialog, const Callback<>& onClick)
{
    button.Add<Button>().OnClick.Subscribe(&dialog, [&dialog, onClick] {
        // Hides the dialog at once and calls back last, so the callback finds it already closed
        // and can open another.
        dialog.SetActive(false);
        dialog.Destroy();
        onClick();
    });
}

void AddChoices(SceneObject& card, SceneObject& dialog, const std::vector<SystemDialog::Choice>& choices)
{
    // Distance from the card's right edge to the next button. Buttons 200 and 150 wide are placed
    // at 32 and 232, so the first choice ends up rightmost.
    float right = kMargin / 2;
    for (const SystemDialog::Choice& choice : choices) {
        const Placement placement{
            anchor::kBottomRight, anchor::kBottomRight, anchor::kBottomRight, {-right, kMargin / 2}};
        SceneObject& button = AddPart(card, choice.name, placement);
        // Fully transparent; it is there to catch presses over the button's whole area, not just
        // its text.
        button.Add<Picture>({.color = Color::Clear(), .catchesPointer = true});
        const Label& label = AddPart(button, "Text", Placement::Fill())
                                 .Add<Label>({.text = choice.label,
                                              .fontSize = 46,
                                              .color = kAccent,
                                              .weight = choice.isBold ? FontWeight::ExtraBold : FontWeight::SemiBold});
        // The cap shares 836 units among the buttons: two get at most 418 each. Even a full row
        // therefore leaves a margin of 32 at both ends.
        const float width = std::min(label.NaturalSize().x + kMargin, (kDialogWidth - kMargin) / choices.size());
        RectOf(button).SetSize({width, kButtonHeight});
        CloseOnClick(button, dialog, choice.onClick);
        right += width;
    }
}

void BuildDialog(const SystemDialog& dialog)
{
    SceneObject& root = CreateLayer("SystemDialog", kDialogOrder, std::numeric_limits<float>::infinity());
    SceneObject& backdrop = AddPart(root, "dialogBackdrop", Placement::Fill());
    // Catches presses even when the dialog cannot be cancelled, which is what shields the game
    // below.
    backdrop.Add<Picture>({.color = Color::Black().WithAlpha(0.55f), .catchesPointer = true});
    if (dialog.isCancelable)
        CloseOnClick(backdrop, root, nullptr);

    SceneObject& card = AddPart(root, "Card", Placement::Centered({}, {kDialogWidth, 0}));
    // The card catches its own presses; otherwise one beside the buttons would reach the backdrop
    // and close a cancelable dialog.
    AddPlate(card, Color::White()).SetCatchesPointer(true);
    // Running offset from the card's top. A title 70 high and a message 100 high take it from 64
    // to 166 and then 298; with buttons the card becomes 298 + 32 + 110 = 440 high, without them
    // 330.
    float height = kMargin;
    height += AddParagraph(card, height, {.text = dialog.title, .fontSize = 60, .color = kInk});
    height += AddParagraph(card, height,
                           {.text = dialog.message, .fontSize = 46, .color = kSoftInk, .weight = FontWeight::SemiBold});
    AddChoices(card, root, dialog.buttons);
    RectOf(card).SetSize({kDialogWidth, height + kMargin / 2 + (dialog.buttons.empty() ? 0 : kButtonHeight)});
}

void BuildOnMainThread(std::function<void()> build)
{
    // Off the main thread this posts itself and runs again there. Shutdown is therefore checked
    // right before building, and a request that arrives too late is dropped.
    if (!Tasks::IsMainThread())
        Tasks::PostToMainThread(Unowned([build] { BuildOnMainThread(build); }));
    else if (!Engine::IsShuttingDown())
        build();
}

} // namespace

void SystemOverlay::ShowToast(std::string text)
{
    // The build may run after this call has returned, so the text is moved into the closure.
    BuildOnMainThread([text = std::move(text)] { BuildToast(text); });
}

void SystemOverlay::ShowDialog(SystemDialog dialog)
{
    BuildOnMainThread([dialog = std::move(dialog)] { BuildDialog(dialog); });
}

} // namespace platform::sdk
