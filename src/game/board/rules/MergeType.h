#pragma once

namespace game {

/// What a drop means. LevelUp to AddRecharge are the values of the special-merge table's `merge_action_type`.
enum class MergeType : int {
    Swap = 0,
    Merge = 1,
    LevelUp = 2,
    Split = 3,
    Clone = 4,
    SkipRecharge = 5,
    SkipCooking = 6,
    AddRecharge = 7,
    Cooking = 10000,
};

}  // namespace game
