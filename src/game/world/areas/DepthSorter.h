#pragma once

#include <cmath>

#include "engine/render/WorldRenderer.h"
#include "game/core/Prelude.h"

namespace game {

/// Keeps someone who walks the map in front of what stands higher on it, and behind what stands lower.
class DepthSorter : public Component {
public:
    /// The sorting order of something whose foot is at this height in the world.
    static int OrderAt(float y) { return static_cast<int>(std::lround(-y * kOrdersPerUnit)); }

protected:
    void LateUpdate() override { GetComponent<WorldRenderer>()->sortingOrder = OrderAt(GetNode().Position().y); }

private:
    static constexpr float kOrdersPerUnit = 100;
};

}  // namespace game
