/*
 * Moves items between the board and an inventory with limited slots, and tracks which slots are
 * open and what the remaining ones cost. Each stored item carries the time it went in; when it
 * returns to the board, its running timers are shifted by the time it spent stored. Adding and
 * deleting sort the list again, while taking an item out leaves the others in their order.
 * Whenever the open slots change, CheckInventorySlot_byLevel has to run so that the price list
 * matches them.
 */
#include "game/player/parts/UserData_Inventory.h"

#include <algorithm>

#include "game/core/EventDelegateManager.h"
#include "game/core/Lookup.h"
#include "game/data/Metadata.h"
#include "game/player/InfoManager.h"
#include "game/player/PlayerPrefsKey.h"
#include "game/player/save/RecordJson.h"

namespace game {

namespace {

/// Moves the item's running timers on by the time it spent stored, so that they resume where they stopped.
void ResumeTimers(SlotDataItem& item, TimeSpan storedFor) {
    // A value of -1 marks a timer that is not set and must stay -1. Otherwise the time moves by
    // the whole stay: an item stored at tick 1000 with a timer due at 1500 and taken out at 3000
    // is now due at 3500, again 500 ticks away.
    const auto shift = [storedFor](std::int64_t& ticks) {
        if (ticks != -1) ticks = (DateTime(ticks) + storedFor).Ticks();
    };
    if (item.RechargeIndex != -1) {
        shift(item.RechargeCooltimeTicks);
        shift(item.LastRechargeTimeTicks);
    }
    if (item.SelfRechargeIndex != -1) {
        shift(item.SelfRechargeCooltimeTicks);
        shift(item.LastSelfRechargeTimeTicks);
    }
    if (item.ChestIndex != -1) shift(item.ChestOpenTimeTicks);
}

int UsefulnessRank(SlotColor color) {
    switch (color) {
        case SlotColor::ClearQuest: return 0;
        case SlotColor::HalfClearQuest: return 1;
        case SlotColor::Ingredient: return 2;
        default: return 3;
    }
}

/// Smaller keys come first.
std::pair<std::int64_t, int> SortKey(const InventorySlotItem& stored, InventorySortType sortType,
                                     const UserData_Quest& orders) {
    const SlotDataItem& item = *stored.slotDataItem;
    switch (sortType) {
        // Items of equal rank are ordered by their item index, so the same items stand together.
        case InventorySortType::QuestTarget:
            return {UsefulnessRank(orders.GetSlotColorType(item.ItemIndex)), item.ItemIndex};
        case InventorySortType::LastStoredTime: return {stored.AddedTick, 0};
        case InventorySortType::Index: return {item.ItemIndex, 0};
        // Negated so that the highest level comes first: level 5 gives -5, which sorts before the
        // -3 of level 3. The price below works the same way.
        case InventorySortType::Level: return {-item.Level, 0};
        case InventorySortType::Price: return {-Metadata::IngameItem.GetInfo(item.ItemIndex)->sell_gold_price, 0};
    }
    return {};
}

}  // namespace

UserData_Inventory::UserData_Inventory(InfoManager& player)
    : StoredPart(player, PlayerPrefsKey::UserData_Inventory, Flush::Later, {ServerSaveType::Inventory}),
      inventoryDataItem(MakeShared<InventoryDataItem>()) {}

std::string UserData_Inventory::GetDataString() const {
    return RecordToJson(*inventoryDataItem);
}

void UserData_Inventory::CreateData() {
    inventoryDataItem = MakeShared<InventoryDataItem>();
}

StoredPart::Installer UserData_Inventory::ParseData(const std::string& data) {
    const auto record = MakeShared<InventoryDataItem>(RecordFromJson<InventoryDataItem>(data));
    return [this, record] { ApplyData(record); };
}

void UserData_Inventory::ApplyData(Shared<InventoryDataItem> data) {
    // The board's SetClientInfo supplies the item to keep, so the check for empty items has to
    // come after this loop.
    for (InventorySlotItem& stored : data->InventoryWithItem)
        stored.slotDataItem = Player().Board->SetClientInfo(stored.slotDataItem);
    std::erase_if(data->InventoryWithItem, [](const auto& stored) { return stored.slotDataItem->IsEmpty(); });
    inventoryDataItem = data;
}

// Builds the price list anew from the slots that remain at the player's level, so it can be called
// repeatedly without doubling entries.
void UserData_Inventory::CheckInventorySlot_byLevel() {
    InventoryDataItem& record = *inventoryDataItem;
    record.RemainInventorySlotJewelCount.clear();
    for (const int slot :
         Metadata::Inventory.GetRemainSlot(record.OpenInventoryTableSlotIndex, Player().UserData->GetLevel())) {
        record.RemainInventorySlotJewelCount.push_back(Metadata::Inventory.GetInfo(slot)->jewel_cost);
    }
}

void UserData_Inventory::LevelUpInventoryData() {
    auto& openSlots = inventoryDataItem->OpenInventoryTableSlotIndex;
    for (const int slot : Metadata::Inventory.GetOpenInventoryList(Player().UserData->GetLevel())) {
        // A slot may already be open because it was bought. Its index must not go in twice, since
        // the length of this list is the number of open slots.
        if (!ListContains(openSlots, slot)) openSlots.push_back(slot);
    }
    CheckInventorySlot_byLevel();
    SaveData();
    Panels().UpdateInventory();
}

void UserData_Inventory::UnlockMostLowInventroyJewelCountSlot(int nJewelCount) {
    auto& openSlots = inventoryDataItem->OpenInventoryTableSlotIndex;
    const int slot = Metadata::Inventory.GetSlotIndex_byJewelCount(nJewelCount);
    // When no slot has this price, or the slot is already open, the method ends before any jewels
    // are taken.
    if (slot == -1 || ListContains(openSlots, slot)) return;
    openSlots.push_back(slot);
    CheckInventorySlot_byLevel();
    Player().UserData->SubJewel(nJewelCount);
    EventDelegateManager::Instance()->RefreshCurrency();
    Panels().UpdateInventory();
    SaveData();
}

void UserData_Inventory::AddInventoryData_FromBoard(Shared<SlotDataItem> pSlotData) {
    // A full inventory takes nothing, and the caller gets no sign of it.
    if (!IsRemainEmptyInventorySlot()) return;
    // The time recorded here serves both the sort by stored time and the later shift of the
    // timers.
    inventoryDataItem->InventoryWithItem.push_back({pSlotData, DateTime::Now().Ticks()});
    SortInventorySlotData();
    Panels().UpdateInventory();
    Panels().SetNone();
    SaveData();
    if (!Player().UserData->IsTutorialDone(TutorialType::Inventory1))
        Hud().OnCheckTutorialUserAction(TutorialType::Inventory1);
}

void UserData_Inventory::AddBoardData_FromInventory(const std::string& strUID) {
    // The board slot is found before the item leaves the list, so a full board leaves the
    // inventory untouched.
    const int slotIndex = Player().Board->FindEmptySlotIndex();
    if (slotIndex == -1) return Hud().OnCreateToastMessage("toast_message_inventory_cannot_popout");
    auto& items = inventoryDataItem->InventoryWithItem;
    const auto found =
        std::ranges::find_if(items, [&](const auto& stored) { return stored.slotDataItem->UID == strUID; });
    if (found != items.end()) {
        // A copy is needed because erasing the entry ends the life of what the iterator points to.
        const InventorySlotItem stored = *found;
        items.erase(found);
        ReturnToBoard(stored, slotIndex);
    }
    Player().Board->RefreshCookerQuestDatas();
    if (Player().UserData->IsTutorialDue(TutorialType::Inventory2, TutorialType::Inventory3))
        Hud().OnCheckTutorialUserAction(TutorialType::Inventory3);
}

void UserData_Inventory::ReturnToBoard(const InventorySlotItem& stored, int slotIndex) {
    // The timers are moved on before the board receives the item, so it never sees the old times.
    ResumeTimers(*stored.slotDataItem, DateTime::Now() - DateTime(stored.AddedTick));
    Player().Board->AddSlotData_byKey(slotIndex, stored.slotDataItem);
    Panels().UpdateInventory();
    SaveData();
    // The item has moved from one part's record to the other's, so both are saved; with just one
    // saved, a reload could show it twice or not at all.
    Player().Board->SaveData(true);
    BoardView().SetStorageEffect(slotIndex);
    BoardView().SetAllSlotColor();
    BoardView().RefreshIngameHint();
}

// Removes one item even if several share the index: the first in the current sort order.
void UserData_Inventory::DeleteInventoryData_byItemIndex(int nItemIndex) {
    auto& items = inventoryDataItem->InventoryWithItem;
    const auto found =
        std::ranges::find_if(items, [=](const auto& stored) { return stored.slotDataItem->ItemIndex == nItemIndex; });
    if (found == items.end()) return;
    items.erase(found);
    SortInventorySlotData();
    Panels().UpdateInventory();
    SaveData();
}

// Nothing is saved here; the new order reaches the store with the next save of the inventory.
void UserData_Inventory::SetSortInventory(InventorySortType eSortType) {
    SortType = eSortType;
    SortInventorySlotData();
    Panels().UpdateInventory();
}

void UserData_Inventory::SortInventorySlotData() {
    // A copy is sorted, because the key of an item counts the items in the inventory.
    std::vector<InventorySlotItem> items = inventoryDataItem->InventoryWithItem;
    // The sort is stable, so items with equal keys keep the order they had under the previous
    // sorting.
    std::ranges::stable_sort(items, {},
                             [this](const auto& stored) { return SortKey(stored, SortType, *Player().Quest); });
    inventoryDataItem->InventoryWithItem = std::move(items);
}

int UserData_Inventory::GetQuestItemCount_byKey(int nQuestItemIndex) const {
    return static_cast<int>(std::ranges::count_if(inventoryDataItem->InventoryWithItem, [=](const auto& stored) {
        // Items that are still covered do not count towards a quest.
        return stored.slotDataItem->ItemIndex == nQuestItemIndex && stored.slotDataItem->IsUncovered();
    }));
}

int UserData_Inventory::GetOpenInventorySlotCount() const {
    return static_cast<int>(inventoryDataItem->OpenInventoryTableSlotIndex.size());
}

int UserData_Inventory::GetRemainInventorySlotCount() const {
    return static_cast<int>(inventoryDataItem->RemainInventorySlotJewelCount.size());
}

int UserData_Inventory::GetMostLowInventoryJewelCount() const {
    const auto& prices = inventoryDataItem->RemainInventorySlotJewelCount;
    // An empty list means that no slot remains to be bought, which is reported as -1.
    return prices.empty() ? -1 : std::ranges::min(prices);
}

// The list shares its items with the inventory, so a change made to one of them also changes the
// stored item.
std::vector<Shared<SlotDataItem>> UserData_Inventory::GetItemIndexList() const {
    std::vector<Shared<SlotDataItem>> items;
    for (const InventorySlotItem& stored : inventoryDataItem->InventoryWithItem) items.push_back(stored.slotDataItem);
    return items;
}

bool UserData_Inventory::IsRemainEmptyInventorySlot() const {
    // With 6 open slots, 5 items leave room and 6 do not.
    return std::ssize(inventoryDataItem->InventoryWithItem) < GetOpenInventorySlotCount();
}

}  // namespace game
