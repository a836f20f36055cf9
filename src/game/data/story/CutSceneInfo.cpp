/*
 * Loads the cutscene rows and files each twice: by idx in infos, and by cutscene number and order
 * in _shots, whose shots refer to the rows in infos. GetShot walks the second index, while
 * GetLastShot and GetInfo read their rows from the first. ParseRow fills both, adding to infos
 * before the shot looks the row up there.
 */
#include "game/data/story/CutSceneInfo.h"

#include "game/data/TableLookup.h"
#include "game/data/reader/RowReader.h"

namespace game {

void CutSceneInfo::ParseRow(const RowReader& row) {
    Info info;
    info.key = info.idx = row.Int("idx");
    info.cutscene_number = row.Int("cutscene_number");
    info.order = row.Int("order");
    info.type = Cells::ParseEnum<CutSceneType>(row.Raw("type"));
    info.sub_type = row.Int("sub_type");
    info.dialog_key = row.Text("dialog_key");
    info.character_idx = row.Ints("character_idx");
    info.speaker_idx = row.Int("speaker_idx");
    info.speaker_feeling = row.Int("speaker_feeling");
    info.character_location = row.Ints("character_location");
    info.character_direction = row.Ints("character_direction");
    info.background = row.Int("background");
    info.frame = row.Text("frame");
    info.effect_duration = row.Float("effect_duration");
    info.next_order = row.Int("next_order");
    row.AddUnique(infos, "idx", info.key, info);

    Shot& shot = _shots.GetOrAdd(info.cutscene_number).GetOrAdd(info.order);
    // Later rows of a shot only join its sequences. If rows with next_order 5 and then 8 share a
    // shot, it keeps 5.
    if (shot.Sequences.empty()) {
        shot.Order = info.order;
        shot.NextOrder = info.next_order;
    }
    shot.Sequences.push_back(infos.Find(info.key));
}

void CutSceneInfo::ClearDatas() {
    infos.Clear();
    // A shot left here would keep its old NextOrder and gather the next load's rows behind the old
    // ones.
    _shots.Clear();
}

bool CutSceneInfo::CheckCutScene(int cutSceneNumber) const {
    return static_cast<bool>(FindRowOrLog(
        _shots, cutSceneNumber, "{0}에 해당하는 cutscene_number 가 없습니다. Cutscene 데이터를 다시 확인해주세요"));
}

Ptr<const CutSceneShot> CutSceneInfo::GetShot(int cutSceneNumber, int order) const {
    if (!CheckCutScene(cutSceneNumber)) return {};
    return _shots.At(cutSceneNumber).Find(order);
}

Ptr<const CutSceneInfo::Info> CutSceneInfo::GetLastShot(int cutSceneNumber) const {
    if (!CheckCutScene(cutSceneNumber)) return {};
    // back() needs at least one match, which the check above vouches for: a number enters _shots
    // only when a row carries it.
    return RowsWhere(infos, [&](const Info& info) { return info.cutscene_number == cutSceneNumber; }).back();
}

Ptr<const CutSceneInfo::Info> CutSceneInfo::GetInfo(int idx) const {
    return FindRowOrLog(infos, idx, "CutSceneInfo 데이터에 idx [{0}]가 없습니다.");
}

std::vector<Ptr<const CutSceneInfo::Info>> CutSceneInfo::GetAllInfos() const {
    return AllRows(infos);
}

}  // namespace game
