#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

/// Gives the children equal cells, row by row from the upper left:
/// `grid.Add<GridLayoutGroup>(Vec2{140, 140}, Vec2{10, 10}, 5)`.
class GridLayoutGroup final : public LayoutGroup {
public:
    /// With 0 columns, a row holds as many cells as fit the node's width.
    explicit GridLayoutGroup(Vec2 cellSize, Vec2 spacing = {}, int columns = 0, Vec2 alignment = Anchor::Top,
                             Padding padding = {})
        : LayoutGroup(alignment, padding), cellSize_(cellSize), spacing_(spacing), columns_(columns) {}

    Vec2 CellSize() const { return cellSize_; }
    Vec2 Spacing() const { return spacing_; }
    /// Aligns a row that is not full by itself, instead of starting it in the first column.
    GridLayoutGroup& SetAlignShortRow(bool align = true);

    std::optional<LayoutSize> Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    int ColumnCount() const;
    /// The extent of the cells that this many children fill.
    float BlockSize(Axis axis, int children) const;

    Vec2 cellSize_, spacing_;
    int columns_;
    bool alignShortRow_ = false;
};

}  // namespace engine
