/*
 * Keeps the player's own record: currencies, level, ad counters and one-time flags. Creating and
 * loading both replace the whole record, fill its empty fields and restart the energy count.
 * Methods that change the record save it through SaveData, which also asks for an upload, or
 * through SaveLocalData, which stays on the device. The three ad counters share one path, in which
 * AllowanceOf turns a counter into its fields, limit and timer.
 */
#include "game/player/parts/UserData.h"

#include <algorithm>
#include <limits>

#include "engine/text/Localization.h"
#include "game/core/EventDelegateManager.h"
#include "game/core/TimerManager.h"
#include "game/core/utils/IpAddressHelper.h"
#include "game/data/GameDefine.h"
#include "game/data/Metadata.h"
#include "game/player/Arithmetic.h"
#include "game/player/InfoManager.h"
#include "game/player/PlayerPrefsKey.h"
#include "game/player/save/RecordJson.h"

namespace game {

namespace {

constexpr int kFirstCollectedItem = 100001;
constexpr int kAdPeriodHours = 1;

void RefreshCurrency() {
    EventDelegateManager::Instance()->RefreshCurrency();
}

/// Where the record keeps an ad counter, and what belongs to it.
struct AdAllowance {
    // Pointers to members rather than to values, so an allowance stays usable when userDataItem is
    // replaced by another record.
    int UserDataItem::* count;
    std::int64_t UserDataItem::* resetTicks;
    int limit;
    void (TimerManager::*startTimer)();

