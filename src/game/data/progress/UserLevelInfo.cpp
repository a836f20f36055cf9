/*
 * Loads one row per level and answers what a level pays and which level a total of experience
 * reaches. Item rewards stay stored as texts and become maps from item to count on each request.
 * The experience query walks infos in order and subtracts as it goes, so the rows must be listed
 * by ascending level.
 */
#include "game/data/progress/UserLevelInfo.h"

#include "game/data/ItemStack.h"
#include "game/data/TableLookup.h"
#include "game/data/reader/RowReader.h"

namespace game {

namespace {

OrderedMap<int, int> CountsByItem(const std::vector<std::string>& stacks) {
    OrderedMap<int, int> counts;
    for (const std::string& text : stacks) {
        const ItemStack stack = ItemStack::Parse(text);
        // An item may appear once in a level's rewards; a repeat throws, because Set would
        // otherwise keep only one of the counts.
        if (counts.Contains(stack.item)) throw TableError("Table UserLevel: a reward repeats the item of " + text);
        counts.Set(stack.item, stack.count);
    }
    return counts;
}

}  // namespace

void UserLevelInfo::ParseRow(const RowReader& row) {
    Info info;
    info.key = row.Int("level");
    if (infos.Contains(info.key)) return;
    info.need_exp = row.Int("need_exp");
    info.free_reward_energy = row.Int("free_reward_energy");
    info.free_reward_items = row.ItemStacks("free_reward_items");
    info.levelpass_reward_jewel = row.Int("levelpass_reward_jewel");
    info.levelpass_reward_energy = row.Int("levelpass_reward_energy");
    info.levelpass_reward_item = row.Text("levelpass_reward_item");
    // Tested while loading, because GetPremiumRewardsByLevel parses this text only when asked, far
    // from the row that holds it.
    if (!ItemStack::TryParse(info.levelpass_reward_item))
        row.Fail("levelpass_reward_item", "is not of the form item_count");
    infos.Add(info.key, info);
}

void UserLevelInfo::ClearDatas() {
    infos.Clear();
}

Ptr<const UserLevelInfo::Info> UserLevelInfo::GetInfo(int level) const {
    return FindRowOrLog(infos, level, "dont exist UserLevelInfo, idx: {0}");
}

int UserLevelInfo::GetUserLevelInfoCount() const {
    return static_cast<int>(infos.size());
}

OrderedMap<int, int> UserLevelInfo::GetFreeRewardsByLevel(int level) const {
    // Uses Find instead of GetInfo, so that asking for a level outside the table logs nothing.
    const auto info = infos.Find(level);
    return info ? CountsByItem(info->free_reward_items) : OrderedMap<int, int>();
}

OrderedMap<int, int> UserLevelInfo::GetPremiumRewardsByLevel(int level) const {
    const auto info = infos.Find(level);
    return info ? CountsByItem({info->levelpass_reward_item}) : OrderedMap<int, int>();
}

int UserLevelInfo::GetFreeRewardEnergyCount_byUserLevel(int level) const {
    const auto info = infos.Find(level);
    return info ? info->free_reward_energy : 0;
}

std::vector<int> UserLevelInfo::GetUserLevel_byEXPAmount(int nEXP) const {
    int remaining = nEXP;
    for (const auto& [level, info] : infos) {
        // Each level that is passed takes its need_exp off the total. With 10 for level 1 and 20
        // for level 2, a total of 25 gives level 2 and 15, and exactly 10 gives level 2 and 0. A
        // row for level 0 is reported as level 1.
        if (remaining < info.need_exp) return {std::max(level, 1), remaining};
        remaining -= info.need_exp;
    }
    return {1, nEXP};
}

}  // namespace game
