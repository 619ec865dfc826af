/*
 * Builds the collection screen: two tabs, a grid of items with page navigation, and a button that
 * offers a reward for a video. The helpers each build one part and return its component, and
 * BuildCollectionScreen hands these to CollectionScreen. Parts that stand for different states,
 * such as the panels of a cell or the two faces of the offer, are built together in the same
 * place, and the components get pointers to them.
 */
#include "content/rewards/RewardKit.h"
#include "content/rewards/RewardTemplates.h"
#include "game/rewards/gallery/CollectionRvButton.h"
#include "game/rewards/gallery/CollectionScreen.h"
#include "game/rewards/gallery/CollectionViewNavigator.h"

namespace content {
namespace {

using namespace kit;
using namespace rewards;

// AddView centres the grid with column - 1 and 1 - row, which holds for three by three; changing
// either count means changing those offsets too.
constexpr int kColumns = 3;
constexpr int kRows = 3;

// Stacks a card for each rareness in one cell, with the item's icon and a highlight. Show
// animations work on "Look", a child of the button's face, so they leave the button itself in
// place.
CollectionItem& AddCell(SceneObject& parent, const Placement& placement)
{
    const ButtonParts parts = AddBareButton(parent, "mainButton", placement);
    SceneObject& look = AddNode(parts.face, "Look");

    RectTransformByRarenessDictionary panels;
    for (const ShopItemRareness rareness : kRarenesses)
        panels.AddStoredEntry(rareness, &AddRarenessCard(look, rareness));
    SceneObject& empty = AddRoundedBox(look, Placement::Fill(Insets::All(4)), kSand).GetObject();
    AddText(empty, "?", 150).SetColor(Color::Hex(0xdcc18a));
    // The panel with the question mark is stored under None, so that a cell without a known
    // rareness has an entry in the same dictionary.
    panels.AddStoredEntry(ShopItemRareness::None, &RectOf(empty));

    Picture& icon = AddSprite(look, nullptr, Placement::Fill({14, 26, 14, 12}));
    SceneObject& highlight = AddNode(look, "Highlight");
    // The rim stands out 9 beyond the cell. Cells are 22 apart, so the rims of two neighbours
    // would still leave 4 between them.
    AddRoundedRim(highlight, Placement::Fill(Insets::All(-9)), Color::Hex(0x4fc91f));
    AddTickBadge(highlight, Placement::At(anchor::kTopRight, {-28, -28}, {88, 88}));
    // The dictionary is moved into the item, so entries have to be added before this point.
    return parts.button.GetObject().Add<CollectionItem>({.rarenessPanels = std::move(panels),
                                                         .itemIconImage = &icon,
                                                         .mainButton = &parts.button,
                                                         .highlightStateRoot = &highlight,
                                                         .animationTarget = &look.GetTransform(),
                                                         .showDuration = 0.25f,
                                                         .showEase = EaseCurve(Ease::OutBack)});
}

// Centres the grid 52 above the panel's middle, which leaves the lower edge to the navigator.
CollectionView& AddView(SceneObject& panel)
{
    constexpr Vec2 kStep{296, 290};
    SceneObject& view = AddNode(panel, "View");
    std::vector<Ref<CollectionItem>> cells;
    // Cells are stored row by row from the top left, so the cell at index 5 is row 1, column 2,
    // centred at (296, 52). Swapping the loops would change the order in which the view gets its
    // items.
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            cells.push_back(
                &AddCell(view, Placement::Centered(Vec2(0, 52) + kStep * Vec2(column - 1, 1 - row), kStep - 22.0f)));
    return view.Add<CollectionView>({.collectionItems = std::move(cells), .delayBetweenItemShowings = 0.025f});
}

CollectionViewNavigator& AddNavigator(SceneObject& panel)
{
    SceneObject& bar = AddNode(panel, "Navigator", Placement::At(anchor::kBottom, {0, 108}, {600, 110}));
    const auto addArrow = [&](const char* name, const char* icon, Vec2 side) {
        return &AddButton(bar, name, Placement::At(side, {}, {116, 116}), {.icon = icon, .isRound = true}).button;
    };
    // The row for the page points is handed over empty, because the number of pages is not known
    // while the screen is built.
    return bar.Add<CollectionViewNavigator>(
        {.pagePointsRoot = &AddRow(bar, Placement::Fill(), 18).GetTransform(),
         .prevNavigationButton = addArrow("prevNavigationButton", "arrow_left", anchor::kLeft),
         .nextNavigationButton = addArrow("nextNavigationButton", "arrow_right", anchor::kRight),
         .swipeRecognizer =
             &bar.Add<CollectionSwipeRecognizer>({.swipeDirectionMaxDeviation = 0.2f, .minSwipeSpeed = 0.5})});
}

// The two looks of the tab differ in tint alone, so its text and icon stay put when it is
// switched. At x = -232 and 232, tabs 440 wide leave a gap of 24 in the middle.
ui::ToggleButton& AddTab(SceneObject& tabs, std::string name, float x, const char* text, const char* icon)
{
    return AddToggleButton(tabs, std::move(name), Placement::Centered({x, 0}, {440, 140}),
                           {.tint = Tint::Blue, .text = text, .icon = icon},
                           {.tint = Tint::Grey, .text = text, .icon = icon}, true);
}

// Carries both captions out of AddOffer, since the screen, and not the button, is given them.
struct Offer {
    CollectionRvButton& button;
    Label& itemCaption;
    Label& coinsCaption;
};

// Builds two faces in one slot: "Active" with the video button, and a pill with a countdown for
// the time until the next offer. CollectionRvButton sits on the slot, above both, so switching off
// either face does not switch it off too.
Offer AddOffer(SceneObject& slot)
{
    SceneObject& active = AddNode(slot, "Active");
    const VideoButtonParts video =
        AddVideoButton(active, "collectionRvButton", Placement::Fill(), {.tint = Tint::Yellow});
    Label& item = AddTitle(video.caption, "Unlock random", 66);
    // Shares the button's caption area with "Unlock random", so one of the two is meant to show at
    // a time. The inset of 110 on the right keeps the number clear of the coin, which is a child
    // of the label and so is hidden along with it.
    Label& coins = AddTitle(video.caption, "", 72, Placement::Fill({0, 0, 110, 0}));
    AddIcon(coins.GetObject(), "coin", Placement::At(anchor::kRight, {10, 0}, {92, 92}));

    SceneObject& inactive = AddPill(slot, Placement::Fill({30, 16, 30, 16})).GetObject();
    AddIcon(inactive, "gift", Placement::At(anchor::kLeft, {85, 0}, {100, 100}));
    AddTitle(inactive, "Next in", 54, Placement::Fill({140, 0, 320, 0}));
    Label& timer = AddTitle(inactive, "", 62, Placement::At(anchor::kRight, {-180, 0}, {290, 100}), kGold);
    return {slot.Add<CollectionRvButton>(
                {.mainButton = &video.video, .activeRoot = &active, .inactiveRoot = &inactive, .timerLabel = &timer}),
            item, coins};
}

} // namespace

void BuildCollectionScreen(SceneObject& root)
{
    ScreenFrame frame(root);
    frame.Backdrop(Color::Hex(0x3f9df0), Color::Hex(0x2a3f9e));
    AddRibbon(frame.Slot(Placement::Centered({0, 690}, {800, 170}), Entrance::FromTop), "COLLECTION", Tint::Purple,
              Placement::Fill())
        .SetFontSize(80);
    SceneObject& panel =
        AddPanel(frame.Slot(Placement::Centered({0, -90}, {1010, 1100}), Entrance::Pop), Placement::Fill()).GetObject();
    SceneObject& tabs = frame.Slot(Placement::Centered({0, 535}, {1010, 140}), Entrance::Pop, 0.1f);
    SceneObject& corner = frame.Slot(Placement::At(anchor::kTopLeft, {95, -100}, {124, 124}), Entrance::FromLeft);
    SceneObject& action = frame.Slot(Placement::Centered({0, -726}, {720, 165}), Entrance::FromBottom, 0.2f);
    // Built ahead of the screen component, because three different fields below take their
    // pointers from it.
    const Offer offer = AddOffer(action);

    root.Add<CollectionScreen>(
        {.closeButton = &AddCloseButton(corner, Placement::Fill()),
         .skinsButton = &AddTab(tabs, "skinsButton", -232, "SKINS", "shirt"),
         .carsButton = &AddTab(tabs, "carsButton", 232, "CARS", "car"),
         .collectionView = &AddView(panel),
         .navigator = &AddNavigator(panel),
         .collectionRvButton = &offer.button,
         .freeItemLabelRoot = &offer.itemCaption.GetObject(),
         .freeCoinsLabelRoot = &offer.coinsCaption.GetObject(),
         .freeCoinsLabel = &offer.coinsCaption,
         .rewardController = &AddCurrencySender(frame, RectOf(action), AddCoinCounter(frame).VfxAnchor())});
    frame.Finish();
}

} // namespace content
