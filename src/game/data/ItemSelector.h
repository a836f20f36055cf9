#pragma once

#include <vector>

#include "game/core/Prelude.h"
#include "game/core/SimpleRatioSelector.h"

namespace game {

/// A weighted pool of item indexes.
using ItemSelector = Pellwick::Utils::SimpleRatioSelector<int>;

/// Pairs items and weights by position; an item past the last weight weighs 0. No items give no pool.
Shared<ItemSelector> MakeItemSelector(const std::vector<int>& items, const std::vector<int>& weights);

}  // namespace game
