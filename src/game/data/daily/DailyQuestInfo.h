#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/core/RewardType.h"
#include "game/data/BaseInfo.h"
#include "game/data/DailyMissionType.h"

namespace game {

/// The daily missions with their goals and rewards.
class DailyQuestInfo : public BaseInfo {
public:
    struct Info : BaseDataInfo {
        int idx = -1;
        DailyQuestType category{};
        DailyMissionType mission_type{};
        int mission_count = -1;
        /// A text key; the goal fills its placeholder.
        std::string mission_desc;
        RewardType reward_type = RewardType::None;
        int reward_id = -1;
        int reward_count = -1;
    };

    DailyQuestInfo() : BaseInfo("DailyQuest") {}
    void ClearDatas() override;

    const OrderedMap<int, Info>& Infos() const { return infos; }
    /// Logs an error for an unknown mission.
    Ptr<const Info> GetInfo(int idx) const;
    int GetOnceTypeCount() const;
    std::vector<std::pair<int, Ptr<const Info>>> GetOnceDailyQuests() const;

    OrderedMap<int, Info> infos;

private:
    void ParseRow(const RowReader& row) override;
};

}  // namespace game
