/*
 * Keeps the character rows by idx, the key under which ParseRow adds them and GetInfo finds them
 * again.
 */
#include "game/data/story/CharacterInfo.h"

#include "game/data/TableLookup.h"
#include "game/data/reader/RowReader.h"

namespace game {

void CharacterInfo::ParseRow(const RowReader& row) {
    Info info;
    info.key = info.idx = row.Int("idx");
    info.name = row.Text("name");
    info.preset_idx = row.Int("preset_idx");
    row.AddUnique(infos, "idx", info.key, info);
}

void CharacterInfo::ClearDatas() {
    infos.Clear();
}

Ptr<const CharacterInfo::Info> CharacterInfo::GetInfo(int idx) const {
    // The {0} in the message takes the missing idx, so the log tells which character was asked
    // for.
    return FindRowOrLog(infos, idx, "Character 데이터에 idx [{0}]가 없습니다.");
}

std::vector<Ptr<const CharacterInfo::Info>> CharacterInfo::GetAllInfos() const {
    return AllRows(infos);
}

}  // namespace game
