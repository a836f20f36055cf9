/*
 * Keeps the special-merge rules by idx and decides whether a rule accepts a target item, taking
 * the target's category from the IngameItem table.
 */
#include "game/data/items/IngameItemSpecialMerge.h"

#include "game/data/Metadata.h"
#include "game/data/TableLookup.h"
#include "game/data/reader/RowReader.h"

namespace game {

void IngameItemSpecialMerge::ParseRow(const RowReader& row) {
    Info info;
    info.key = row.Int("idx");
    if (infos.Contains(info.key)) return row.LogRepeatedKey(info.key);
    info.merge_action_type = row.Int("merge_action_type");
    info.merge_action_value = row.Int("merge_action_value");
    info.black_list_idxes = row.Ints("black_list_idxes");
    info.black_list_categories = row.Texts("black_list_categories");
    info.white_list_idxes = row.Ints("white_list_idxes");
    info.white_list_categories = row.Texts("white_list_categories");
    infos.Add(info.key, info);
}

void IngameItemSpecialMerge::ClearDatas() {
    infos.Clear();
}

Ptr<const IngameItemSpecialMerge::Info> IngameItemSpecialMerge::GetInfo(int idx) const {
    return infos.Find(idx);
}

bool IngameItemSpecialMerge::CanUseSpecialMerge(int idx, int targetItemIndex) const {
    // Callers must pass the idx of a loaded rule.
    const Info& rule = *GetInfo(idx);
    const auto target = Metadata::IngameItem.GetInfo(targetItemIndex);
    // A list with entries ends the decision: with white_list_idxes {5}, target 7 is refused even
    // if its category is in white_list_categories.
    if (!rule.white_list_idxes.empty()) return ListContains(rule.white_list_idxes, targetItemIndex);
    if (!rule.white_list_categories.empty())
        return target && ListContains(rule.white_list_categories, target->category);
    if (!rule.black_list_idxes.empty()) return !ListContains(rule.black_list_idxes, targetItemIndex);
    // A category can only be checked for a target that has a row, so an unknown target is refused
    // here too.
    if (!rule.black_list_categories.empty())
        return target && !ListContains(rule.black_list_categories, target->category);
    // A rule whose four lists are empty accepts every target, even one without a row.
    return true;
}

}  // namespace game
