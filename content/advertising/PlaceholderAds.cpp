/*
 * Lays out what stands in for real ads: the full-screen card, the banner strip, and the canvas of
 * the editor ad service. The two full-screen layouts share a backdrop, a close button and a
 * billboard with a mole. Both end by handing references to their nodes to one component on the
 * root, which drives them from then on, while the banner strip is static. Nodes added later are
 * drawn over earlier ones, so the order of the calls is part of the look.
 */
#include "content/advertising/AdvertisingContent.h"
#include "content/advertising/PlaceholderCardView.h"
#include "content/ui/kit/Buttons.h"
#include "framework/advertising/editor/AdvertisingEditorCanvas.h"
#include "platform/ui/Canvas.h"

namespace content {
namespace {

using namespace kit;

constexpr float kBannerHeight = 130;
constexpr Color kNight = Color::Hex(0x241c4d);
constexpr Color kDusk = Color::Hex(0x5b3fb5);
constexpr Color kHaze = Color::Hex(0xcfc6ff);

/// The yellow tag that marks everything here as an ad.
void AddAdTag(SceneObject& parent, Vec2 point, Vec2 position)
{
    SceneObject& tag = AddRoundedBox(parent, Placement::At(point, position, {112, 68}), kGold, 20).GetObject();
    AddText(tag, "AD", 46);
}

/// It stops every press.
void AddBackdrop(SceneObject& parent)
{
    // Being added first, the fill lies below the buttons that come later, which therefore still
    // get their presses.
    AddBox(parent, Placement::Fill(), kNight).SetCatchesPointer(true);
    AddNode(parent, "Gradient").Add<Picture>({.sprite = Art("fade"), .color = kDusk});
    AddAdTag(parent, anchor::kTopLeft, kTopLeftSpot);
}

Button& AddAdCloseButton(SceneObject& parent)
{
    const Placement place = Placement::At(anchor::kTopRight, kTopRightSpot, kRoundButtonSize);
    return AddButton(parent, "adCloseButton", place, {.tint = Tint::Red, .icon = "close", .isRound = true}).button;
}

/// A board with a mole looking over it. Gives the mole, whose origin is on the board's top edge.
Transform& AddBillboard(SceneObject& board)
{
    // The hole has both anchors on the board's top edge, which makes that edge the zero of the
    // mole's local position. The mole can then be moved up and down by an offset alone.
    SceneObject& hole = AddNode(board, "Hole", {.anchorMin = anchor::kTop, .anchorMax = anchor::kTop});
    SceneObject& mole = AddNode(hole, "Mole", {});
    // The mole goes in before the panel, so the panel covers whatever part of it is below the
    // edge. The paws come after the panel to lie over that edge.
    AddSprite(mole, Sprite::Load("ui/ads/mole.svg"), Placement::Centered({0, 170}, {560, 490}));
    AddPanel(board, Placement::Fill());
    AddSprite(board, Sprite::Load("ui/ads/paws.svg"), Placement::At(anchor::kTop, {0, 0}, {600, 120}));
    return mole.GetTransform();
}

} // namespace

void BuildPlaceholderCard(SceneObject& root)
{
    Canvas::Attach(root, {.sortingLayer = SortingLayers::kUi, .sortingOrder = kFullScreenAdSortingOrder});
    AddBackdrop(root);
    AddTitle(root, "Placeholder", 56, Placement::At(anchor::kTopLeft, {370, kTopLeftSpot.y}, {370, 80}), kHaze);
    // The rays are added before the billboard, so they turn behind it.
    Picture& rays = AddSprite(root, Art("rays"), Placement::Centered({0, 200}, {1500, 1500}), kHaze.WithAlpha(0.3f));

    // The whole billboard is the ad's button. The view scales the button's own transform, and the
    // contents on its face move along.
    const ButtonParts billboard = AddBareButton(root, "adButton", Placement::Centered({0, -40}, {860, 560}));
    Transform& mole = AddBillboard(billboard.face);
    AddTitle(billboard.face, "Your ad here", 124, Placement::Centered({0, 80}, {760, 160}), kGold);
    AddText(billboard.face, "Nothing for sale today.\nJust a mole with a sign.", 52,
            Placement::Centered({0, -90}, {740, 160}));

    // The ring takes the spot where the close button will appear, and the view switches the two.
    Picture& closeTimer =
        AddNode(root, "CloseTimer", Placement::At(anchor::kTopRight, kTopRightSpot, {110, 110}))
            .Add<Picture>({.sprite = Art("ring"), .color = kHaze, .fillDirection = FillDirection::Radial});

    SceneObject& reward = AddNode(root, "Reward", Placement::At(anchor::kBottom, {0, 330}, {860, 100}));
    const BarParts bar = AddBar(reward, Placement::Fill({.right = 70}));
    Picture& gift = AddIcon(reward, "gift", Placement::At(anchor::kRight, {-70, 14}, {190, 190}));

    // Members of a braced list are evaluated in order, so the canvas group and then the close
    // button are added before the view is constructed.
    root.Add<PlaceholderCardView>({.group = &root.Add<CanvasGroup>(),
                                   .billboard = &billboard.button.GetTransform(),
                                   .mole = &mole,
                                   .rays = &rays.GetTransform(),
                                   .adButton = &billboard.button,
                                   .adCloseButton = &AddAdCloseButton(root),
                                   .closeTimer = &closeTimer,
                                   .rewardView = &reward,
                                   .rewardBar = &bar.slider,
                                   .rewardLabel = &bar.label,
                                   .rewardIcon = &gift.GetTransform()});
}

void BuildPlaceholderBanner(SceneObject& root)
{
    Canvas::Attach(root, {.sortingLayer = SortingLayers::kUi, .sortingOrder = kBannerSortingOrder});
    // The anchors span the bottom edge, so a width of 0 means the full width of the parent, with
    // nothing added.
    const Placement alongBottom{.anchorMin = anchor::kBottomLeft,
                                .anchorMax = anchor::kBottomRight,
                                .pivot = anchor::kBottom,
                                .size = {0, kBannerHeight}};
    SceneObject& strip = AddBox(root, alongBottom, kNight).GetObject();
    // An inset of 6 at the top leaves a thin line of the dark strip showing above the gradient.
    AddNode(strip, "Gradient", Placement::Fill({.top = 6})).Add<Picture>({.sprite = Art("fade"), .color = kDusk});
    AddSprite(strip, Sprite::Load("ui/ads/mole.svg"), Placement::At(anchor::kBottomLeft, {130, 50}, {160, 140}));
    AddTitle(strip, "Your ad here", 54, Placement::Centered({0, 18}, {600, 66}), kGold);
    AddText(strip, "Placeholder banner", 32, Placement::Centered({0, -36}, {600, 40})).SetColor(kHaze);
    AddAdTag(strip, anchor::kRight, {-110, -3});
}

void BuildEditorAdCanvas(SceneObject& root)
{
    using namespace framework::advertising;

    // The banner is laid out for a device's pixels; the full-screen fake is drawn like any other screen.
    SceneObject& pixels = root.AddChild("BannerCanvas");
    Canvas::Attach(pixels,
                   {.sortingLayer = SortingLayers::kUi, .sortingOrder = kBannerSortingOrder, .usesPixels = true});
    SceneObject& banner = AddRoundedBox(pixels, {}, kDusk, 10).GetObject();
    Label& bannerText = AddTitle(banner, "", 40, Placement::Fill(Insets::All(10)));

    SceneObject& fullScreen = root.AddChild("FullScreenAd");
    Canvas::Attach(fullScreen, {.sortingLayer = SortingLayers::kUi, .sortingOrder = kFullScreenAdSortingOrder});
    AddBackdrop(fullScreen);
    // This billboard is a plain node and not a button, and its mole stays at its starting place,
    // because the returned transform isn't kept.
    SceneObject& board = AddNode(fullScreen, "Billboard", Placement::Centered({0, -40}, {860, 560}));
    AddBillboard(board);

    // The labels start out empty. The title and the placement text are added after the billboard,
    // so they lie on its panel.
    root.Add<AdvertisingEditorCanvas>({
        .closeButton = &AddAdCloseButton(fullScreen),
        .bannerView = &banner.Add<BannerView>({.viewRect = &RectOf(banner), .viewText = &bannerText}),
        .fullScreenAdView = &fullScreen,
        .fullScreenAdText = &AddTitle(board, "", 110, Placement::Centered({0, 80}, {760, 160}), kGold),
        .timerText = &AddTitle(fullScreen, "", 160, Placement::At(anchor::kBottom, {0, 330}, {400, 200})),
        .placementText = &AddText(board, "", 56, Placement::Centered({0, -90}, {740, 160})),
    });
}

} // namespace content
