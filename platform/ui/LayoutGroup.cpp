/*
 * Sizes a group's children, measures them as a table and moves each into its cell. It works from
 * the inside out: `SizeChildren` arranges an enabled nested group before its size is read, so the
 * outer table is built from final sizes. Groups are listed while they are enabled, and
 * `ArrangeAll` goes through that list once a frame, while `Rebuild` does the same at once for a
 * single subtree.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/ui/Label.h"

namespace platform {
namespace {

std::vector<Ref<LayoutGroup>> enabledGroups;

/// The widths of a table's columns and the heights of its rows. A row and a column are tables too.
struct Table {
    // `columnCount` must be at least 1. Rows are rounded up: 7 cells in 3 columns give (7 + 2) / 3
    // = 3 rows. Two cells in 3 columns give only two widths, so an unused column adds no spacing.
    Table(const std::vector<RectTransform*>& cells, size_t columnCount)
        : widths(std::min(columnCount, cells.size())), heights((cells.size() + columnCount - 1) / columnCount)
    {
        for (size_t i = 0; i < cells.size(); ++i) {
            widths[i % columnCount] = std::max(widths[i % columnCount], cells[i]->Size().x);
            heights[i / columnCount] = std::max(heights[i / columnCount], cells[i]->Size().y);
        }
    }

    Vec2 Size(float spacing) const { return {Length(widths, spacing), Length(heights, spacing)}; }

    static float Length(const std::vector<float>& sides, float spacing)
    {
        // Without the test for empty, `size() - 1` would wrap around to a huge number. Sides of
        // 10, 20 and 30 with a spacing of 5 give 70.
        return sides.empty() ? 0 : std::accumulate(sides.begin(), sides.end(), spacing * (sides.size() - 1));
    }

    std::vector<float> widths;
    std::vector<float> heights;
};

void MoveInto(RectTransform& child, const Rect& cell, Vec2 alignment)
{
    const Vec2 corner = cell.Min() + (cell.Size() - child.Size()) * alignment;
    // `LocalRect` is relative to the child's pivot, so taking off its corner gives the local
    // position wanted. Applying only the difference works for any anchors. The child's scale and
    // rotation are not counted.
    const Vec2 shift = corner - child.LocalRect().Min() - Vec2(child.GetTransform().LocalPosition());
    child.SetAnchoredPosition(child.AnchoredPosition() + shift);
}

} // namespace

void LayoutGroup::Rebuild(const SceneObject& root)
{
    for (LayoutGroup* group : root.GetAllInChildren<LayoutGroup>())
        if (group->IsEnabled())
            group->Arrange();
}

void LayoutGroup::OnEnable()
{
    enabledGroups.push_back(this);
}

void LayoutGroup::OnDisable()
{
    std::erase(enabledGroups, this);
}

void LayoutGroup::ArrangeAll()
{
    // Arranging must not enable or disable a group, as that would change the list during this
    // loop.
    for (LayoutGroup* group : enabledGroups)
        group->Arrange();
}

std::vector<RectTransform*> LayoutGroup::SizeChildren()
{
    std::vector<RectTransform*> children;
    for (const Transform* transform : GetTransform().Children()) {
        const SceneObject& child = transform->GetObject();
        auto* rect = child.Get<RectTransform>();
        const auto* element = child.Get<LayoutElement>();
        if (!rect || !child.IsActiveSelf() || (element && element->IsIgnored()))
            continue;
        // The size is set before the nested group is arranged, because that group places its
        // children within it, or replaces it when it fits its content.
        if (element)
            rect->SetSize(element->PreferredSize());
        if (auto* inner = child.Get<LayoutGroup>(); inner && inner->IsEnabled())
            inner->Arrange();
        children.push_back(rect);
    }
    return children;
}

void LayoutGroup::Arrange()
{
    const std::vector<RectTransform*> children = SizeChildren();
    const size_t wanted = setup_.flow == Flow::Row ? children.size() : setup_.flow == Flow::Grid ? setup_.columns : 1;
    // An empty row would otherwise have 0 columns, and the table divides by this number.
    const size_t columns = std::max<size_t>(wanted, 1);
    const Table table(children, columns);
    const Vec2 size = table.Size(setup_.spacing);

    RectTransform& rect = RectOf(*this);
    // Done before any child is placed, since a new size moves the rectangle's corner and the
    // children's anchor points.
    if (setup_.fitsContent)
        rect.SetSize(size + setup_.padding.Total());
    // A width of 300 with 20 of padding and 200 of content leaves 80, so a centred block starts 40
    // past the left padding. Content that is too big makes this negative and overhangs.
    const Vec2 spare = rect.Size() - setup_.padding.Total() - size;
    const Vec2 corner =
        rect.LocalRect().Min() + Vec2(setup_.padding.left, setup_.padding.bottom) + spare * setup_.alignment;

    // The y axis points up, so rows are laid from the top edge down, and each cell's bottom is its
    // top less its height.
    Vec2 topLeft(corner.x, corner.y + size.y);
    for (size_t i = 0; i < children.size(); ++i) {
        const Vec2 cell(table.widths[i % columns], table.heights[i / columns]);
        MoveInto(*children[i], {topLeft.x, topLeft.y - cell.y, cell.x, cell.y}, setup_.alignment);
        topLeft.x += cell.x + setup_.spacing;
        if ((i + 1) % columns == 0)
            topLeft = {corner.x, topLeft.y - cell.y - setup_.spacing};
    }
}

Vec2 LayoutElement::PreferredSize() const
{
    Vec2 size = RectOf(*this).Size();
    if (const auto* label = GetObject().Get<Label>(); label && setup_.fitsText)
        size.x = label->NaturalSize().x;
    // This comes last, so a preferred width of 0 or more overrides the label's.
    for (const int axis : {0, 1})
        if (setup_.preferredSize[axis] >= 0)
            size[axis] = setup_.preferredSize[axis];
    return size;
}

} // namespace platform
