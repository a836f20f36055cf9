/*
 * Lays children out row by row in cells of one fixed size. Measure and Arrange both rely on
 * BlockSize, so the size asked for matches the space that the cells take.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

namespace engine {

GridLayoutGroup& GridLayoutGroup::SetAlignShortRow(bool align) {
    alignShortRow_ = align;
    MarkDirty();
    return *this;
}

int GridLayoutGroup::ColumnCount() const {
    if (columns_ > 0) return columns_;
    constexpr float kSlack = 0.01f;
    const float pitch = std::max(cellSize_.x + spacing_.x, 1.0f);
    // The last column needs no spacing after it, hence the extra one: width 320 with cells of 100
    // and spacing 10 gives 330 / 110 = 3. The slack absorbs rounding just below a whole number.
    return std::max(1, static_cast<int>((InnerSize(kAxisX) + spacing_.x + kSlack) / pitch));
}

float GridLayoutGroup::BlockSize(Axis axis, int children) const {
    const int columns = ColumnCount();
    // Rows are rounded up: 7 children in 3 columns need 3.
    const int cells = axis == kAxisX ? std::min(columns, children) : (children + columns - 1) / columns;
    return cells == 0 ? 0 : static_cast<float>(cells) * (cellSize_[axis] + spacing_[axis]) - spacing_[axis];
}

std::optional<LayoutSize> GridLayoutGroup::Measure(Axis axis) const {
    const float size = BlockSize(axis, static_cast<int>(Members().size())) + GetPadding().Total(axis);
    return LayoutSize{size, size};
}

void GridLayoutGroup::Arrange(Axis axis) {
    const std::vector<Ref<Node>> members = Members();
    const int count = static_cast<int>(members.size()), columns = ColumnCount();
    for (int i = 0; i < count; ++i) {
        const int column = i % columns, cell = axis == kAxisX ? column : i / columns;
        // Counts the children from the start of this row on. With 7 in 3 columns the last row gets
        // 1, so it is aligned as a block of one cell.
        const int aligned = axis == kAxisY ? count : alignShortRow_ ? count - (i - column) : count;
        const float offset = static_cast<float>(cell) * (cellSize_[axis] + spacing_[axis]);
        PlaceChild(*members[i], axis, AlignedStart(axis, BlockSize(axis, aligned)) + offset, cellSize_[axis]);
    }
}

}  // namespace engine
