/*
 * Runs the shop's timed sections, each a set of purchase counts and an end time in shopDataItem.
 * CheckShopDataTimer starts a new period where a stored end has passed, then arms a timer for the
 * end and notes its handler in m_periods. When the timer fires, or Update finds the clock past the
 * end, RenewIfOver takes the entry out and runs the handler, which fills the section anew and arms
 * the next timer. Purchases raise the counts of the current period, and a new period sets them
 * back to zero.
 */
#include "game/player/parts/UserData_Shop.h"

#include <algorithm>
#include <array>

#include "game/core/Helper.h"
#include "game/core/Lookup.h"
#include "game/core/TimerManager.h"
#include "game/data/Metadata.h"
#include "game/player/Arithmetic.h"
#include "game/player/InfoManager.h"
#include "game/player/PlayerPrefsKey.h"
#include "game/player/save/RecordJson.h"

namespace game {

namespace {

constexpr int kDailyFreeSlots = 3;
constexpr int kMagicCardSlots = 6;
constexpr int kChestSlots = 3;
constexpr int kDealWindowHours = 6;
/// Slot 3 comes before slot 2, whose draw avoids what is already on sale.
constexpr std::array kDealDrawOrder{3, 2, 1, 4, 5, 6};
constexpr std::array kCycles{CyclePackageType::Daily, CyclePackageType::Weekly, CyclePackageType::Monthly};

DateTime Tomorrow() {
    return DateTime::Today().AddDays(1);
}

/// Strictly after now: a timer armed for this very moment would fire and re-arm itself without end.
DateTime EndOfDealWindow() {
    const DateTime now = DateTime::Now();
    // Rounds up to the next multiple of six hours. At 13:40 the hour gives 13 / 6 = 2, so the
    // window ends at 3 * 6 = 18:00. At 18:00 sharp it gives 4 * 6 = 24, which is midnight of the
    // next day, so the result is never the present moment.
    return now.Date().AddHours((now.Hour() / kDealWindowHours + 1) * kDealWindowHours);
}

DateTime EndOfCycle(CyclePackageType type) {
    const DateTime today = DateTime::Today();
    switch (type) {
        case CyclePackageType::Weekly: return Helper::GetNextWeekDay(today, DayOfWeek::Monday);
        // Counts from the first of the month, so the day of the month plays no part: 31 January
        // becomes 1 January and then 1 February.
        case CyclePackageType::Monthly: return DateTime(today.Year(), today.Month(), 1).AddMonths(1);
        default: return Tomorrow();
    }
}

// Gives each slot from 1 to slotCount an entry of zero. The entries matter, not only the zeros:
// CountPurchase ignores a slot that has none, so this decides which slots can be counted.
OrderedMap<int, int> NoPurchases(int slotCount) {
    OrderedMap<int, int> counts;
    for (int slot = 1; slot <= slotCount; ++slot) counts.Add(slot, 0);
    return counts;
}

// An end equal to the present tick still counts as running here, while RenewIfOver already treats
// it as over.
bool HasEnded(std::int64_t endTicks) {
    return endTicks < DateTime::Now().Ticks();
}

}  // namespace

UserData_Shop::UserData_Shop(InfoManager& player)
    : StoredPart(player, PlayerPrefsKey::UserData_Shop, Flush::AtOnce, player.ServerSaveTypeAllList),
      shopDataItem(MakeShared<ShopDataItem>()) {}

std::string UserData_Shop::GetDataString() const {
    return RecordToJson(*shopDataItem);
}

void UserData_Shop::CreateData() {
    shopDataItem = MakeShared<ShopDataItem>();
}

// Parses at once but leaves the live record alone until the installer runs. The dots are set up
// after the swap, since they belong to the new record.
StoredPart::Installer UserData_Shop::ParseData(const std::string& data) {
    const auto record = MakeShared<ShopDataItem>(RecordFromJson<ShopDataItem>(data));
    return [this, record] {
        shopDataItem = record;
        ResetShopItemRedDot();
    };
}

// ShopDataInit and the timer methods do not ask this themselves.
bool UserData_Shop::IsShopDataAvailable() const {
    return Player().Quest->GetCurrentQuestWaveIndex() >= GameDefine::open_questwave_shop;
}

void UserData_Shop::ShopDataInit() {
    // Must come before CheckShopDataTimer, which takes an empty map of cycle ends as a shop that
    // was never set up and calls back here. Filling the map first is what stops the two from
    // calling each other without end.
    InitCyclePackageData();
    InitDailyFreeItemData();
    InitDailyDealItemData();
    InitMagicCardItemData();
    InitChestItemData();
    ResetShopItemRedDot();
    // Every period has just been started, so this call arms the timers and saves.
    CheckShopDataTimer();
}

void UserData_Shop::CheckShopDataTimer() {
    if (shopDataItem->CyclePackageData.CyclePackageEndTimeTick.empty()) return ShopDataInit();
    for (const CyclePackageType type : kCycles) ResumeCycle(type);
    for (const ShopItemType type :
         {ShopItemType::DailyDeal, ShopItemType::DailyFree, ShopItemType::MagicCard, ShopItemType::Chest})
        ResumeSection(type);
    SaveData();
}

void UserData_Shop::CheckShopDataTimer(ShopItemType eType) {
    ResumeSection(eType);
    SaveData();
}

void UserData_Shop::ResumeCycle(CyclePackageType cycleType) {
    // A reference into the record: after a renewal, the lookup of end below finds the new end, and
    // the timer is not armed for the old one.
    const auto& ends = shopDataItem->CyclePackageData.CyclePackageEndTimeTick;
    if (HasEnded(ValueOr(ends, cycleType, kShopTimeUnset))) SetCyclePackageData_byType(cycleType);
    const std::int64_t end = ends.At(cycleType);
    switch (cycleType) {
        case CyclePackageType::Daily:
            return ArmTimer(TimerType::Shop_Cycle_Daily, end, &UserData_Shop::OnTimerDone_Cycle_Daily);
        case CyclePackageType::Weekly:
            return ArmTimer(TimerType::Shop_Cycle_Weekly, end, &UserData_Shop::OnTimerDone_Cycle_Weekly);
        case CyclePackageType::Monthly:
            return ArmTimer(TimerType::Shop_Cycle_Monthly, end, &UserData_Shop::OnTimerDone_Cycle_Monthly);
    }
}

void UserData_Shop::ResumeSection(ShopItemType eType) {
    // Also a reference to the live record, so each ArmTimer call gets the end that the Init call
    // before it may have just written. A type without a timed section falls to the default and
    // does nothing.
    const ShopDataItem& shop = *shopDataItem;
    switch (eType) {
        case ShopItemType::DailyDeal:
            if (HasEnded(shop.DailyDealData.DailyDealEndTimeTick)) InitDailyDealItemData();
            return ArmTimer(TimerType::Shop_DailyDeal, shop.DailyDealData.DailyDealEndTimeTick,
                            &UserData_Shop::OnTimerDone_DailyDeal);
        case ShopItemType::DailyFree:
            if (HasEnded(shop.DailyFreeData.DailyFreeEndTimeTick)) InitDailyFreeItemData();
            return ArmTimer(TimerType::Shop_DailyFree, shop.DailyFreeData.DailyFreeEndTimeTick,
                            &UserData_Shop::OnTimerDone_DailyFree);
        case ShopItemType::MagicCard:
            if (HasEnded(shop.MagicCardData.MagicCardEndTimeTick)) InitMagicCardItemData();
            return ArmTimer(TimerType::Shop_MagicCard, shop.MagicCardData.MagicCardEndTimeTick,
                            &UserData_Shop::OnTimerDone_MagicCard);
        case ShopItemType::Chest:
            if (HasEnded(shop.ChestData.ChestEndTimeTick)) InitChestItemData();
            return ArmTimer(TimerType::Shop_Chest, shop.ChestData.ChestEndTimeTick, &UserData_Shop::OnTimerDone_Chest);
        default: return;
    }
}

void UserData_Shop::ArmTimer(TimerType timer, std::int64_t endTicks, void (UserData_Shop::*onDone)()) {
    // The end is kept twice: here for Update, which compares it with the clock, and in the
    // callback, which needs it to arm the same period again when it fires early. The callback also
    // holds this, so the part must outlive its timers.
    m_periods.Set(timer, {endTicks, onDone});
    TimerManager::Instance()->AddTimer(timer, DateTime(endTicks), [this, timer, endTicks, onDone](const auto&) {
        // Frame time gets ahead of a clock that was set back.
        if (!RenewIfOver(timer)) ArmTimer(timer, endTicks, onDone);
    });
}

bool UserData_Shop::RenewIfOver(TimerType timer) {
    // A copy, because the entry is removed before the handler runs. The order matters: the handler
    // arms the next period under the same timer, and removing afterwards would delete that new
    // entry, leaving Update nothing to check.
    const Period period = m_periods.At(timer);
    if (DateTime::Now() < DateTime(period.endTicks)) return false;
    m_periods.Remove(timer);
    (this->*period.onDone)();
    return true;
}

void UserData_Shop::Update() {
    for (const TimerType timer : m_periods.Keys()) RenewIfOver(timer);
}

void UserData_Shop::InitCyclePackageData() {
    // Drops the old counts and ends together, so only the types in kCycles have entries
    // afterwards.
    shopDataItem->CyclePackageData = {};
    for (const CyclePackageType type : kCycles) SetCyclePackageData_byType(type);
    ShopView().InitCyclePackage();
}

void UserData_Shop::SetCyclePackageData_byType(CyclePackageType cycleType) {
    shopDataItem->CyclePackageData.PurchasedCyclePackageCount.Set(cycleType, 0);
    shopDataItem->CyclePackageData.CyclePackageEndTimeTick.Set(cycleType, EndOfCycle(cycleType).Ticks());
}

void UserData_Shop::InitDailyFreeItemData() {
    DailyFreeData& section = shopDataItem->DailyFreeData;
    section = {.DailyFreeEndTimeTick = Tomorrow().Ticks(), .DailyFreeItemBuyCount = NoPurchases(kDailyFreeSlots)};
    // The items are looked up once and stored, so a slot keeps its item for the whole period.
    for (int slot = 1; slot <= kDailyFreeSlots; ++slot)
        section.DailyFreeItemIndex.Add(slot, Metadata::ShopItemDailyFree.GetItemIndex(slot));
    ShopView().InitDailyFree();
}

void UserData_Shop::InitDailyDealItemData() {
    DailyDealData& section = shopDataItem->DailyDealData;
    // Replacing the whole section first clears the old indexes, quest flags and re-roll count. The
    // draw below relies on it: IsAlreadyDailyDealItem must see only the slots filled so far, and a
    // quest flag set while a slot is drawn must not be wiped afterwards.
    section = {.DailyDealItemBuyCount = NoPurchases(kDealDrawOrder.size()),
               .DailyDealEndTimeTick = EndOfDealWindow().Ticks()};
    Metadata::ShopItemDailyDeal.UpdateDailyItemRate();
    for (const int slot : kDealDrawOrder)
        section.DailyDealItemIndexs.Add(slot, Metadata::ShopItemDailyDeal.GetItemIndex_bySlot(slot));
    ShopView().InitDailyDeal();
}

void UserData_Shop::InitMagicCardItemData() {
    // Only counts and an end are stored for this section; unlike the daily deals, no item is
    // recorded per slot.
    shopDataItem->MagicCardData = {NoPurchases(kMagicCardSlots), Tomorrow().Ticks()};
    ShopView().InitMagicCard();
}

void UserData_Shop::InitChestItemData() {
    shopDataItem->ChestData = {NoPurchases(kChestSlots), Tomorrow().Ticks()};
    ShopView().InitChest();
}

void UserData_Shop::OnTimerDone_Cycle_Daily() {
    RenewCycle(CyclePackageType::Daily);
}
void UserData_Shop::OnTimerDone_Cycle_Weekly() {
    RenewCycle(CyclePackageType::Weekly);
}
void UserData_Shop::OnTimerDone_Cycle_Monthly() {
    RenewCycle(CyclePackageType::Monthly);
}

// Shared by the three cycle handlers. The new end lies ahead, so ResumeCycle finds nothing to
// renew and only arms the timer.
void UserData_Shop::RenewCycle(CyclePackageType cycleType) {
    SetCyclePackageData_byType(cycleType);
    ShopView().RefreshCycle(cycleType);
    ResumeCycle(cycleType);
}

void UserData_Shop::OnTimerDone_DailyDeal() {
    // Starts the period here instead of leaving it to ResumeSection. At the very tick of the end,
    // HasEnded still says no, and the check below would arm a timer for a period that is already
    // over. The other section handlers do the same.
    InitDailyDealItemData();
    CheckShopDataTimer(ShopItemType::DailyDeal);
}

void UserData_Shop::OnTimerDone_DailyFree() {
    InitDailyFreeItemData();
    ShopView().RefreshDailyFree();
    CheckShopDataTimer(ShopItemType::DailyFree);
}

void UserData_Shop::OnTimerDone_MagicCard() {
    InitMagicCardItemData();
    ShopView().RefreshMagicCard();
    CheckShopDataTimer(ShopItemType::MagicCard);
}

void UserData_Shop::OnTimerDone_Chest() {
    InitChestItemData();
    ShopView().RefreshChest();
    CheckShopDataTimer(ShopItemType::Chest);
}

int UserData_Shop::GetCyclePackageBuyCount_CycleType(CyclePackageType cycleType) const {
    return ValueOr(shopDataItem->CyclePackageData.PurchasedCyclePackageCount, cycleType, 0);
}

void UserData_Shop::AddCyclePackageBuyCount_CycleType(CyclePackageType cycleType) {
    // Uses GetOrAdd, so a cycle without an entry gets one here, whereas CountPurchase passes over
    // a missing slot.
    AddSaturating(shopDataItem->CyclePackageData.PurchasedCyclePackageCount.GetOrAdd(cycleType), 1);
    SaveData();
}

int UserData_Shop::GetDailyFreeItemIndex(int order) const {
    return ValueOr(shopDataItem->DailyFreeData.DailyFreeItemIndex, order, -1);
}

int UserData_Shop::GetDailyFreeItemBuyCount(int order) const {
    return ValueOr(shopDataItem->DailyFreeData.DailyFreeItemBuyCount, order, 0);
}

void UserData_Shop::AddDailyFreeItemBuyCount(int nSlotIndex) {
    CountPurchase(shopDataItem->DailyFreeData.DailyFreeItemBuyCount, nSlotIndex);
}

int UserData_Shop::GetDailyDealItemIndex(int slot) const {
    return ValueOr(shopDataItem->DailyDealData.DailyDealItemIndexs, slot, -1);
}

int UserData_Shop::GetDailyDealItemBuyCount(int slot) const {
    return ValueOr(shopDataItem->DailyDealData.DailyDealItemBuyCount, slot, 0);
}

void UserData_Shop::AddDailyDealItemBuyCount(int slot) {
    CountPurchase(shopDataItem->DailyDealData.DailyDealItemBuyCount, slot);
}

int UserData_Shop::GetMagicCardItemBuyCount(int slot) const {
    return ValueOr(shopDataItem->MagicCardData.MagicCardItemBuyCount, slot, 0);
}

void UserData_Shop::AddMagicCardItemBuyCount(int slot) {
    CountPurchase(shopDataItem->MagicCardData.MagicCardItemBuyCount, slot);
}

int UserData_Shop::GetChestItemBuyCount_bySlotIndex(int nSlotIndex) const {
    return ValueOr(shopDataItem->ChestData.ChestBuyCount, nSlotIndex, 0);
}

void UserData_Shop::AddChestItemBuyCount_bySlotIndex(int nSlotIndex) {
    CountPurchase(shopDataItem->ChestData.ChestBuyCount, nSlotIndex);
}

void UserData_Shop::CountPurchase(OrderedMap<int, int>& counts, int slot) {
    const auto count = counts.Find(slot);
    // A slot without an entry returns before the save, so nothing is written for it.
    if (!count) return;
    AddSaturating(*count, 1);
    SaveData();
}

// The flag lasts until InitDailyDealItemData replaces the section. A call made while slot 3 or
// slot 2 is being drawn finds 0 or 1 indexes stored, not 6, so it does not save.
void UserData_Shop::SetDailyDealItemIsQuestItem(int slot) {
    if (slot != 2 && slot != 3) return;
    DailyDealData& deals = shopDataItem->DailyDealData;
    (slot == 2 ? deals.IsSlot2QuestItem : deals.IsSlot3QuestItem) = true;
    // In the middle of a draw the section is incomplete; whoever started the draw saves after it.
    if (deals.DailyDealItemIndexs.size() == kDealDrawOrder.size()) SaveData();
}

bool UserData_Shop::IsQuestItem(int slot) const {
    const DailyDealData& deals = shopDataItem->DailyDealData;
    return (slot == 2 && deals.IsSlot2QuestItem) || (slot == 3 && deals.IsSlot3QuestItem);
}

// During a draw this sees only the slots already filled. With slot 3 drawn first, the draw of slot
// 2 can find that item here.
bool UserData_Shop::IsAlreadyDailyDealItem(int itemIndex) const {
    return ListContains(shopDataItem->DailyDealData.DailyDealItemIndexs.Values(), itemIndex);
}

void UserData_Shop::AddRefreshDailyDeal_byAD() {
    AddSaturating(shopDataItem->DailyDealData.RefreshCount, 1);
    SaveData();
}

}  // namespace game