    void StartResetTimer() const { (*TimerManager::Instance().*startTimer)(); }
};

AdAllowance AllowanceOf(AdCounter counter) {
    switch (counter) {
        case AdCounter::BuyEnergy:
            return {&UserDataItem::BuyEnergyCount_Ad, &UserDataItem::BuyEnergyWithAdsResetTicks,
                    GameDefine::buy_energy_with_ads_count_limit, &TimerManager::StartBuyEnergyCountResetTimer};
        case AdCounter::CoolTimeSkip:
            return {&UserDataItem::CoolTimeSkipCount, &UserDataItem::CoolTimeSkipResetTicks,
                    GameDefine::recharge_cooker_skip_with_ads_count_limit,
                    &TimerManager::StartCoolTimeSkipCountResetTimer};
        case AdCounter::BubblePop:
            return {&UserDataItem::BubbleAdPopCount, &UserDataItem::BubbleAdPopResetTicks,
                    GameDefine::pop_bubble_by_ads_count_limit, &TimerManager::StartBubbleCountResetTimer};
    }
    throw std::invalid_argument("No such ad counter");
}

/// A level that the table has no row for, and amounts below nothing.
StoredPart::Mends MendValues(UserDataItem& record) {
    StoredPart::Mends mends;
    const std::vector<int> levels = Metadata::UserLevel.infos.Keys();
    // The level is brought to the nearest end of the table: if its rows ran from 1 to 50, a saved
    // 60 would become 50 and a 0 would become 1. An empty table has no ends to take, so the level
    // is left alone.
    if (!levels.empty()) MendInto(mends, "Level", record.Level, std::ranges::min(levels), std::ranges::max(levels));
    for (const auto& [name, amount] :
         {std::pair("XP", &UserDataItem::XP), std::pair("Gold", &UserDataItem::Gold),
          std::pair("Jewel", &UserDataItem::Jewel), std::pair("Energy", &UserDataItem::Energy)})
        MendInto(mends, name, record.*amount, 0, std::numeric_limits<int>::max());
    // CookBoost is 64 bits wide, so it cannot join the loop above, whose members are all int.
    MendInto(mends, "CookBoost", record.CookBoost, int64_t{0}, std::numeric_limits<int64_t>::max());
    return mends;
}

}  // namespace

// The record exists from the start but has no starting amounts yet; CreateData or a load supplies
// them.
UserData::UserData(InfoManager& player)
    : StoredPart(player, PlayerPrefsKey::UserData, Flush::AtOnce, player.ServerSaveTypeAllList),
      userDataItem(MakeShared<UserDataItem>()) {}

std::string UserData::GetDataString() const {
    return RecordToJson(*userDataItem);
}

void UserData::CreateData() {
    userDataItem = MakeShared<UserDataItem>();
    userDataItem->GainedItemCollections.Add(kFirstCollectedItem, false);
    userDataItem->Jewel = GameDefine::start_jewel;
    userDataItem->Energy = GameDefine::start_energy;
    userDataItem->InfiniteEndTime = userDataItem->LastRechargeTime = DateTime::Now();
    // The running timer belongs to the record just replaced, so it is stopped before
    // RefreshEnergyOnInit starts from the new one.
    CancelTimer();
    RefreshEnergyOnInit();
    PatchAddedData();
}

StoredPart::Installer UserData::ParseData(const std::string& data) {
    // Reading and mending work on a separate record. The live one is replaced only when the
    // installer runs, so several parts can be parsed before any of them changes.
    const auto record = MakeShared<UserDataItem>(RecordFromJson<UserDataItem>(data));
    Mends mends = MendValues(*record);
    return Mended(
        [this, record] {
            userDataItem = record;
            PatchAddedData();
            // An interval of the record that this one replaces pays nothing.
            CancelTimer();
            RefreshEnergyOnInit();
        },
        data, std::move(mends));
}

// Fills only the fields that are still empty, so a value that came with the save is kept.
void UserData::PatchAddedData() {
    if (userDataItem->IpAddress.empty()) userDataItem->IpAddress = IpAddressHelper::GetLocalIP();
    if (userDataItem->Country.empty()) userDataItem->Country = Localization::DeviceLanguage();
    if (userDataItem->Platform.empty()) userDataItem->Platform = "AOS";
}

void UserData::AddGold(int nGold) {
    int gold = Gold();
    AddSaturating(gold, nGold);
    SetGold(gold);
}

void UserData::SubGold(int amount) {
    // A negative amount is refused because subtracting it would add gold. When the amount is
    // refused, nothing changes and nothing is saved.
    if (amount >= 0 && PossibleUseGold(amount)) SetGold(Gold() - amount);
}

// Saves on the device only, while the jewel methods also ask for an upload.
void UserData::SetGold(int nGold) {
    userDataItem->Gold = nGold;
    SaveLocalData();
    RefreshCurrency();
}

void UserData::AddJewel(int amount) {
    // Zero or less adds nothing and logs nothing, but the refresh and the save below still run.
    if (amount > 0) {
        AddSaturating(userDataItem->Jewel, amount);
        Online().LogAttributionEvent("aj_earn_virtual_currency");
    }
    RefreshCurrency();
    SaveData();
}

void UserData::SubJewel(int amount) {
    if (amount < 0 || !PossibleUseJewel(amount)) return;
    userDataItem->Jewel -= amount;
    Online().LogAttributionEvent("aj_spend_virtual_currency");
    RefreshCurrency();
    SaveData();
}

void UserData::AddCookBoost(int amount, const std::string& where) {
    AddSaturating(userDataItem->CookBoost, amount);
    Online().LogAttributionEvent("aj_earn_cooking_boost");
    Online().LogCookBoostEvent("COOKING_BOOST_EARNED", amount, where);
    RefreshCurrency();
    SaveData();
}

void UserData::SubCookBoost(int amount, const std::string& where) {
    // The amount is widened to 64 bits before the minus sign, since the lowest int has no positive
    // counterpart in 32 bits.
    AddSaturating(userDataItem->CookBoost, -std::int64_t{amount});
    // Spending more than is held ends at zero, where SubJewel would refuse: 3 held and 5 spent
    // leave 0, and the event below still reports 5.
    userDataItem->CookBoost = std::max<std::int64_t>(0, CookBoost());
    Online().LogAttributionEvent("aj_spend_cooking_boost");
    Online().LogCookBoostEvent("COOKING_BOOST_SPENT", amount, where);
    RefreshCurrency();
    SaveData();
}

void UserData::AddExp(int nExp) {
    AddSaturating(userDataItem->XP, nExp);
    Hud().OnChangeEXPValue();
    const auto row = Metadata::UserLevel.infos.Find(GetLevel());
    // XP counts from the start of the current level: 90 held, 40 gained and 100 needed raise the
    // level and leave 30. One call raises at most one level, and a level without a row raises
    // none.
    if (row && GetUserEXP() >= row->need_exp) {
        AddSaturating(userDataItem->XP, -row->need_exp);
        RaiseLevel();
        // The inventory and the board are told after RaiseLevel, because the board unlocks cells
        // by the level reached.
        Player().Inventory->LevelUpInventoryData();
        BoardView().UpdateBoardLockInfo();
        const std::string level = std::to_string(GetLevel());
        Online().LogEvent("LEVEL_UP", {{"LEVEL", level}, {"REMAIN_EXP", std::to_string(GetUserEXP())}});
        Online().LogAttributionEvent("aj_level_up_" + level);
    }
    SaveData();
    RefreshCurrency();
}

void UserData::LevelUp() {
    RaiseLevel();
    SaveData();
}

// Does not save; both callers do so once they have finished their own changes.
void UserData::RaiseLevel() {
    AddSaturating(userDataItem->Level, 1);
    Hud().OnChangeUILevel();
    EventDelegateManager::Instance()->LevelUp();
}

void UserData::AddBuyEnergyCountWithJewel() {
    AddSaturating(userDataItem->BuyEnergyCount_Jewel, 1);
    SaveData();
}

void UserData::AddBuyEnergyCountWithAds() {
    CountAdUse(AdCounter::BuyEnergy);
}
void UserData::AddCoolTimeSkipCount() {
    CountAdUse(AdCounter::CoolTimeSkip);
}
void UserData::AddBubblePopCountWithAds() {
    CountAdUse(AdCounter::BubblePop);
}
void UserData::ResetBuyEnergyCountWithAds() {
    ResetAdCounter(AdCounter::BuyEnergy);
}
void UserData::ResetCoolTimeCount() {
    ResetAdCounter(AdCounter::CoolTimeSkip);
}
void UserData::ResetBubbleAdsCount() {
    ResetAdCounter(AdCounter::BubblePop);
}

void UserData::CountAdUse(AdCounter counter) {
    const AdAllowance allowance = AllowanceOf(counter);
    UserDataItem& record = *userDataItem;
    // Must be read before the count goes up. The first use moves the count from 0 to 1 and sets
    // the reset one hour ahead; the second makes it 2 and leaves that time alone. Under the daily
    // reset no hourly period starts.
    const bool startsPeriod = record.*allowance.count == 0 && !Online().ShouldUseDailyAdsReset();
    AddSaturating(record.*allowance.count, 1);
    if (startsPeriod) {
        record.*allowance.resetTicks = DateTime::Now().AddHours(kAdPeriodHours).Ticks();
        allowance.StartResetTimer();
    }
    SaveData();
}

std::int64_t UserData::AdCounterResetTicks(AdCounter counter) const {
    // Unary * binds tighter than .*, so the record is dereferenced first and the member is then
    // picked from it.
    return *userDataItem.*AllowanceOf(counter).resetTicks;
}

void UserData::ResetAdCounter(AdCounter counter) {
    const AdAllowance allowance = AllowanceOf(counter);
    *userDataItem.*allowance.count = 0;
    *userDataItem.*allowance.resetTicks = kNoResetTime;
    SaveData();
}

void UserData::CheckAndResetAdsCount() {
    // Under the daily reset the counters are cleared by ResetDaily instead.
    if (Online().ShouldUseDailyAdsReset()) return;
    for (const AdCounter counter : {AdCounter::BuyEnergy, AdCounter::CoolTimeSkip, AdCounter::BubblePop}) {
        const AdAllowance allowance = AllowanceOf(counter);
        const std::int64_t resetTicks = *userDataItem.*allowance.resetTicks;
        // A reset time still ahead only needs its timer started again, and one that has passed
        // clears the counter. A count at its limit without a reset time is cleared too, because
        // CountAdUse starts a period only from 0. With a limit of 5, a count of 5 is cleared and a
        // count of 3 stays.
        if (resetTicks > DateTime::Now().Ticks()) {
            allowance.StartResetTimer();
        } else if (resetTicks != kNoResetTime || *userDataItem.*allowance.count >= allowance.limit) {
            ResetAdCounter(counter);
        }
    }
}

void UserData::ResetDaily() {
    // Compares calendar dates, not elapsed hours: entering at 23:59 and again at 00:01 counts as a
    // new day.
    if (userDataItem->LastEnterTime.Date() != DateTime::Today()) {
        userDataItem->BuyEnergyCount_Jewel = 0;
        if (Player().Shop->IsShopDataAvailable()) {
            Player().Shop->ResetShopItemRedDot();
            EventDelegateManager::Instance()->RefreshRedDot();
        }
        if (Online().ShouldUseDailyAdsReset()) {
            ResetBubbleAdsCount();
            ResetBuyEnergyCountWithAds();
            ResetCoolTimeCount();
        }
    }
    // Set after the comparison above, which would otherwise find today's date each time and skip
    // the reset.
    userDataItem->LastEnterTime = DateTime::Now();
    SaveData();
}

void UserData::SetFirstEnergyPurchaseFreeDone() {
    userDataItem->FreeEnergyConsumed = true;
    SaveData();
}

void UserData::SetAccountLinkRewardTrue() {
    userDataItem->LinkAccountRewardClaimed = true;
    SaveData();
}

void UserData::SetCheckReviewTrue() {
    userDataItem->CheckReview = true;
    SaveData();
}

// Saved on the device only, unlike the flags above.
void UserData::FinishCutScene() {
    userDataItem->FirstCutScenePlayed = true;
    SaveLocalData();
}

}  // namespace game
