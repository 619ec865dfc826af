/*
 * Builds the small scene pieces that reward screens share: rareness cards, tick badges and objects
 * that pop in or hover. A helper that makes something attaches it to the parent it is given and
 * returns the part a caller goes on with. Movement comes from a one-state animator graph, which is
 * built locally and then moved into the object.
 */
#include "content/rewards/RewardKit.h"

namespace content::kit {
namespace {

using rewards::ShopItemRareness;

// Common has no case of its own, so it takes the default colour, as would a rareness added later.
Color ColorOf(ShopItemRareness rareness)
{
    switch (rareness) {
    case ShopItemRareness::Epic:
        return Color::Hex(0xffb92e);
    case ShopItemRareness::Rare:
        return Color::Hex(0xb577ff);
    case ShopItemRareness::Uncommon:
        return Color::Hex(0x4fbaff);
    default:
        return Color::Hex(0xb4c6de);
    }
}

} // namespace

SpritePtr RewardArt(std::string_view name)
{
    return Sprite::Load(fmt::format("ui/rewards/{}.svg", name));
}

RectTransform& AddRarenessCard(SceneObject& parent, ShopItemRareness rareness)
{
    SceneObject& card = AddCard(parent, Placement::Fill(), ColorOf(rareness)).GetObject();
    AddSprite(card, Art("glow"), Placement::Fill({8, 20, 8, 8}), Color::White().WithAlpha(0.75f));
    return RectOf(card);
}

SceneObject& AddTickBadge(SceneObject& parent, const Placement& placement)
{
    SceneObject& badge = AddPoppingNode(AddNode(parent, "Tick", placement), "Badge");
    AddSprite(badge, Art("round", Tint::Green), Placement::Fill());
    // The tick is sized from the badge's height alone: a badge 90 high gets a tick of 54, shifted
    // by 4.5.
    const float size = placement.size.y;
    AddIcon(badge, "check", Placement::Centered({0, size * 0.05f}, Vec2(size * 0.6f)));
    return badge;
}

SceneObject& AddPoppingNode(SceneObject& parent, std::string name)
{
    SceneObject& node = AddNode(parent, std::move(name));
    AnimatorGraph graph;
    // OutBack overshoots the full size before settling on it, which gives the pop its bounce.
    graph.State("Pop", Clip(0.3f).Scale("", Keys::FromTo(0.3f, 1, Ease::OutBack)));
    node.Add<Animator>({.graph = std::move(graph)});
    return node;
}

void Hover(SceneObject& object, float height)
{
    AnimatorGraph graph;
    graph.State("Hover", Clip(2.6f).Looping().MoveY("", Keys::Wave(height)).TurnZ("", Keys::Wave(2.5f, 0.25f)));
    object.Add<Animator>({.graph = std::move(graph)});
}

} // namespace content::kit
