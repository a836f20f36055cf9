/*
 * Pairs each stored field with its name in the saved JSON and passes both to a visitor.
 * RecordWriter.cpp visits a const record and appends what it is handed; RecordReader.cpp visits a
 * default-built record and looks each name up in the parsed object. The Is concept ignores const,
 * so one overload serves both, and the field arrives const or writable to match. A nested record
 * is handed over whole, and the visitor comes back for its fields. Reading goes by name, so the
 * order of calls shapes only the written text.
 */
#pragma once

#include <concepts>
#include <type_traits>

#include "game/player/records/BoardDataItem.h"
#include "game/player/records/ClientDataItem.h"
#include "game/player/records/CookerItem.h"
#include "game/player/records/DailyQuestDataItem.h"
#include "game/player/records/DailyRewardDataItem.h"
#include "game/player/records/InventoryDataItem.h"
#include "game/player/records/OutGameQuestDataItem.h"
#include "game/player/records/QuestDataItem.h"
#include "game/player/records/RewardListDataItem.h"
#include "game/player/records/ShopDataItem.h"
#include "game/player/records/UserDataItem.h"
#include "game/player/save/SaveDataModel.h"

namespace game {

// The save format: the stored members of every record, in the order they are written. Names and spellings are fixed
// by the saves that players already have. One list serves both reading and writing.

template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// The members that SlotDataItem marks as not saved have no line here, so a loaded slot has them at
// their defaults, such as Level -1, until they are filled from the item tables.
template <Is<SlotDataItem> Record, class Visit>
void VisitFields(Record& record, Visit&& visit) {
    visit("UID", record.UID);
    visit("SlotIndex", record.SlotIndex);
    visit("ItemIndex", record.ItemIndex);
    visit("RechargeRemainCount", record.RechargeRemainCount);
    visit("LastRechargeTimeTicks", record.LastRechargeTimeTicks);
    visit("RechargeCooltimeTicks", record.RechargeCooltimeTicks);
    visit("ExtraRechargeCount", record.ExtraRechargeCount);
    visit("SelfRechargeRemainCount", record.SelfRechargeRemainCount);
    visit("LastSelfRechargeTimeTicks", record.LastSelfRechargeTimeTicks);
    visit("SelfRechargeCooltimeTicks", record.SelfRechargeCooltimeTicks);
    visit("DisposeRemainCount", record.DisposeRemainCount);
    visit("DisposeTimeTicks", record.DisposeTimeTicks);
    visit("ChestOpenTimeTicks", record.ChestOpenTimeTicks);
    visit("ChestRemainCount", record.ChestRemainCount);
    visit("ChestOpened", record.ChestOpened);
    visit("IsDust", record.IsDust);
    visit("IsBox", record.IsBox);
    visit("IsLock", record.IsLock);
    // Without this member the default of -1 stands and IsInBubble() is false. Any other number, 0
    // included, counts as a bubble and makes IsUsable() false.
    visit("BubbleEndTicks", record.BubbleEndTicks);
}

template <Is<BoardDataItem> Record, class Visit>
void VisitFields(Record& record, Visit&& visit) {
    visit("SlotData", record.SlotData);
    visit("FruitBasketFixedGenerateCount", record.FruitBasketFixedGenerateCount);
    visit("DispenserFixedGenerateCount", record.DispenserFixedGenerateCount);
    visit("TrolleyFixedGenerateCount", record.TrolleyFixedGenerateCount);
}

// IsCooking() is worked out from CookerCompleteTimeTick and IsCookingDone together, so both have
// to be stored. With a complete time of 500 it is true until IsCookingDone is set; with -1 it is
// false either way.
template <Is<CookerItem> Record, class Visit>
void VisitFields(Record& record, Visit&& visit) {
    visit("UID", record.UID);
    visit("CookerIndex", record.CookerIndex);
    visit("CookerLevel", record.CookerLevel);
    // Each ingredient is written as a full slot record inside the list, through the SlotDataItem
    // overload. A null entry would fail to load, since the reader skips null members but not null
    // list entries.
    visit("IngredientData", record.IngredientData);
    visit("CookerTimeAmount", record.CookerTimeAmount);
    visit("CookerCompleteTimeTick", record.CookerCompleteTimeTick);
    visit("ResultItemIndex", record.ResultItemIndex);
    visit("IsCookingDone", record.IsCookingDone);
    visit("CurrentTimeSkipJewel", record.CurrentTimeSkipJewel);
}

// Several defaults are not zero, so a save that lacks the member still gets a usable value: Level
// and LastClaimedFreeLevelReward become 1, Jewel 100, and the three ResetTicks members -1.
template <Is<UserDataItem> Record, class Visit>
void VisitFields(Record& record, Visit&& visit) {
    visit("Level", record.Level);
    visit("XP", record.XP);
    visit("Gold", record.Gold);
    visit("Jewel", record.Jewel);
    visit("Energy", record.Energy);
    visit("LastRechargeTime", record.LastRechargeTime);
    visit("InfiniteEndTime", record.InfiniteEndTime);
    // If missing from a save, this and LastServerSavedTime keep the moment the record was built,
    // because their defaults call DateTime::Now().
    visit("LastEnterTime", record.LastEnterTime);
    visit("LastServerSavedTime", record.LastServerSavedTime);
    // A table becomes a JSON object, whose keys must be texts: item 101 with its reward unclaimed
    // is stored as "101":false, and the key is parsed back to an int.
    visit("GainedItemCollections", record.GainedItemCollections);
    visit("PurchasedLevelPassGroupID", record.PurchasedLevelPassGroupID);
    visit("ClaimedLevelPassRewardByLevel", record.ClaimedLevelPassRewardByLevel);
    visit("LastClaimedFreeLevelReward", record.LastClaimedFreeLevelReward);
    visit("FreeEnergyConsumed", record.FreeEnergyConsumed);
    visit("LinkAccountRewardClaimed", record.LinkAccountRewardClaimed);
    visit("CheckReview", record.CheckReview);
    visit("FirstCutScenePlayed", record.FirstCutScenePlayed);
    visit("Platform", record.Platform);
    visit("Country", record.Country);
    visit("IpAddress", record.IpAddress);
    visit("IngameTutorialDone", record.IngameTutorialDone);
    visit("CompletedIngameTutorial", record.CompletedIngameTutorial);
    visit("LevelUpTutorialDone", record.LevelUpTutorialDone);
    visit("CompletedLevelUpTutorial", record.CompletedLevelUpTutorial);
    visit("EnergyTutorialDone", record.EnergyTutorialDone);
    visit("CookerTutorialDone", record.CookerTutorialDone);
    visit("CompletedCookerTutorial", record.CompletedCookerTutorial);
    visit("BubbleTutorialDone", record.BubbleTutorialDone);
    visit("CompletedBubbleTutorial", record.CompletedBubbleTutorial);
    visit("ShopTutorialDone", record.ShopTutorialDone);
    visit("InventoryTutorialDone", record.InventoryTutorialDone);
    visit("CompletedInventoryTutorial", record.CompletedInventoryTutorial);
    visit("SellTutorialDone", record.SellTutorialDone);
    visit("CompletedSellTutorial", record.CompletedSellTutorial);
    visit("ChestTutorialDone", record.ChestTutorialDone);
    visit("CompletedChestTutorial", record.CompletedChestTutorial);
    visit("CoolTimeSkipCount", record.CoolTimeSkipCount);
    visit("BuyEnergyCount_Jewel", record.BuyEnergyCount_Jewel);
    visit("BuyEnergyCount_Ad", record.BuyEnergyCount_Ad);
    visit("BubbleAdPopCount", record.BubbleAdPopCount);
    visit("CoolTimeSkipResetTicks", record.CoolTimeSkipResetTicks);
    visit("BuyEnergyWithAdsResetTicks", record.BuyEnergyWithAdsResetTicks);
    visit("BubbleAdPopResetTicks", record.BubbleAdPopResetTicks);
    visit("CookBoost", record.CookBoost);
}

// MissionType is an enum used as a value, so its number is stored. Renumbering the enumerators
// would change the mission that existing saves refer to, while renaming them would not.
template <Is<DailyQuestItem> Record, class Visit>
void VisitFields(Record& record, Visit&& visit) {
    visit("MissionType", record.MissionType);
    visit("Idx", record.Idx);
    visit("CurrentMissionCount", record.CurrentMissionCount);
    visit("DidComplete", record.DidComplete);
    visit("DidGetReward", record.DidGetReward);
}

// The lookup is case-sensitive, so the small first letters of dataList and questDate matter: under
// the name DataList, an existing list would be passed over and the day would load without
// missions.
template <Is<DailyQuestDataItem> Record, class Visit>
void VisitFields(Record& record, Visit&& visit) {
    visit("dataList", record.dataList);
    visit("questDate", record.questDate);
    visit("DidGetReward", record.DidGetReward);
    visit("CompleteCount", record.CompleteCount);
}

// The array runs from the front of the queue to its back and the reader appends in that order, so
// the oldest item is at the front again after a reload.
template <Is<RewardListDataItem> Record, class Visit>
void VisitFields(Record& record, Visit&& visit) {
    visit("RewardItems", record.RewardItems);
}

template <Is<ClientDataItem> Record, class Visit>
void VisitFields(Record& record, Visit&& visit) {
    visit("m_eCurrentLoginType", record.m_eCurrentLoginType);
    visit("CurrentLanguage", record.CurrentLanguage);
    visit("IsSFXOn", record.IsSFXOn);
    visit("IsBGMOn", record.IsBGMOn);
    visit("IsVibeOn", record.IsVibeOn);
    visit("DailyNotiOn", record.DailyNotiOn);
    visit("GeneratorNotiOn", record.GeneratorNotiOn);
    visit("CookNotiOn", record.CookNotiOn);
    visit("EnergyNotiOn", record.EnergyNotiOn);
    visit("FirebaseUID", record.FirebaseUID);
    visit("HasCutScenePlayed", record.HasCutScenePlayed);
    visit("StarterPackageOpened", record.StarterPackageOpened);
}

template <Is<DailyRewardDataItem> Record, class Visit>
void VisitFields(Record& record, Visit&& visit) {
    visit("CouponRewardDate", record.CouponRewardDate);
    visit("RewardedCouponIdx", record.RewardedCouponIdx);
    visit("CookieRewardDate", record.CookieRewardDate);
}

template <Is<QuestDataItem> Record, class Visit>
void VisitFields(Record& record, Visit&& visit) {
    visit("CurrentQuestWave", record.CurrentQuestWave);
    visit("RemainQuest", record.RemainQuest);
    visit("RemainQuest_Hide", record.RemainQuest_Hide);
    visit("CurrentQuestCompleteCount", record.CurrentQuestCompleteCount);
    visit("LastCompleteQuestWave", record.LastCompleteQuestWave);
}

// slotDataItem starts as a new empty record rather than a null pointer, so an entry without this
// member loads as an empty slot and can still be written, which dereferences the pointer.
template <Is<InventorySlotItem> Record, class Visit>
void VisitFields(Record& record, Visit&& visit) {
    visit("slotDataItem", record.slotDataItem);
    visit("AddedTick", record.AddedTick);
}

// RemainInventorySlotJewelCount has no line here, so it is empty after a load and has to be filled
// again before the prices can be used.
template <Is<InventoryDataItem> Record, class Visit>
void VisitFields(Record& record, Visit&& visit) {
    visit("OpenInventoryTableSlotIndex", record.OpenInventoryTableSlotIndex);
    visit("InventoryWithItem", record.InventoryWithItem);
}

template <Is<OutGameQuestDataItem> Record, class Visit>
void VisitFields(Record& record, Visit&& visit) {
    visit("CurrentQuestIndex", record.CurrentQuestIndex);
    visit("LastCompleteQuestIndex", record.LastCompleteQuestIndex);
    visit("CompletedIndex", record.CompletedIndex);
    visit("StarRewardCount", record.StarRewardCount);
    visit("CurrentWaveIndex", record.CurrentWaveIndex);
}

template <Is<PackageData> Record, class Visit>
void VisitFields(Record& record, Visit&& visit) {
    visit("PurchasedPackageCount", record.PurchasedPackageCount);
    visit("PackageEndTimes", record.PackageEndTimes);
    // A table of tables: product p with two of item 101 is stored as {"p":{"101":2}}. The inner
    // key is parsed to an int and the outer one is kept as text.
    visit("PackageAdditionalItemIndexs", record.PackageAdditionalItemIndexs);
}

// Both tables have an enum as key. A key is stored as the text from EnumName and read back by
// FromSavedName, unlike an enum value, which is stored as a number, so the names of the
// enumerators matter to the format here.
template <Is<CyclePackageData> Record, class Visit>
void VisitFields(Record& record, Visit&& visit) {
    visit("PurchasedCyclePackageCount", record.PurchasedCyclePackageCount);
    visit("CyclePackageEndTimeTick", record.CyclePackageEndTimeTick);
}

// Without DailyFreeEndTimeTick the default kShopTimeUnset stays, which marks the section as never
// set up. An unset section is saved with that same smallest 64-bit number, so no separate flag is
// stored.
template <Is<DailyFreeData> Record, class Visit>
void VisitFields(Record& record, Visit&& visit) {
    visit("DailyFreeEndTimeTick", record.DailyFreeEndTimeTick);
    visit("DailyFreeItemIndex", record.DailyFreeItemIndex);
    visit("DailyFreeItemBuyCount", record.DailyFreeItemBuyCount);
}

template <Is<DailyDealData> Record, class Visit>
void VisitFields(Record& record, Visit&& visit) {
    visit("RefreshCount", record.RefreshCount);
    // The spelling has to stay, as the table would otherwise load empty from existing saves. Slot
    // 1 is stored under the key "1".
    visit("DailyDealItemIndexs", record.DailyDealItemIndexs);
    visit("DailyDealItemBuyCount", record.DailyDealItemBuyCount);
    visit("DailyDealEndTimeTick", record.DailyDealEndTimeTick);
    visit("IsSlot2QuestItem", record.IsSlot2QuestItem);
    visit("IsSlot3QuestItem", record.IsSlot3QuestItem);
}

template <Is<MagicCardData> Record, class Visit>
void VisitFields(Record& record, Visit&& visit) {
    visit("MagicCardItemBuyCount", record.MagicCardItemBuyCount);
    visit("MagicCardEndTimeTick", record.MagicCardEndTimeTick);
}

template <Is<ChestData> Record, class Visit>
void VisitFields(Record& record, Visit&& visit) {
    visit("ChestBuyCount", record.ChestBuyCount);
    visit("ChestEndTimeTick", record.ChestEndTimeTick);
}

// Although it holds a single list, the record is stored as an object around that list. A bare list
// in its place would be refused with "expected a record".
template <Is<JewelData> Record, class Visit>
void VisitFields(Record& record, Visit&& visit) {
    visit("m_pBuyInitialJewelProductIDList", record.m_pBuyInitialJewelProductIDList);
}

template <Is<LevelPass> Record, class Visit>
void VisitFields(Record& record, Visit&& visit) {
    visit("m_nBuyLevelPassGroupID", record.m_nBuyLevelPassGroupID);
}

// Each section is a record of its own, read in place into a shop with default values. A section
// that is missing or null therefore keeps its defaults, and one with only some members keeps
// defaults for the rest.
template <Is<ShopDataItem> Record, class Visit>
void VisitFields(Record& record, Visit&& visit) {
    visit("IsAdSkipPurchased", record.IsAdSkipPurchased);
    visit("AdSkipEndTimeTick", record.AdSkipEndTimeTick);
    visit("PackageData", record.PackageData);
    visit("CyclePackageData", record.CyclePackageData);
    visit("DailyFreeData", record.DailyFreeData);
    visit("DailyDealData", record.DailyDealData);
    visit("MagicCardData", record.MagicCardData);
    visit("ChestData", record.ChestData);
    visit("RedDotByShopItemType", record.RedDotByShopItemType);
    visit("JewelData", record.JewelData);
    visit("PurchasedDoubleJewelProducts", record.PurchasedDoubleJewelProducts);
    visit("LevelPassData", record.LevelPassData);
    visit("PurchasedLevelPassGroupIds", record.PurchasedLevelPassGroupIds);
    visit("PurchasedPackages", record.PurchasedPackages);
    visit("VideoBonusPurchasedDate", record.VideoBonusPurchasedDate);
    visit("RewardedVideoBonusIndex", record.RewardedVideoBonusIndex);
    visit("VideoBonusAdEndTimeTick", record.VideoBonusAdEndTimeTick);
    visit("VideoBonusResetDate", record.VideoBonusResetDate);
}

template <Is<SaveDataModel> Record, class Visit>
void VisitFields(Record& record, Visit&& visit) {
    visit("key", record.key);
    visit("value", record.value);
    visit("version", record.version);
}

template <Is<SaveDataVersionInfo> Record, class Visit>
void VisitFields(Record& record, Visit&& visit) {
    visit("key", record.key);
    visit("version", record.version);
}

}  // namespace game
