#pragma once

namespace game {

/// The named looks of a UI element.
enum class eStateList : int {
    Normal = 0,
    Select = 1,
    Disable = 2,
    Complete = 3,
    Index_0 = 4,
    Index_1 = 5,
    Index_2 = 6,
    Index_3 = 7,
    Index_4 = 8,
    Index_5 = 9,
    Index_6 = 10,
    Index_7 = 11,
    Index_8 = 12,
    Index_9 = 13,
    Index_10 = 14,
    Index_11 = 15,
    Index_12 = 16,
    Index_13 = 17,
    Index_14 = 18,
    Index_15 = 19,
    Index_16 = 20,
    Index_17 = 21,
    Index_18 = 22,
    IndeX_19 = 23,
    Index_20 = 24,
    Index_101 = 101,
    Index_102 = 102,
};

/// Index_n, for n from 0 to 20.
constexpr eStateList IndexState(int n) {
    return static_cast<eStateList>(static_cast<int>(eStateList::Index_0) + n);
}

}  // namespace game
