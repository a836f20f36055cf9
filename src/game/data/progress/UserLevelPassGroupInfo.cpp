/*
 * Loads the groups and spreads each range over groupId_byLevel, so that finding a level's group is
 * one lookup instead of a search through the ranges.
 */
#include "game/data/progress/UserLevelPassGroupInfo.h"

#include "game/data/TableLookup.h"
#include "game/data/reader/RowReader.h"

namespace game {

void UserLevelPassGroupInfo::ParseRow(const RowReader& row) {
    Info info;
    info.key = row.Int("idx");
    if (infos.Contains(info.key)) return;
    info.start_level = row.Int("start_level");
    info.end_level = row.Int("end_level");
    info.iap_id = row.Text("iap_id");
    infos.Add(info.key, info);
    // Both ends belong to the group: idx 2 from 5 to 7 maps levels 5, 6 and 7 to 2. An end below
    // the start maps nothing.
    for (int level = info.start_level; level <= info.end_level; ++level) {
        if (groupId_byLevel.Contains(level)) row.Fail("start_level", "overlaps an earlier group");
        groupId_byLevel.Set(level, info.key);
    }
}

void UserLevelPassGroupInfo::ClearDatas() {
    infos.Clear();
    // Levels left behind here would look like overlaps when the table is loaded again.
    groupId_byLevel.Clear();
}

Ptr<const UserLevelPassGroupInfo::Info> UserLevelPassGroupInfo::GetInfo(int idx) const {
    return FindRowOrLog(infos, idx, "dont exist UserLevelPassGroupInfo, idx: {0}");
}

int UserLevelPassGroupInfo::GetGroupID_byLevel(int nLevel) const {
    return ValueOr(groupId_byLevel, nLevel, -1);
}

}  // namespace game
