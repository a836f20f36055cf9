#pragma once

#include <iterator>
#include <ranges>

#include "engine/base/Random.h"

/// Even picks of one element. Where there is nothing to pick, the answer is the element type's default value.
namespace game::Pellwick::Utils::RandomUtils {

/// Among the first `Count` elements from `e` on; for maps.
template <std::forward_iterator Iterator>
std::iter_value_t<Iterator> RandomSelect(int Count, Iterator e, Iterator end) {
    if (Count <= 0) return {};
    std::ranges::advance(e, engine::Random::Range(0, Count), end);
    return e == end ? std::iter_value_t<Iterator>() : *e;
}

template <std::ranges::sized_range List>
std::ranges::range_value_t<List> RandomSelect(const List& lst) {
    return RandomSelect(static_cast<int>(std::size(lst)), std::begin(lst), std::end(lst));
}

}  // namespace game::Pellwick::Utils::RandomUtils
