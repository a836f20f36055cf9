/*
 * Compares the stored time of each reward with the start of today, so nothing has to be cleared at
 * midnight. Taking the coupon stamp also moves an index that wraps around at the coupon table's
 * maximum.
 */
#include "game/player/parts/UserData_DailyReward.h"

#include <algorithm>

#include "game/data/Metadata.h"
#include "game/player/Arithmetic.h"
#include "game/player/PlayerPrefsKey.h"
#include "game/player/save/RecordJson.h"

namespace game {

UserData_DailyReward::UserData_DailyReward(InfoManager& player)
    : StoredPart(player, PlayerPrefsKey::UserData_DailyReward, Flush::Later, {ServerSaveType::DailyReward}),
      DailyRewardDataItem(MakeShared<game::DailyRewardDataItem>()) {}

std::string UserData_DailyReward::GetDataString() const {
    return RecordToJson(*DailyRewardDataItem);
}

void UserData_DailyReward::CreateData() {
    DailyRewardDataItem = MakeShared<game::DailyRewardDataItem>();
}

StoredPart::Installer UserData_DailyReward::ParseData(const std::string& data) {
    const auto record = MakeShared<game::DailyRewardDataItem>(RecordFromJson<game::DailyRewardDataItem>(data));
    // A negative index from the save becomes 0 here. One that is too high is brought back to 0 by
    // the next stamp.
    record->RewardedCouponIdx = std::max(0, record->RewardedCouponIdx);
    return [this, record] { DailyRewardDataItem = record; };
}

bool UserData_DailyReward::IsAttendaceRewarded() const {
    return DailyRewardDataItem->CouponRewardDate >= DateTime::Today();
}

bool UserData_DailyReward::IsCookieRewarded() const {
    return DailyRewardDataItem->CookieRewardDate >= DateTime::Today();
}

void UserData_DailyReward::SaveTodayCouponRewarded() {
    DailyRewardDataItem->CouponRewardDate = DateTime::Now();
    int& stampsTaken = DailyRewardDataItem->RewardedCouponIdx;
    AddSaturating(stampsTaken, 1);
    // With a maximum of 10, the stamp taken at index 9 gives 10 and so returns to 0.
    if (stampsTaken >= Metadata::StampCoupon.GetMaxCouponIdx()) stampsTaken = 0;
    SaveData();
}

}  // namespace game
