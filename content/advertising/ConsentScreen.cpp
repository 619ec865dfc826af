/*
 * Builds the start-up consent service as one template: a manager component on the root, and below
 * it a full-screen canvas with the welcome panel. The manager is handed the screen, and the
 * panel's buttons call back into it to open the two documents or to accept. The screen is left
 * switched off, and its entrance animation plays from the start when it is switched on.
 */
#include "content/advertising/AdvertisingContent.h"
#include "content/ui/kit/Buttons.h"
#include "framework/advertising/privacy/MaxPrivacyManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace content {
namespace {

using namespace kit;
using framework::advertising::MaxPrivacyManager;

/// Fades the screen in and pops its panel up whenever it is switched on.
class ConsentEntrance final : public Component {
public:
    struct Setup {
        Ref<CanvasGroup> group;
        Ref<Transform> panel;
    };

    explicit ConsentEntrance(Setup setup) : setup_(std::move(setup)) {}

private:
    void OnEnable() override
    {
        // The start values are written on each enabling, so a second showing doesn't begin where
        // the first one ended. Both tweens ignore the time scale and so run even while the game is
        // paused.
        setup_.group->SetAlpha(0);
        setup_.panel->SetLocalScale(Vec3(0.7f));
        Tweens::Fade(this, *setup_.group, 1, 0.18f).Unscaled();
        Tweens::Scale(this, *setup_.panel, 1, 0.36f).Eased(Ease::OutBack).Unscaled();
    }

    Setup setup_;
};

Placement FromTop(float depth, Vec2 size)
{
    // Depth counts downwards, so the ribbon's -5 lifts it 5 units over the panel's edge.
    return Placement::At(anchor::kTop, {0, -depth}, size);
}

Button& AddLink(SceneObject& panel, std::string name, std::string text, float x)
{
    // Links at -200 and 200 with a width of 380 end at -10 and 10, which leaves a gap of 20
    // between them.
    const Placement place = Placement::At(anchor::kBottom, {x, 370}, {380, 112});
    return AddButton(panel, std::move(name), place, {.text = std::move(text), .fontSize = 42}).button;
}

void BuildPrivacyManager(SceneObject& root)
{
    SceneObject& screen = root.AddChild("ConsentScreen");
    Canvas::Attach(screen, {.sortingLayer = SortingLayers::kUi, .sortingOrder = kFullScreenAdSortingOrder});
    AddBox(screen, Placement::Fill(), Color::Hex(0x17122e, 0.72f)).SetCatchesPointer(true);

    SceneObject& panel = AddPanel(screen, Placement::Centered({0, 40}, {920, 1260})).GetObject();
    AddRibbon(panel, "Welcome!", Tint::Blue, FromTop(-5, {790, 200}));
    AddSprite(panel, Sprite::Load("ui/ads/shield.svg"), FromTop(250, {250, 250}));
    AddText(panel, "Before you start digging", 62, FromTop(440, {800, 80}));
    AddText(panel,
            "Tunnelbreak is free thanks to ads. To show them, and to make the game better, we use your device's "
            "advertising ID and data about how you play.",
            44, FromTop(640, {780, 300}));

    // The manager sits on the root and not on the screen, so it stays active while the screen is
    // off.
    auto& manager = root.Add<MaxPrivacyManager>({.canvas = &screen});
    AddLink(panel, "privacyButton", "Privacy Policy", -200)
        .OnClick.Subscribe(&manager, &MaxPrivacyManager::OpenPrivacy);
    AddLink(panel, "termsButton", "Terms of Use", 200).OnClick.Subscribe(&manager, &MaxPrivacyManager::OpenTerms);
    const Placement acceptPlace = Placement::At(anchor::kBottom, {0, 180}, kMainButtonSize);
    Button& accept = AddButton(panel, "acceptButton", acceptPlace, {.tint = Tint::Green, .text = "Accept"}).button;
    accept.OnClick.Subscribe(&manager, &MaxPrivacyManager::ApplyGdpr);

    screen.Add<ConsentEntrance>({.group = &screen.Add<CanvasGroup>(), .panel = &panel.GetTransform()});
    screen.SetActive(false);
}

} // namespace

TemplatePtr PrivacyManagerTemplate()
{
    return MakeTemplate("MaxPrivacyManager", &BuildPrivacyManager);
}

} // namespace content
