/*
 * Loads the housing quests by idx and finds them by idx or by area and position. Only idx is a key
 * of the map, so the queries by area test the rows one by one.
 */
#include "game/data/progress/OutGameQuestInfo.h"

#include "game/data/TableLookup.h"
#include "game/data/reader/RowReader.h"

namespace game {

void OutGameQuestInfo::ParseRow(const RowReader& row) {
    Info info;
    info.key = row.Int("idx");
    // A repeated idx is skipped without a log entry, so the first row stays.
    if (infos.Contains(info.key)) return;
    info.world = row.Int("world");
    info.next_quest_idx = row.Int("next_quest_idx");
    info.name_key = row.Text("name_key");
    info.category = row.Text("category");
    info.need_count = row.Int("need_count");
    info.reward_exp = row.Int("reward_exp");
    info.reward_energy = row.Int("reward_energy");
    info.reward_item_id = row.Ints("reward_item_id");
    info.reward_item_count = row.Ints("reward_item_count");
    info.footer = row.Text("footer");
    info.sprite_key = row.Text("sprite_key");
    info.reward_star = row.Int("reward_star");
    info.order = row.Int("order");
    infos.Add(info.key, info);
}

void OutGameQuestInfo::ClearDatas() {
    infos.Clear();
}

Ptr<const OutGameQuestInfo::Info> OutGameQuestInfo::GetInfo(int idx) const {
    return infos.Find(idx);
}

Ptr<const OutGameQuestInfo::Info> OutGameQuestInfo::GetInfo(const std::string& category, int order) const {
    // If two rows share area and position, the first one is returned; without a match the Ptr is
    // empty.
    return FirstRowWhere(infos, [&](const Info& quest) { return quest.category == category && quest.order == order; });
}

int OutGameQuestInfo::GetQuestCountByCategory(const std::string& category) const {
    // The area's name must match exactly, upper and lower case included; an unknown name gives 0.
    return static_cast<int>(RowsWhere(infos, [&](const Info& quest) { return quest.category == category; }).size());
}

int OutGameQuestInfo::GetLastQuestIdx() const {
    // This is the largest idx, whatever the order of the rows or their next_quest_idx links.
    return MaxOf(infos, &Info::key);
}

}  // namespace game
