/*
 * Builds the shop panel with its three item cards, and the brief note that tells a player there
 * are not enough coins. A card has a picture above and two buttons sharing one place below. Its
 * possible looks are created up front, stacked on one another, and handed to a ShopItem component
 * that can switch between them. The screen component goes on the root after the cards, because it
 * takes the list of them.
 */
#include "content/rewards/RewardKit.h"
#include "content/rewards/RewardTemplates.h"
#include "game/rewards/shop/ShopItem.h"
#include "game/rewards/shop/ShopItemAnnouncer.h"
#include "game/rewards/shop/ShopItemCoinsGift.h"
#include "game/rewards/shop/ShopScreen.h"

namespace content {
namespace {

using namespace kit;
using namespace rewards;

constexpr Vec2 kCardSize{306, 500};
/// The picture takes the top of a card, and its price the rest.
constexpr Insets kPictureInsets{0, 128, 0, 0};
// The strip runs from 4 below the card's bottom edge to 120 above it, which leaves a gap of 8
// under the picture, whose lower inset is 128.
const Placement kPricePlace = Placement::At(anchor::kBottom, {0, 58}, {kCardSize.x, 124});

// Stacks one card per rareness in the same spot and files it under that rareness. A value left out
// of kRarenesses would have no panel to show.
RectTransformByRarenessDictionary AddRarenessPanels(SceneObject& picture)
{
    RectTransformByRarenessDictionary panels;
    for (const ShopItemRareness rareness : kRarenesses) {
        RectTransform& card = AddRarenessCard(picture, rareness);
        std::string name = EnumName(rareness);
        // toupper is undefined for negative values other than EOF, which a plain char can hold, so
        // the letters are passed as unsigned char.
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::toupper(letter); });
        AddTitle(card.GetObject(), name, 38, Placement::At(anchor::kTop, {0, -44}, {270, 50}));
        panels.AddStoredEntry(rareness, &card);
    }
    return panels;
}

// The gift borrows the Epic card for its background, and its component sits on that card. The
// count starts empty and is filled through the label passed here.
ShopItemCoinsGift& AddCoinsGift(SceneObject& picture)
{
    SceneObject& card = AddRarenessCard(picture, ShopItemRareness::Epic).GetObject();
    Picture& coins = AddIcon(card, "coins_large", Placement::Centered({0, 45}, {230, 230}));
    Label& count = AddTitle(card, "", 80, Placement::Centered({0, -110}, {270, 100}));
    return card.Add<ShopItemCoinsGift>({.coinsCountLabel = &count, .currencyIcon = &RectOf(coins)});
}

// This well is attached to the slot beside the Content node, not inside it, so switching the
// content off does not hide the label.
SceneObject& AddSoldOut(SceneObject& slot)
{
    SceneObject& well = AddRoundedBox(slot, Placement::Fill(), kSand).GetObject();
    AddText(well, "SOLD\nOUT", 70).SetColor(Color::Hex(0xb99a62));
    return well;
}

ShopItem& AddShopItem(SceneObject& slot, SceneObject& announcers)
{
    SceneObject& content = AddNode(slot, "Content");
    SceneObject& picture = AddNode(content, "Picture", Placement::Fill(kPictureInsets));
    auto panels = AddRarenessPanels(picture);
    SceneObject& info = AddNode(picture, "ItemInfo", Placement::Centered({0, -14}, {285, 285}));
    const ButtonParts buy = AddButton(content, "coinsButton", kPricePlace,
                                      {.tint = Tint::Blue, .text = "0", .icon = "coin", .fontSize = 62});
    const VideoButtonParts watch =
        AddVideoButton(content, "rvButton", kPricePlace, {.tint = Tint::Yellow, .text = "FREE"});
    // Members in a braced list are evaluated in the order written, so the calls inside it also fix
    // the order of the children: the tick badge follows both buttons, and the coins gift follows
    // the item info within the picture.
    return slot.Add<ShopItem>({.coinsButton = &buy.button,
                               .coinsCountLabel = buy.label,
                               .rvButton = &watch.video,
                               .tickIcon = &AddTickBadge(content, Placement::At(anchor::kBottom, {0, 60}, {116, 116})),
                               .itemIconImage = &AddSprite(info, nullptr, Placement::Fill()),
                               .rarenessPanels = std::move(panels),
                               .contentRoot = &content,
                               .emptyLabelRoot = &AddSoldOut(slot),
                               .announcersRoot = &announcers.GetTransform(),
                               .vfxAnchor = &picture.GetTransform(),
                               .coinsGift = &AddCoinsGift(picture),
                               .itemInfoRoot = &info});
}

} // namespace

