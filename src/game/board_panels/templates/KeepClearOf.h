#pragma once

#include <vector>

#include "game/core/Prelude.h"

namespace game {

/// Moves the right edge of its node, which stretches across its parent, up to the first of some others that is shown.
class KeepClearOf : public Component {
public:
    /// From left to right.
    explicit KeepClearOf(std::vector<Ref<Node>> obstacles) : obstacles_(std::move(obstacles)) {}

protected:
    void LateUpdate() override;

private:
    std::vector<Ref<Node>> obstacles_;
};

}  // namespace game
