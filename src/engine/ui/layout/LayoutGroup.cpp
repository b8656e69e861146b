/*
 * Places children in lines and grids. The base class picks the children, measures the padding and
 * turns an offset from the left or top into a local position; the line and grid classes work out
 * the offsets and sizes. ApplyLayout handles one axis per call and gathers the children anew, so
 * no placement is remembered between frames. Heights may depend on widths, so the horizontal pass
 * must come first.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/core/Numbers.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace Engine {

EnumNames NamesOf(Alignment) {
    using enum Alignment;
    return {{"UpperLeft", UpperLeft},   {"UpperCenter", UpperCenter},   {"UpperRight", UpperRight},
            {"MiddleLeft", MiddleLeft}, {"MiddleCenter", MiddleCenter}, {"MiddleRight", MiddleRight},
            {"LowerLeft", LowerLeft},   {"LowerCenter", LowerCenter},   {"LowerRight", LowerRight}};
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::m_Padding);
    type.Field("childAlignment", &LayoutGroup::m_ChildAlignment);
}

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> placed;
    for (const Ref<GameObject>& child : gameObject().children()) {
        // A child waiting to be destroyed is left out at once, so its neighbours close the gap
        // without waiting for it to go.
        if (!child->activeSelf() || child->isDestroyPending() || !child->rectTransform())
            continue;
        const Handle<LayoutElement> element = child->GetComponent<LayoutElement>();
        if (!element || !element->ignoreLayout())
            placed.push_back(child->rectTransform().get());
    }
    return placed;
}

float LayoutGroup::Room(Axis axis) const {
    return rectTransform().size()[axis] - Padding(axis);
}

float LayoutGroup::Lead(Axis axis, float spare) const {
    const int cell = static_cast<int>(m_ChildAlignment);
    // Relies on the enumerators standing row by row, three to a row. MiddleRight is 5: 5 % 3 = 2
    // halves put all the spare room on the left, 5 / 3 = 1 puts half of it on top. Negative spare
    // room works too, and centred children then stick out equally on both sides.
    const int halves = axis == AXIS_X ? cell % 3 : cell / 3;
    return spare * static_cast<float>(halves) / 2;
}

void LayoutGroup::Place(RectTransform& child, Axis axis, float offset, float size) const {
    const Rect area = rectTransform().rect();
    // Offsets run down from the top while y runs up, so the vertical case subtracts the size as
    // well to reach the lower edge. With the top at 50, padding 10, offset 20 and size 30 the edge
    // is at -10, and a pivot of 0.5 puts the child at 5.
    const float lowEdge = axis == AXIS_X ? area.x + m_Padding.x + offset : area.max().y - m_Padding.w - offset - size;
    SetLength(child, axis, size);
    Vec3 position = child.localPosition();
    position[axis] = lowEdge + size * child.pivot()[axis];
    child.setLocalPosition(position);
}

void LineLayout::Describe(TypeBuilder<LineLayout>& type) {
    type.Field("spacing", &LineLayout::m_Spacing);
    type.Field("childControlWidth", &LineLayout::m_ChildControlWidth);
    type.Field("childControlHeight", &LineLayout::m_ChildControlHeight);
    type.Field("childForceExpandWidth", &LineLayout::m_ChildForceExpandWidth);
    type.Field("childForceExpandHeight", &LineLayout::m_ChildForceExpandHeight);
}

void LineLayout::SetChildControl(bool width, bool height) {
    m_ChildControlWidth = width;
    m_ChildControlHeight = height;
}

void LineLayout::SetChildForceExpand(bool width, bool height) {
    m_ChildForceExpandWidth = width;
    m_ChildForceExpandHeight = height;
}

float LineLayout::SizeOf(const RectTransform& child, Axis axis) const {
    return Controls(axis) ? PreferredSizeOf(child, axis) : child.size()[axis];
}

std::optional<float> LineLayout::PreferredSize(Axis axis) {
    const std::vector<RectTransform*> children = Children();
    // Starts one spacing short, since the loop adds one for every child: three children of 100
    // with spacing 10 give -10 + 3 * 110 = 320. Across the line the largest child counts.
    float length = axis == m_Axis && !children.empty() ? -m_Spacing : 0;
    for (const RectTransform* child : children)
        length = axis == m_Axis ? length + m_Spacing + SizeOf(*child, axis) : std::max(length, SizeOf(*child, axis));
    return length + Padding(axis);
}

void LineLayout::ApplyLayout(Axis axis) {
    if (axis == m_Axis)
        ArrangeAlong();
    else
        ArrangeAcross(axis);
}

void LineLayout::ArrangeAlong() {
    const std::vector<RectTransform*> children = Children();
    if (children.empty())
        return;
    const float spare = rectTransform().size()[m_Axis] - *PreferredSize(m_Axis);
    // Only a surplus is shared. When the children are too long they keep their sizes and Lead
    // shifts the whole line by the negative rest.
    const bool isShared = Expands(m_Axis) && spare > 0;
    // With 380 of room, three children of 100 and spacing 10, 60 is spare and each share is 20.
    // Controlled children become 120 long at 0, 130 and 260; others stay 100, aligned within their
    // 120.
    const float share = isShared ? spare / static_cast<float>(children.size()) : 0;
    float offset = isShared ? 0 : Lead(m_Axis, spare);
    for (RectTransform* child : children) {
        const float size = SizeOf(*child, m_Axis);
        if (Controls(m_Axis))
            Place(*child, m_Axis, offset, size + share);
        else
            Place(*child, m_Axis, offset + Lead(m_Axis, share), size);
        offset += size + share + m_Spacing;
    }
}

void LineLayout::ArrangeAcross(Axis axis) {
    const float room = Room(axis);
    for (RectTransform* child : Children()) {
        float size = SizeOf(*child, axis);
        // A controlled child is cut down to the room even without expansion. One that is not
        // controlled keeps its size and may stick out.
        if (Controls(axis) && (Expands(axis) || size > room))
            size = room;
        Place(*child, axis, Lead(axis, room - size), size);
    }
}

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
    type.Field("cellSize", &GridLayout::m_CellSize);
    type.Field("spacing", &GridLayout::m_Spacing);
    type.Field("columns", &GridLayout::m_Columns);
}

int GridLayout::ColumnCount() const {
    if (m_Columns > 0)
        return m_Columns;
    // The slack keeps a column that fits exactly, whatever the rounding.
    return std::max(1, FloorToInt((Room(AXIS_X) + m_Spacing.x + 0.01f) / (m_CellSize.x + m_Spacing.x)));
}

float GridLayout::Extent(Axis axis, int childCount) const {
    if (childCount == 0)
        return 0;
    // Rows are rounded up: 7 children in 3 columns take 6 / 3 + 1 = 3.
    const int cells = axis == AXIS_X ? std::min(childCount, ColumnCount()) : (childCount - 1) / ColumnCount() + 1;
    return static_cast<float>(cells) * (m_CellSize + m_Spacing)[axis] - m_Spacing[axis];
}

std::optional<float> GridLayout::PreferredSize(Axis axis) {
    return Extent(axis, static_cast<int>(Children().size())) + Padding(axis);
}

void GridLayout::ApplyLayout(Axis axis) {
    const std::vector<RectTransform*> children = Children();
    const int count = static_cast<int>(children.size());
    const int columns = ColumnCount();
    const float lead = Lead(axis, Room(axis) - Extent(axis, count));
    for (int i = 0; i < count; ++i) {
        // In 3 columns, child 4 goes to column 1 of row 1.
        const auto cell = static_cast<float>(axis == AXIS_X ? i % columns : i / columns);
        Place(*children[i], axis, lead + cell * (m_CellSize + m_Spacing)[axis], m_CellSize[axis]);
    }
}

} // namespace Engine