void BuildShopScreen(SceneObject& root)
{
    // The booth stays in view above the panel.
    ScreenFrame frame(root, Entrances::InSequence);
    frame.Dim(0);
    // The anchors span the full width, so a size of 0 across adds nothing to it. At 500 high and
    // centred at 250, the shade covers the lowest 500 units.
    SceneObject& shade = AddNode(
        frame.Back(), "Shade",
        {.anchorMin = anchor::kBottomLeft, .anchorMax = anchor::kBottomRight, .position = {0, 250}, .size = {0, 500}});
    shade.Add<Picture>({.color = kNight});
    SceneObject& sheet = frame.Slot(Placement::At(anchor::kBottom, {0, 670}, {1050, 700}), Entrance::FromBottom, 0.15f);
    SceneObject& panel = AddPanel(sheet, Placement::Fill()).GetObject();
    AddRibbon(panel, "SHOP", Tint::Purple, Placement::At(anchor::kTop, {0, 0}, {560, 170})).SetFontSize(80);

    SceneObject& cards = AddNode(panel, "Cards");
    std::vector<Ref<ShopItem>> items;
    for (int card = 0; card < 3; ++card) {
        // Index 1 is the middle card, so the centres fall at -322, 0 and 322: a width of 306 plus
        // a gap of 16. The row is 950 wide and fits the panel's 1050.
        const Placement placement =
            Placement::Centered({(kCardSize.x + 16) * static_cast<float>(card - 1), -8}, kCardSize);
        // The delays of 0.2, 0.28 and 0.36 make the cards pop in from left to right.
        SceneObject& slot = frame.Slot(cards, placement, Entrance::Pop, 0.2f + 0.08f * static_cast<float>(card));
        // The announcers get the card's placement but hang from the panel, so a note is not scaled
        // by the card's entrance and comes after the cards in child order.
        items.push_back(&AddShopItem(slot, AddNode(panel, "Announcers", placement)));
    }

    SceneObject& action = frame.Slot(Placement::At(anchor::kBottom, {0, 232}, {540, 160}), Entrance::Pop, 0.5f);
    root.Add<ShopScreen>(
        {.closeButton =
             &AddButton(action, "closeButton", Placement::Fill(), {.tint = Tint::Green, .text = "CONTINUE"}).button,
         .shopItems = std::move(items),
         .currencyController = &AddCurrencySender(frame, RectOf(panel), AddCoinCounter(frame).VfxAnchor())});
    frame.Finish();
}

void BuildNoMoneyAnnouncer(SceneObject& root)
{
    RectTransform::Attach(root, Placement::Centered({}, {310, 130}));
    SceneObject& note = AddNode(root, "Note");
    // The group lets taps through to whatever lies under the note, and it is also what the clips
    // below fade.
    note.Add<CanvasGroup>({.catchesPointer = false});
    AddCard(note, Placement::Fill(), kCoral);
    AddTitle(note, "Not enough\ncoins", 44, Placement::Fill({14, 18, 14, 6}));

    // The note reaches full size at the key where its tilt peaks at 6 degrees, and the wobble then
    // dies away through -5 and 3 to level. Opacity stays full until the 0.75 key. The paths must
    // match the node's name.
    const Clip rise = Clip(1.3f)
                          .Scale("Note", {{0, 0.4f}, {0.18f, 1, Ease::OutBack}})
                          .TurnZ("Note", {{0.1f, 0}, {0.18f, 6}, {0.26f, -5}, {0.34f, 3}, {0.42f, 0}})
                          .MoveY("Note", Keys::FromTo(-110, -20, Ease::OutQuad))
                          .Fade<CanvasGroup>("Note", {{0.75f, 1}, {1, 0}});
    AnimatorGraph graph;
    // Rise leads into Gone, whose clip holds the note at zero opacity, so it stays hidden once it
    // has played.
    graph.State("Rise", rise).With<ShopItemAnnouncerStateMachineBehavior>().Then("Gone");
    graph.State("Gone", Clip().Fade<CanvasGroup>("Note", 0));
    root.Add<ShopItemAnnouncer>({.animator = &root.Add<Animator>({.graph = std::move(graph)})});
}

} // namespace content
