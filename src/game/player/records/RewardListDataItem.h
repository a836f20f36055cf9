#pragma once

#include <deque>

namespace game {

/// The items waiting beside the board, the oldest at the front.
struct RewardListDataItem {
    std::deque<int> RewardItems;
};

}  // namespace game
