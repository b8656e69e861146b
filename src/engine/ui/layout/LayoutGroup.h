#pragma once

#include "engine/core/Codec.h"
#include "engine/ui/layout/LayoutController.h"

namespace Engine {

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

EnumNames NamesOf(Alignment);

/// Places its object's active children, from the left and from the top. It owns their positions: to animate one,
/// animate an object inside it.
class LayoutGroup : public LayoutController {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    /// Left, bottom, right and top.
    void setPadding(Vec4 padding) { m_Padding = padding; }
    /// Where the children go when there is room to spare.
    void setChildAlignment(Alignment alignment) { m_ChildAlignment = alignment; }

    Stage stage() const override { return Stage::Arrange; }

protected:
    std::vector<RectTransform*> Children() const;
    float Padding(Axis axis) const { return m_Padding[axis] + m_Padding[axis + 2]; }
    /// The length inside the padding.
    float Room(Axis axis) const;
    /// How much of the spare room goes before the children.
    float Lead(Axis axis, float spare) const;
    /// `offset` runs from the left or the top of the padding to the same edge of the child.
    void Place(RectTransform& child, Axis axis, float offset, float size) const;

private:
    Vec4 m_Padding{0};
    Alignment m_ChildAlignment = Alignment::UpperLeft;
};

/// Children in a line.
class LineLayout : public LayoutGroup {
public:
    static void Describe(TypeBuilder<LineLayout>& type);

    void setSpacing(float spacing) { m_Spacing = spacing; }
    /// A controlled child gets its preferred size instead of keeping its own.
    void SetChildControl(bool width, bool height);
    /// Shares out the spare room: a controlled child grows, another is aligned in its share.
    void SetChildForceExpand(bool width, bool height);

    std::optional<float> PreferredSize(Axis axis) override;
    void ApplyLayout(Axis axis) override;

protected:
    explicit LineLayout(Axis axis) : m_Axis(axis) {}

private:
    bool Controls(Axis axis) const { return axis == AXIS_X ? m_ChildControlWidth : m_ChildControlHeight; }
    bool Expands(Axis axis) const { return axis == AXIS_X ? m_ChildForceExpandWidth : m_ChildForceExpandHeight; }
    float SizeOf(const RectTransform& child, Axis axis) const;
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    const Axis m_Axis;
    float m_Spacing = 0;
    bool m_ChildControlWidth = false;
    bool m_ChildControlHeight = false;
    bool m_ChildForceExpandWidth = false;
    bool m_ChildForceExpandHeight = false;
};

class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(AXIS_X) {}
};

class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(AXIS_Y) {}
};

/// Children in cells of one size, row by row.
class GridLayout : public LayoutGroup {
public:
    static void Describe(TypeBuilder<GridLayout>& type);

    Vec2 cellSize() const { return m_CellSize; }
    void setCellSize(Vec2 size) { m_CellSize = size; }
    Vec2 spacing() const { return m_Spacing; }
    void setSpacing(Vec2 spacing) { m_Spacing = spacing; }

    std::optional<float> PreferredSize(Axis axis) override;
    void ApplyLayout(Axis axis) override;

private:
    int ColumnCount() const;
    float Extent(Axis axis, int childCount) const;

    Vec2 m_CellSize{100};
    Vec2 m_Spacing{0};
    /// 0 for as many as fit.
    int m_Columns = 0;
};

} // namespace Engine
