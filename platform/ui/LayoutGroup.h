#pragma once

#include "platform/ui/RectTransform.h"

namespace platform {

/// Lines up its object's active children, in a row, a column or a grid, before every frame is drawn.
class LayoutGroup final : public Component {
public:
    enum class Flow { Row, Column, Grid };

    struct Setup {
        Flow flow = Flow::Row;
        float spacing = 0;
        Insets padding;
        /// Where the children sit as a block, and each of them across its row or column.
        Vec2 alignment = anchor::kCenter;
        /// Cells to a row of a grid.
        int columns = 3;
        /// Makes the group's own rectangle just hold the children.
        bool fitsContent = false;
    };

    explicit LayoutGroup(Setup setup) : setup_(setup) {}

    float Spacing() const { return setup_.spacing; }
    const Insets& Padding() const { return setup_.padding; }

    /// Arranges every group at or under `root` now, for code that needs the sizes within this frame.
    static void Rebuild(const SceneObject& root);

private:
    friend class Interface;

    void OnEnable() override;
    void OnDisable() override;

    static void ArrangeAll();
    void Arrange();
    /// The children that take part, each at the size it asks for.
    std::vector<RectTransform*> SizeChildren();

    Setup setup_;
};

/// Tells the parent's layout group how to treat this object.
class LayoutElement final : public Component {
public:
    struct Setup {
        /// A negative side leaves the rectangle's own.
        Vec2 preferredSize{-1};
        /// Takes the width of the label on this object.
        bool fitsText = false;
        /// Keeps the object where it is, outside the line-up.
        bool ignored = false;
    };

    explicit LayoutElement(Setup setup) : setup_(setup) {}

    /// The size that the group gives the rectangle.
    Vec2 PreferredSize() const;
    void SetPreferredSize(Vec2 size) { setup_.preferredSize = size; }
    bool IsIgnored() const { return setup_.ignored; }

private:
    Setup setup_;
};

} // namespace platform
