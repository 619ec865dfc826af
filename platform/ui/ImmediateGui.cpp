/*
 * Gives calls that are repeated every pass a lasting set of scene objects: the n-th call of a pass
 * reuses the n-th child of one root canvas, created on first need. RunPass restarts the count,
 * raises OnPass and then hides the children that no call claimed. Clicks arrive through the Button
 * event and wait in the element until the next DrawButton takes them.
 */
#include "platform/ui/ImmediateGui.h"

#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

namespace platform {
namespace {

constexpr int kSortingOrder = 32000;
constexpr float kDefaultFontSize = 40;

/// Stands for the n-th element declared in a pass, label or button.
class Element final : public Component {
public:
    void Show(const Rect& pixels, std::string text, float fontPixels, bool isButton)
    {
        const float scale = Interface::DesignScale();
        const Vec2 center = pixels.Center() / scale;
        // Pixels count down from the top, while the placement's y points up, hence the minus. At a
        // design scale of 2, a center of (100, 60) becomes (50, -30).
        RectOf(*this).SetPlacement(Placement::At(anchor::kTopLeft, {center.x, -center.y}, pixels.Size() / scale));
        GetObject().SetName(text);
        GetObject().SetActive(true);
        back_->SetColor(isButton ? Color::Hex(0x3b4470, 0.95f) : Color::Hex(0, 0.55f));
        button_->SetEnabled(isButton);
        label_->SetText(std::move(text));
        label_->SetFontSize(fontPixels / scale);
    }

    bool TakeClick() { return std::exchange(wasClicked_, false); }

private:
    void OnCreate() override
    {
        back_ = &GetObject().Add<Picture>({});
        button_ = &GetObject().Add<Button>();
        button_->OnClick.Subscribe(this, [this] { wasClicked_ = true; });
        SceneObject& text = RectTransform::AddChild(GetObject(), "Text", Placement::Fill()).GetObject();
        label_ = &text.Add<Label>({.weight = FontWeight::SemiBold});
    }

    // A click left over when the element is hidden must not be reported by a button that takes its
    // place later.
    void OnDisable() override { wasClicked_ = false; }

    Ref<Picture> back_;
    Ref<Button> button_;
    Ref<Label> label_;
    bool wasClicked_ = false;
};

Ref<SceneObject> root;
int declaredCount = 0;
std::optional<float> buttonFontSize;

Element& NextElement()
{
    if (!root) {
        root = &SceneObject::Create("ImmediateGui");
        root->KeepAcrossScenes();
        Canvas::Attach(*root, {.sortingOrder = kSortingOrder});
    }
    if (declaredCount >= root->GetTransform().ChildCount())
        RectTransform::AddChild(*root, "Element", {}).GetObject().Add<Element>();
    return *root->GetTransform().Children().at(declaredCount++)->GetObject().Get<Element>();
}

float DefaultFontPixels()
{
    // In pixels, as Show expects: at a design scale of 1.5 this is 60, which Show divides back to
    // 40.
    return kDefaultFontSize * Interface::DesignScale();
}

} // namespace

void ImmediateGui::SetButtonFontSize(float fontSize)
{
    buttonFontSize = fontSize;
}

void ImmediateGui::DrawLabel(const Rect& rect, std::string text)
{
    NextElement().Show(rect, std::move(text), DefaultFontPixels(), false);
}

bool ImmediateGui::DrawButton(const Rect& rect, std::string text)
{
    Element& element = NextElement();
    element.Show(rect, std::move(text), buttonFontSize.value_or(DefaultFontPixels()), true);
    return element.TakeClick();
}

void ImmediateGui::RunPass()
{
    declaredCount = 0;
    buttonFontSize.reset();
    Guarded([] { OnPass.Raise(); });
    if (!root)
        return;
    // If the last pass declared five elements and this one three, children 3 and 4 are switched
    // off but kept for reuse.
    for (int i = declaredCount; i < root->GetTransform().ChildCount(); ++i)
        root->GetTransform().Child(i).GetObject().SetActive(false);
}

} // namespace platform
