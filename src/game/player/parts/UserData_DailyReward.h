#pragma once

#include <string>

#include "engine/base/Ptr.h"
#include "game/core/Prelude.h"
#include "game/player/parts/StoredPart.h"
#include "game/player/records/DailyRewardDataItem.h"

namespace game {

/// Remembers whether today's stamp and today's cookie have been had.
class UserData_DailyReward : public StoredPart {
public:
    explicit UserData_DailyReward(InfoManager& player);

    void CreateData() override;
    std::string GetDataString() const override;
    Installer ParseData(const std::string& data) override;
    /// A new player's record.
    void Init() { CreateData(); }

    bool IsAttendaceRewarded() const;
    bool IsCookieRewarded() const;
    /// Notes today's stamp; after the last stamp of the last coupon the cycle starts over.
    void SaveTodayCouponRewarded();

    Shared<game::DailyRewardDataItem> DailyRewardDataItem;
};

}  // namespace game
