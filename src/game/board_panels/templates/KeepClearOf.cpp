/*
 * Each late update measures how far the right edge must be pulled in and rewrites the offset only
 * when it has moved.
 */
#include "game/board_panels/templates/KeepClearOf.h"

#include <algorithm>

namespace game {

void KeepClearOf::LateUpdate() {
    constexpr float kGap = 14, kFreeMargin = 30;
    Node& node = GetNode();
    const float parentEdge = node.Parent()->WorldRect().Max().x;
    const auto shown =
        std::ranges::find_if(obstacles_, [](const Ref<Node>& other) { return other->ActiveInHierarchy(); });
    // Not the world rectangle, which shrinks while a button is pressed.
    const float right =
        shown == obstacles_.end() ? -kFreeMargin : (*shown)->Position().x - (*shown)->Size().x / 2 - kGap - parentEdge;
    // An obstacle centred at 500 and 100 wide, with the parent's edge at 600, gives 500 - 50 - 14
    // - 600 = -164. Differences of up to 1 are left alone, so the layout is not set anew each
    // frame.
    if (std::abs(right - node.OffsetMax().x) > 1) node.SetOffsets(node.OffsetMin(), {right, node.OffsetMax().y});
}

}  // namespace game
