/*
 * Builds the small templates that levels, bars and pagers use, and registers them with the
 * currency icons. Widgets that follow a point on the screen share `FloatingArt`, which keeps the
 * position on the root and the drawing on a scaled child. Builders that need a colour, an icon or
 * phrases are wrapped in lambdas, since the catalogue's builders take only the root.
 */
#include "content/catalogue/Catalogue.h"
#include "content/ui/UiTemplates.h"
#include "content/ui/kit/Elements.h"
#include "game/level/PerfectType.h"
#include "game/level/characters/HealthBarType.h"
#include "game/rewards/CurrencyType.h"
#include "game/ui/widgets/hud/GuiAnnouncer.h"
#include "game/ui/widgets/hud/GuiEmoji.h"
#include "game/ui/widgets/hud/GuiPerfect.h"
#include "game/ui/widgets/hud/HealthBar.h"
#include "game/ui/widgets/hud/LevelsProgressBar.h"
#include "game/ui/widgets/hud/PagePoint.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"

namespace content {
namespace {

using namespace kit;

// Centred on its parent without an offset, so `Square(46)` is 46 by 46 wherever the parent lies.
Placement Square(float side)
{
    return Placement::Centered({}, Vec2(side));
}

/// Makes `root` a point that is placed in screen pixels, and gives the child that holds its art in design units.
SceneObject& FloatingArt(SceneObject& root)
{
    // The root has no size of its own and is anchored to the bottom left corner, so its offset
    // counts from there. Scaling sits on the child alone and does not alter that offset.
    RectTransform::Attach(root, Placement::At(anchor::kBottomLeft, {}, {}));
    SceneObject& art = AddNode(root, "Art", {});
    art.Add<DesignScaler>();
    return art;
}

void BuildAnnouncer(SceneObject& root)
{
    SceneObject& art = FloatingArt(root);
    // The finish point belongs to the art and not to the root, so its 150 units above the label
    // scale together with the text.
    root.Add<ui::GuiAnnouncer>(
        {.textLabel = &AddTitle(art, "FREE!", 72, Placement::Centered({}, {400, 90}), kLime),
         .finishPoint = &AddNode(art, "FinishPoint", Placement::Centered({0, 150}, {})).GetTransform(),
         .delay = 0.25f,
         .duration = 0.7f,
         .curve = EaseCurve(Ease::InOutSine)});
}

void BuildEmoji(SceneObject& root)
{
    // With the pivot at the bottom, the scale animation below grows the bubble upwards from its
    // lower edge instead of from its middle.
    SceneObject& bubble = AddNode(FloatingArt(root), "Bubble", {.pivot = anchor::kBottom, .size = {190, 190}});
    AddSprite(bubble, Art("bubble"), Placement::Fill());
    // Starts without a sprite; `GuiEmoji` receives this picture together with the table of faces
    // to choose from.
    Picture& face = AddSprite(bubble, nullptr, Placement::Centered({0, 12}, {124, 124}));

    ui::EmojiSpriteByTypeDictionary faces;
    // The first entry spells out the pair so that the element type can be deduced, and the others
    // convert to it. Each name becomes a path: "think" loads ui/emoji/think.svg. A new emoji needs
    // both an entry and a file.
    for (const auto& [type, name] : {std::pair(level::EmojiType::Think, "think"),
                                     {level::EmojiType::Happy, "happy"},
                                     {level::EmojiType::Laugh, "laugh"},
                                     {level::EmojiType::Cry, "cry"},
                                     {level::EmojiType::Cool, "cool"}})
        faces.AddStoredEntry(type, Sprite::Load(fmt::format("ui/emoji/{}.svg", name)));
    // Added before the animator because the clip's event is bound to this very component.
    auto& emoji = root.Add<ui::GuiEmoji>({.emojiImage = &face, .spritesByType = std::move(faces)});

    AnimatorGraph graph;
    // The bubble grows from 0 to full size by key 0.17, holds until 0.87 and is back at 0 at key
    // 1, where "Finished" fires, so the event comes once nothing is left to see. The tracks find
    // the node by the name "Bubble", and the event name must match the one given to `OnClipEvent`.
    graph.State("Show", Clip(1.6f)
                            .Scale("Bubble", {{0, 0}, {0.17f, 1, Ease::OutBack}, {0.87f, 1}, {1, 0, Ease::InBack}})
                            .TurnZ("Bubble", Keys::Wave(7, 0, 0, 2))
                            .Fire(1, "Finished"));
    root.Add<Animator>({.graph = std::move(graph)})
        .OnClipEvent("Finished", {&emoji, &ui::GuiEmoji::AnimationClipFinished});
}

void BuildHealthBar(SceneObject& root, Color color)
{
    root.Add<ui::HealthBar>({.slider = &AddBar(FloatingArt(root), Placement::Centered({}, {130, 32}), color).slider});
}

void BuildPraise(SceneObject& root, Color color, const std::vector<std::string>& phrases)
{
    RectTransform::Attach(root, Placement::Centered({}, {940, 150}));
    // The first phrase is the label's initial text, so the list must hold at least one: `front` on
    // an empty vector is undefined.
    Label& label = AddTitle(root, phrases.front(), 104, Placement::Fill(), color);
    label.GetTransform().SetLocalEulerAngles({0, 0, 3});
    // The three durations add up to 1.32: 0.3 to show, 0.8 between and 0.22 to hide.
    root.Add<ui::GuiTextPerfect>({.timing = {.showCurve = EaseCurve(Ease::OutBack),
                                             .showDuration = 0.3f,
                                             .intermediateDuration = 0.8f,
                                             .hideCurve = EaseCurve(Ease::InBack),
                                             .hideDuration = 0.22f},
                                  .textLabel = &label,
                                  .phrases = phrases});
}

void AddPraises(Catalogue& catalogue)
{
    using enum level::PerfectType;
    const auto add = [&](level::PerfectType type, Color color, std::vector<std::string> phrases) {
        // Captures by value, because the parameters are gone once `add` returns while the builder
        // is kept in the catalogue. Every template built from it gets the same colour and phrases.
        catalogue.AddTemplate(type, [=](SceneObject& root) { BuildPraise(root, color, phrases); });
    };
    add(PerfectEscape, kGold, {"PERFECT ESCAPE!", "CLEAN GETAWAY!"});
    add(Movement, Color::White(), {"RUN FOR IT!", "LET'S GO!", "DIG, DIG, DIG!"});
    add(Flying, kSky, {"WHEEE!", "AIRBORNE!"});
    add(Explosion, Color::Hex(0xffa02e), {"KABOOM!", "SMASHED!", "CRUNCH!"});
    add(JoinGroup, kLime, {"JOIN THE CREW!", "ONE MORE!", "WELCOME, PAL!"});
    add(Death, kCoral, {"OUCH!", "OOPS!", "OH NO!"});
    add(Treasure, kGold, {"JACKPOT!", "SHINY!", "NICE FIND!"});
    add(BankRobbery, kGold, {"GRAB THE GOLD!"});
}

/// A dot, or with `icon` a badge, in each of its three states.
void BuildProgressPoint(SceneObject& root, const char* icon)
{
    // A null icon selects the small dot. The current state is 10 larger than the others, so a dot
    // is 46 and grows to 56, a badge 84 and 94.
    const float size = icon ? 84 : 46;
    RectTransform::Attach(root, Square(size));
    const auto addState = [&](Color color, float grow) -> SceneObject& {
        // The ink circle shows as a rim 6 wide around the coloured one: in a dot of 46 the
        // coloured circle is 34 across.
        SceneObject& state = AddSprite(root, Art("circle"), Square(size + grow), kInk).GetObject();
        AddSprite(state, Art("circle"), Placement::Fill(Insets::All(6)), color);
        if (icon)
            AddIcon(state, icon, Placement::Fill(Insets::All(13)));
        return state;
    };
    // All three states are built on the same spot, and nothing here hides any of them;
    // `ProgressBarPoint` gets their roots.
    SceneObject& incomplete = addState(Color::White(), 0);
    SceneObject& current = addState(kGold, 10);
    SceneObject& complete = addState(kLime, 0);
    Pulse(current, 0.08f);
    // Only a dot gets the tick, as a badge already has its icon in the same place and is told
    // apart by colour.
    if (!icon)
        AddIcon(complete, "check", Placement::Fill(Insets::All(10)));
    root.Add<ui::ProgressBarPoint>(
        {.incompleteStateRoot = &incomplete, .currentStateRoot = &current, .completeStateRoot = &complete});
}

void BuildPagePoint(SceneObject& root)
{
    RectTransform::Attach(root, Square(40));
    AddSprite(root, Art("circle"), Placement::Fill(), kInk);
    // The gold circle of 28 inside the ink one of 40 leaves a rim of 6. Only the inner circle is
    // given to `PagePoint`, so the rim is not its concern.
    root.Add<ui::PagePoint>({.fillImage = &AddSprite(root, Art("circle"), Square(28), kGold)});
}

// Copies the pointer and not the text, so `icon` must outlive the returned builder. The callers
// here pass string literals, which last as long as the program.
Catalogue::Builder IconTemplate(const char* icon, float size)
{
    return [=](SceneObject& root) {
        RectTransform::Attach(root, Square(size));
        root.Add<Picture>({.sprite = Icon(icon)});
    };
}

void AddCoinIcons(Catalogue& catalogue)
{
    // Taking a `CatalogueKey` lets one helper accept keys from two different enums. The icon is
    // looked up when the builder runs, and it yields the sprite's texture rather than the sprite.
    const auto add = [&](const CatalogueKey& key, const char* icon) {
        catalogue.AddIcon(key, [icon] { return Icon(icon)->texture; });
    };
    add(CommonIconType::SoftCurrencyRegular, "coin");
    // This picture and the large one each serve two keys, so replacing either file changes both
    // places.
    add(CommonIconType::SoftCurrencyMedium, "coins_medium");
    add(CommonIconType::SoftCurrencyLarge, "coins_large");
    add(rewards::SoftCurrencyValueType::Small, "coins_small");
    add(rewards::SoftCurrencyValueType::Medium, "coins_medium");
    add(rewards::SoftCurrencyValueType::Large, "coins_large");
    add(rewards::SoftCurrencyValueType::ExtraLarge, "coins_huge");
}

} // namespace

void AddWidgets(Catalogue& catalogue)
{
    catalogue.AddTemplate(CommonPrefabType::Announcer, BuildAnnouncer);
    catalogue.AddTemplate(CommonPrefabType::Emoji, BuildEmoji);
    catalogue.AddTemplate(CommonPrefabType::Cross, IconTemplate("crosshair", 140));
    // Both bars come from the same builder and differ only in colour.
    catalogue.AddTemplate(level::HealthBarType::Player, [](SceneObject& root) { BuildHealthBar(root, kLime); });
    catalogue.AddTemplate(level::HealthBarType::Enemy, [](SceneObject& root) { BuildHealthBar(root, kCoral); });
    AddPraises(catalogue);

    // The three kinds of point share one builder; the icon alone decides between a plain dot and a
    // larger badge.
    catalogue.AddTemplate(CommonPrefabType::LevelsProgressPoint,
                          [](SceneObject& root) { BuildProgressPoint(root, nullptr); });
    catalogue.AddTemplate(CommonPrefabType::LevelsProgressPointBonus,
                          [](SceneObject& root) { BuildProgressPoint(root, "gold_bar"); });
    catalogue.AddTemplate(CommonPrefabType::LevelsProgressPointShop,
                          [](SceneObject& root) { BuildProgressPoint(root, "cart"); });
    catalogue.AddTemplate(CommonPrefabType::CollectionPagePoint, BuildPagePoint);

    // These are objects with a picture of a fixed size that can be placed in a scene, while
    // `AddCoinIcons` registers bare textures.
    catalogue.AddTemplate(rewards::CurrencyType::Soft, IconTemplate("coin", 92));
    catalogue.AddTemplate(rewards::CurrencyType::BuilderProgress, IconTemplate("star", 110));
    AddCoinIcons(catalogue);
}

} // namespace content
