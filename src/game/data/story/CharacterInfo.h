#pragma once

#include <string>
#include <vector>

#include "game/data/BaseInfo.h"

namespace game {

/// The named characters of the story.
class CharacterInfo : public BaseInfo {
public:
    struct Info : BaseDataInfo {
        int idx = -1;
        /// A text key.
        std::string name;
        int preset_idx = -1;
    };

    CharacterInfo() : BaseInfo("Character") {}
    void ClearDatas() override;

    /// Logs an error for an unknown character.
    Ptr<const Info> GetInfo(int idx) const;
    std::vector<Ptr<const Info>> GetAllInfos() const;

    OrderedMap<int, Info> infos;

private:
    void ParseRow(const RowReader& row) override;
};

}  // namespace game
