/*
 * Finds the batch for each shape by asking a coarse grid which batch is the highest under it, then
 * searching upwards from there for one of the same page.
 */
#include "engine/render/BatchStack.h"

#include "engine/render/Screen.h"

namespace engine {
namespace {

/// In logical pixels.
constexpr float kCellSize = 20;
// A point on the far edge clamps to exactly the screen's size, which needs one more column.
constexpr int kColumns = static_cast<int>(kScreenWidth / kCellSize) + 1;
constexpr int kRows = static_cast<int>(kScreenHeight / kCellSize) + 1;

glm::ivec2 CellAt(Vec2 point) {
    return glm::clamp(point, Vec2(0), Screen::Size()) / kCellSize;
}

}  // namespace

void BatchStack::Clear() {
    count_ = 0;
    topBatches_.assign(kColumns * kRows, 0);
}

// The reference holds until the next Place, which may add a batch and move them all.
std::vector<DisplayVertex>& BatchStack::Place(int page, const Rect& bounds) {
    // While all lies in one batch, every cell already names it; most frames draw nearly everything so.
    if (count_ == 1 && batches_.front().page == page) return batches_.front().vertices;

    const glm::ivec2 low = CellAt(bounds.Min()), high = CellAt(bounds.Max());
    const auto cellsIn = [&](int row) {
        return std::span(topBatches_)
            .subspan(static_cast<size_t>(row * kColumns + low.x), static_cast<size_t>(high.x - low.x + 1));
    };
    int floor = 0;
    for (int row = low.y; row <= high.y; ++row) {
        for (const int top : cellsIn(row)) floor = std::max(floor, top);
    }

    // Say batch 0 has page 0, and batch 1 with page 1 covers part of the bounds: a shape of page 0
    // starts at 1 and opens batch 2.
    auto index = static_cast<size_t>(floor);
    while (index < count_ && batches_[index].page != page) ++index;
    if (index == count_) {
        if (++count_ > batches_.size()) batches_.emplace_back();
        batches_[index].page = page;
        batches_[index].vertices.clear();
    }
    for (int row = low.y; row <= high.y; ++row) std::ranges::fill(cellsIn(row), static_cast<int>(index));
    return batches_[index].vertices;
}

}  // namespace engine
