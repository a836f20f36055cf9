#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// In display pixels from the top left, with a premultiplied colour.
struct DisplayVertex {
    Vec2 position;
    std::array<uint8_t, 4> color;
    Vec2 uv;
};

/// The triangles of one draw call.
struct Batch {
    int page = 0;
    std::vector<DisplayVertex> vertices;
};

/// Sorts what a frame draws into few batches. Order matters only where things overlap, so each goes into the lowest
/// batch of its atlas page that is not below anything it touches: a board whose items alternate between two pages takes
/// a few draw calls, and not one for each item.
class BatchStack {
public:
    void Clear();
    /// Where to append triangles that lie within `bounds` on the logical screen, above all that came before.
    std::vector<DisplayVertex>& Place(int page, const Rect& bounds);
    /// Bottom first.
    std::span<const Batch> Batches() const { return {batches_.data(), count_}; }

private:
    /// Those past `count_` are kept for their memory.
    std::vector<Batch> batches_;
    size_t count_ = 0;
    /// For each cell of a grid over the screen, the highest batch that draws there.
    std::vector<int> topBatches_;
};

}  // namespace engine
