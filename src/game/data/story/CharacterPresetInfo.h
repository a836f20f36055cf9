#pragma once

#include <string>
#include <vector>

#include "game/data/BaseInfo.h"

namespace game {

/// The looks of the cats: which skin dresses each body part. A part that reads "-1" is left bare.
class CharacterPresetInfo : public BaseInfo {
public:
    struct Info : BaseDataInfo {
        int idx = -1;
        int character_type = -1;
        std::string spine;
        std::string skin;
        std::string eyebrow;
        std::string eye;
        std::string nose;
        std::string mouth;
        std::string hair;
        std::string furry_part;
        std::string costume_top;
        std::string costume_bottom;
        std::string acc_glasses;
        std::string acc_mustache;
        std::string acc_cap;
        std::string acc_necktie;
        std::string acc_apron;
        std::string acc_eye_area;
    };

    CharacterPresetInfo() : BaseInfo("CharacterPreset") {}
    void ClearDatas() override;

    /// Logs an error for an unknown preset.
    Ptr<const Info> GetInfo(int idx) const;
    std::vector<Ptr<const Info>> GetAllInfos() const;
    int GetDataCount() const;

    OrderedMap<int, Info> infos;

private:
    void ParseRow(const RowReader& row) override;
};

}  // namespace game
