#pragma once

#include <string>
#include <vector>

#include "game/data/BaseInfo.h"
#include "game/data/CutSceneType.h"

namespace game {

/// The steps of the story's cutscenes. Rows with the same cutscene number and order play together as one shot.
class CutSceneInfo : public BaseInfo {
public:
    struct Info : BaseDataInfo {
        int idx = -1;
        int cutscene_number = -1;
        int order = -1;
        CutSceneType type{};
        int sub_type = -1;
        std::string dialog_key;
        std::vector<int> character_idx;
        int speaker_idx = -1;
        int speaker_feeling = -1;
        /// The character at each stage position.
        std::vector<int> character_location;
        std::vector<int> character_direction;
        int background = -1;
        std::string frame;
        float effect_duration = -1;
        /// -1 ends the cutscene.
        int next_order = -1;
    };

    /// The rows that play together. Its first row decides which shot follows.
    struct Shot {
        int Order = -1;
        int NextOrder = -1;
        std::vector<Ptr<const Info>> Sequences;
        int InitFadeType = 0;
    };

    CutSceneInfo() : BaseInfo("Cutscene") {}
    void ClearDatas() override;

    /// Logs an error for an unknown cutscene, but not for an unknown shot.
    Ptr<const Shot> GetShot(int cutSceneNumber, int order) const;
    /// The cutscene's last row in table order. Logs an error for an unknown cutscene.
    Ptr<const Info> GetLastShot(int cutSceneNumber) const;
    /// Logs an error for an unknown row.
    Ptr<const Info> GetInfo(int idx) const;
    std::vector<Ptr<const Info>> GetAllInfos() const;

    OrderedMap<int, Info> infos;

private:
    void ParseRow(const RowReader& row) override;
    bool CheckCutScene(int cutSceneNumber) const;

    OrderedMap<int, OrderedMap<int, Shot>> _shots;
};

using CutSceneShot = CutSceneInfo::Shot;

}  // namespace game
