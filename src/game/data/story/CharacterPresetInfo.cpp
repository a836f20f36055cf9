/*
 * Keeps the cats' looks by idx, with each part's text stored as read; GetInfo, GetAllInfos and
 * GetDataCount all work on the rows that ParseRow let in.
 */
#include "game/data/story/CharacterPresetInfo.h"

#include "game/data/TableLookup.h"
#include "game/data/reader/RowReader.h"

namespace game {

void CharacterPresetInfo::ParseRow(const RowReader& row) {
    Info info;
    info.key = info.idx = row.Int("idx");
    // The first row with an idx wins, and a later one is skipped before its other cells are read.
    // With rows 1, 2, 2 and 3 the table holds three presets, and GetDataCount gives 3, not 4.
    if (infos.Contains(info.key)) return;
    info.character_type = row.Int("character_type");
    info.spine = row.Text("spine");
    info.skin = row.Text("skin");
    info.eyebrow = row.Text("eyebrow");
    info.eye = row.Text("eye");
    info.nose = row.Text("nose");
    info.mouth = row.Text("mouth");
    info.hair = row.Text("hair");
    info.furry_part = row.Text("furry_part");
    info.costume_top = row.Text("costume_top");
    info.costume_bottom = row.Text("costume_bottom");
    info.acc_glasses = row.Text("acc_glasses");
    info.acc_mustache = row.Text("acc_mustache");
    info.acc_cap = row.Text("acc_cap");
    info.acc_necktie = row.Text("acc_necktie");
    info.acc_apron = row.Text("acc_apron");
    info.acc_eye_area = row.Text("acc_eye_area");
    infos.Add(info.key, info);
}

void CharacterPresetInfo::ClearDatas() {
    infos.Clear();
}

Ptr<const CharacterPresetInfo::Info> CharacterPresetInfo::GetInfo(int idx) const {
    return FindRowOrLog(infos, idx, "CharacterPreset 데이터에 idx {0}가 없습니다.");
}

std::vector<Ptr<const CharacterPresetInfo::Info>> CharacterPresetInfo::GetAllInfos() const {
    return AllRows(infos);
}

int CharacterPresetInfo::GetDataCount() const {
    return static_cast<int>(infos.size());
}

}  // namespace game
