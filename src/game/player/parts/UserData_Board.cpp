/*
 * Holds the record of the board's slots and carries out the changes to them. A loaded or new
 * record passes through ApplyData, which gives every slot index a record and refills from the
 * metadata what SetClientInfo derives. After that, ItemInfoToSlotDic builds a new item and
 * ChangeSlotData_bySlotData puts it in place; merging and splitting then call the Init methods to
 * set charges and times. Emptying a slot stores an empty record and keeps its key, so code that
 * walks the slots can use them without a null test.
 */
#include "game/player/parts/UserData_Board.h"

#include <fmt/format.h>
#include <algorithm>

#include "game/core/Lookup.h"
#include "game/data/Metadata.h"
#include "game/player/Arithmetic.h"
#include "game/player/InfoManager.h"
#include "game/player/PlayerPrefsKey.h"
#include "game/player/save/RecordJson.h"
#include "game/player/save/SaveCodec.h"
#include "game/player/save/SaveFormatError.h"

namespace game {

namespace {

/// The items that a kind of starting generator makes first, and the counter of how many it has made.
struct OpeningSequence {
    // Null, like madeCount, for an item without such a sequence.
    Ptr<const std::vector<int>> items;
    Ptr<int> madeCount;
};

// The counter points into the given board record, so AddFixedGenerateCount can raise it through
// the result. The result must not be kept once another record is installed.
OpeningSequence FindOpeningSequence(BoardDataItem& board, int generatorIndex) {
    const auto item = Metadata::IngameItem.GetInfo(generatorIndex);
    if (!item) return {};
    if (item->category == "FRUIT_BASKET")
        return {&GameDefine::mainboard_fruitbasket_init_generate_prefix_items, &board.FruitBasketFixedGenerateCount};
    if (item->category == "DRINK_DISPENSER")
        return {&GameDefine::mainboard_drinkdispenser_init_generate_prefix_items, &board.DispenserFixedGenerateCount};
    if (item->category == "FRIDGE")
        return {&GameDefine::mainboard_coffeetrolley_init_generate_prefix_items, &board.TrolleyFixedGenerateCount};
    return {};
}

void DescribeChest(SlotDataItem& slot, const IngameItemChestInfo::Info& chest) {
    slot.ChestInfo.OpenedTimeTicks = chest.openned_time;
    // A chest with a list of items to select from gets its selector from the metadata by key; the
    // others share the one already created for their row.
    slot.ChestInfo.CreatedRandomSelector = chest.created_select_items.empty()
                                               ? chest.created_selector
                                               : Metadata::IngameItemChest.GetDynamicRandomItemSelector(chest.key);
    // A chest without an opening time has nothing to wait for and counts as opened from the start.
    if (chest.openned_time == 0) slot.ChestOpened = true;
}

}  // namespace

// Starts with an empty record so that the pointer is set before any data arrives; the slots
// themselves are made by ApplyData.
UserData_Board::UserData_Board(InfoManager& player)
    : StoredPart(player, PlayerPrefsKey::UserData_Board, Flush::Later, {ServerSaveType::Board}),
      UserData_BoardData(MakeShared<BoardDataItem>()) {}

std::string UserData_Board::GetDataString() const {
    return SaveCodec::ToJson_Board(*UserData_BoardData);
}

void UserData_Board::CreateData() {
    ApplyData(MakeShared<BoardDataItem>());
}

// Parsing and checking happen at once, but the board is replaced only when the returned function
// runs. A record that is refused throws first and leaves the current board as it was.
StoredPart::Installer UserData_Board::ParseData(const std::string& data) {
    const auto record = MakeShared<BoardDataItem>(RecordFromJson<BoardDataItem>(data));
    // Without a single generator the game could never go on.
    if (record->SlotData.empty()) throw SaveFormatError("a board without slots");
    return [this, record] { ApplyData(record); };
}

void UserData_Board::ApplyData(Shared<BoardDataItem> data) {
    // Built anew from the valid indexes, so a saved entry outside 0 to kSlotCount - 1 is dropped
    // and a missing one becomes an empty slot.
    std::map<int, Shared<SlotDataItem>> slots;
    for (int index = 0; index < BoardDataItem::kSlotCount; ++index) {
        const auto saved = data->SlotData.find(index);
        const auto slot = saved == data->SlotData.end() ? MakeShared<SlotDataItem>() : SetClientInfo(saved->second);
        // The map key decides the position, whatever index was saved. It has to be set before
        // CheckItemException, which looks up the starting item by SlotIndex, just as SetClientInfo
        // must have filled RechargeIndex by then.
        if (!slot->IsEmpty()) slot->SlotIndex = index;
        CheckItemException(slot);
        slots[index] = slot;
    }
    data->SlotData = std::move(slots);
    UserData_BoardData = data;
}

void UserData_Board::Upload(bool isForce) {
    // An upload that is not forced ends here.
    if (!isForce) return;
    StoredPart::Upload(isForce);
    StartBoardSaveRoutine();
}

// Changes the given record and returns it, or returns a new empty one when the metadata does not
// know the item. Callers therefore have to go on with the result and not with their argument.
// Remaining counts and running times are left as they are.
Shared<SlotDataItem> UserData_Board::SetClientInfo(Shared<SlotDataItem> slotData) const {
    const auto item = Metadata::IngameItem.GetInfo(slotData->ItemIndex);
    if (!item) return MakeShared<SlotDataItem>();
    SlotDataItem& slot = *slotData;
    slot.Level = item->level;
    slot.Category = item->category;
    slot.MergeIndex = item->merged_idx;
    slot.SpriteName = item->image;
    slot.TabRewardIndex = item->tab_reward_idx;
    slot.RechargeIndex = item->recharge_idx;
    slot.SelfRechargeIndex = item->self_recharge_idx;
    slot.DisposeIndex = item->dispose_idx;
    slot.ChestIndex = item->chest_idx;
    slot.CookerIndex = item->cooker_idx;
    slot.SpecialMergeIndex = item->special_merge_idx;
    if (const auto row = item->CachedRechargeInfo()) slot.RechargeInfo = {row->key, row->created_selector};
    if (const auto row = item->CachedSelfRechargeInfo()) slot.SelfRechargeInfo = {row->created_selector};
    if (const auto row = item->CachedDisposeInfo()) slot.DisposeInfo = {row->created_selector, row->destroy_next_idx};
    if (const auto row = item->CachedChestInfo()) DescribeChest(slot, *row);
    return slotData;
}

void UserData_Board::CheckItemException(Shared<SlotDataItem> pSlotData) const {
    SlotDataItem& slot = *pSlotData;
    if (slot.RechargeIndex != -1) {
        // Without a cooldown a negative count is filled up to the item's maximum. With one set,
        // the count is left alone.
        if (slot.RechargeCooltimeTicks == -1 && slot.RechargeRemainCount < 0) {
            slot.RechargeRemainCount = Metadata::IngameItem.GetInfo(slot.ItemIndex)->recharge_max_value();
        }
        if (slot.LastRechargeTimeTicks < 0) slot.LastRechargeTimeTicks = DateTime::Now().Ticks();
    }
    if (!slot.IsDust) return;
    // A dust slot has to hold the item that the starting layout puts there, so a saved one that
    // differs is replaced.
    const int startingItem = GameDefine::mainboard_init_items.at(slot.SlotIndex);
    if (slot.ItemIndex == startingItem) return;
    slot.ItemIndex = startingItem;
    // For a known item this assigns the record to itself, already updated. For an unknown one it
    // copies the new empty record over it, which empties the slot while the caller's pointer stays
    // valid.
    slot = *SetClientInfo(pSlotData);
}

Shared<SlotDataItem> UserData_Board::ItemInfoToSlotDic(int slotIndex, int itemIndex) {
    const auto slot = MakeShared<SlotDataItem>();
    // The running counter keeps two items apart that are made in the same tick, such as the two
    // halves of a split.
    slot->UID = fmt::format("{}_{}_{}", DateTime::Now().Ticks(), itemIndex, UIDCount++);
    slot->SlotIndex = slotIndex;
    // Index 0 stands for no item and gives an empty slot. Any other index must exist in the
    // metadata, as the item is used below without a test.
    if (itemIndex == 0) return slot;
    const auto item = Metadata::IngameItem.GetInfo(itemIndex);
    slot->ItemIndex = item->key;
    slot->RechargeRemainCount = item->recharge_max_value();
    if (const auto dispose = item->CachedDisposeInfo()) slot->DisposeRemainCount = dispose->use_count;
    if (const auto chest = item->CachedChestInfo()) slot->ChestRemainCount = chest->use_count;
    return SetClientInfo(slot);
}

void UserData_Board::CreateSlotData_byCreateItem(int nEmptySlotIndex, int nCreatedItemIndex) {
    // Tests only that the slot exists, not that it is free, so the caller has to choose an empty
    // one.
    if (!GetSlotData_byKey(nEmptySlotIndex)) return;
    ChangeSlotData_bySlotData(nEmptySlotIndex, ItemInfoToSlotDic(nEmptySlotIndex, nCreatedItemIndex));
    Player().UserData->AddGainedItem(nCreatedItemIndex);
}

void UserData_Board::DeleteSlotData_byKey(int nSlotIndex) {
    ChangeSlotData_bySlotData(nSlotIndex, MakeShared<SlotDataItem>());
}

void UserData_Board::AddSlotData_byKey(int nSlotIndex, Shared<SlotDataItem> pData) {
    if (PlaceInEmptySlot(nSlotIndex, pData)) BoardView().ShowItem(nSlotIndex, pData->ItemIndex);
}

// Stores the item as AddSlotData_byKey does, but without calling ShowItem.
void UserData_Board::AddBubbleSlotData_byKey(int nSlotIndex, Shared<SlotDataItem> pData) {
    PlaceInEmptySlot(nSlotIndex, pData);
}

bool UserData_Board::PlaceInEmptySlot(int slotIndex, Shared<SlotDataItem> item) {
    const auto present = GetSlotData_byKey(slotIndex);
    if (!present || !present->IsEmpty()) return false;
    item->SlotIndex = slotIndex;
    ChangeSlotData_bySlotData(slotIndex, SetClientInfo(item));
    return true;
}

void UserData_Board::ChangeSlotData_bySlotData(int nSlotIndex, Shared<SlotDataItem> pData) {
    // A null record is refused here because other methods use the stored slots unchecked. An
    // unknown slot index, in contrast, is passed over silently.
    if (!pData) throw std::invalid_argument("A slot always has a record");
    if (GetSlotData_byKey(nSlotIndex)) UserData_BoardData->SlotData[nSlotIndex] = std::move(pData);
}

void UserData_Board::ChangeSlotData_bySlotData(int nBeforeSlotIndex, int nAfterSlotIndex) {
    if (!GetSlotData_byKey(nBeforeSlotIndex) || !GetSlotData_byKey(nAfterSlotIndex)) return;
    auto& slots = UserData_BoardData->SlotData;
    // Either slot may be empty, so the same swap serves for moving an item and for exchanging two.
    // SlotIndex travels with the record and is corrected afterwards.
    std::swap(slots[nBeforeSlotIndex], slots[nAfterSlotIndex]);
    for (const int index : {nBeforeSlotIndex, nAfterSlotIndex}) slots[index]->SlotIndex = index;
}

void UserData_Board::LevelUpSlotData_bySlotData(int nAfterSlotIndex, int nMergeItemIndex, int nBeforeSlotIndex) {
    const auto target = GetSlotData_byKey(nAfterSlotIndex);
    const auto source = GetSlotData_byKey(nBeforeSlotIndex);
    if (!target || !source) return;
    // The charges of both items are added up to be carried over to the merged one.
    int chargesLeft = source->RechargeRemainCount;
    AddSaturating(chargesLeft, target->RechargeRemainCount);

    const auto merged = ItemInfoToSlotDic(nAfterSlotIndex, nMergeItemIndex);
    merged->ExtraRechargeCount = source->ExtraRechargeCount;
    AddSaturating(merged->ExtraRechargeCount, target->ExtraRechargeCount);
    DeleteSlotData_byKey(nBeforeSlotIndex);
    ChangeSlotData_bySlotData(nAfterSlotIndex, merged);
    InitRechargeItemInfo(nAfterSlotIndex, chargesLeft);
    InitSelfRechargeItemInfo(nAfterSlotIndex);
    // Adds the carried charges. Two items with 2 and 3 left, merged into one that starts with 10,
    // give 15; if it is a fixed generator with a maximum of 20, they give 25.
    CheckLevelUpSlotForFixed(nAfterSlotIndex, chargesLeft);

    // target still points to the record from before the merge, so IsDust tells whether the merge
    // cleared a dust slot.
    SaveData(target->IsDust || merged->RechargeIndex != -1 || merged->SelfRechargeIndex != -1);
    Player().UserData->AddGainedItem(nMergeItemIndex);
}

// Both slots get newly built items, so charges and extra charges of the old one are not carried
// over. Nothing is saved here.
void UserData_Board::SplitSlotData_byKey(int nAfterSlotIndex, int nEmptySlotIndex, int nSplitItemIndex) {
    if (!GetSlotData_byKey(nAfterSlotIndex)) return;
    for (const int index : {nAfterSlotIndex, nEmptySlotIndex}) {
        ChangeSlotData_bySlotData(index, ItemInfoToSlotDic(index, nSplitItemIndex));
        InitRechargeItemInfo(index, 0);
        InitSelfRechargeItemInfo(index);
    }
}

void UserData_Board::MoveItemToInventory_byKey(int nSlotIndex, bool IsServerSave) {
    const auto slot = GetSlotData_byKey(nSlotIndex);
    if (!slot || slot->IsEmpty() || slot->IsInBubble()) return BoardView().SnapItemBack(nSlotIndex);
    if (!Player().Inventory->IsRemainEmptyInventorySlot()) {
        BoardView().SnapItemBack(nSlotIndex);
        return Hud().OnCreateToastMessage("toast_message_full_inventory");
    }
    // The slot is emptied first, so that nothing saved or redrawn on the way sees the item in both places.
    DeleteSlotData_byKey(nSlotIndex);
    Player().Inventory->AddInventoryData_FromBoard(slot);
    BoardView().RemoveItem(nSlotIndex);
    SaveData(IsServerSave);
    // Comes after the removal because a cooker taken off the board no longer counts towards the
    // dishes being made.
    RefreshCookerQuestDatas();
    BoardView().RefreshIngameHint();
}

void UserData_Board::SetSlotStateInfo_bySlot(int nSlotIndex, bool IsLock, bool IsBox) {
    const auto slot = GetSlotData_byKey(nSlotIndex);
    if (!slot) return;
    slot->IsLock = IsLock;
    slot->IsBox = IsBox;
    // A covered item enters the collection book only when its cover is gone.
    if (slot->IsUncovered()) Player().UserData->AddGainedItem(slot->ItemIndex);
}

void UserData_Board::ChangeChestTimeInfo_bySlot(int nSlotIndex, std::int64_t lChestOpenTick) {
    if (const auto slot = GetSlotData_byKey(nSlotIndex)) slot->ChestOpenTimeTicks = lChestOpenTick;
}

void UserData_Board::InitRechargeItemInfo(int nSlotIndex, int remainUseCount) {
    const auto slot = GetSlotData_byKey(nSlotIndex);
    // Only a count of exactly 0 is filled; an item that already has charges keeps them.
    if (!slot || slot->RechargeIndex == -1 || slot->RechargeRemainCount != 0) return;
    slot->RechargeRemainCount = Metadata::IngameItemRecharge.GetInfo(slot->RechargeIndex)->recharge_max_value;
    slot->LastRechargeTimeTicks = DateTime::Now().Ticks();
    slot->RechargeCooltimeTicks = -1;
    AddSaturating(slot->RechargeRemainCount, std::max(0, remainUseCount));
}

void UserData_Board::InitSelfRechargeItemInfo(int nSlotIndex) {
    const auto slot = GetSlotData_byKey(nSlotIndex);
    if (!slot || slot->SelfRechargeIndex == -1 || slot->SelfRechargeRemainCount != 0) return;
    const DateTime now = DateTime::Now();
    slot->LastSelfRechargeTimeTicks = now.Ticks();
    // Stored as the moment when the cooldown ends, not as its length. The count stays at 0, so a
    // new item has to wait through one cooldown first.
    slot->SelfRechargeCooltimeTicks =
        now.AddSeconds(Metadata::IngameItemRecharge.GetInfo(slot->SelfRechargeIndex)->cooltime).Ticks();
}

void UserData_Board::CheckLevelUpSlotForFixed(int slotIndex, int remainUseCount) {
    const auto slot = GetSlotData_byKey(slotIndex);
    if (!slot) return;
    if (slot->RechargeIndex != -1 && CheckIfFixedGenerator(slot->ItemIndex))
        slot->RechargeRemainCount = GetFixedMaximum(*slot);
    // A negative sum, as items without charges may bring, must not take anything away.
    AddSaturating(slot->RechargeRemainCount, std::max(0, remainUseCount));
}

// Works out how many of each quest dish are still to be cooked: first the wanted number less those
// that exist, then less one for each cooker on the board with that result. With 3 wanted, 1
// present and 1 in a cooker, 1 remains. More cookers than needed bring an entry to zero or below
// without removing it, so readers have to test the number.
void UserData_Board::RefreshCookerQuestDatas() {
    _needCookItems.Clear();
    for (const auto& [dish, count] : Player().Quest->GetCookQuestItemIndexs()) {
        if (const int missing = count - GetExistQuestItemCount(dish); missing > 0) _needCookItems.Add(dish, missing);
    }
    for (const auto& [index, slot] : UserData_BoardData->SlotData) {
        if (slot->CookerIndex == -1) continue;
        if (const auto missing = _needCookItems.Find(Player().Cooker->GetCookResultItemIndex(slot->UID))) --*missing;
    }
}

bool UserData_Board::CheckIfFixedGenerator(int itemIndex) const {
    // The limit itself still counts as the opening phase.
    return Player().Quest->GetQuestWaveCompleteIndex() <= GameDefine::mainboard_init_generate_recharge_limit &&
           ListContains(GameDefine::mainboard_init_generator_prefix_idxes, itemIndex);
}

int UserData_Board::GetFixedMaximum(const SlotDataItem& generator) const {
    constexpr int kHighestFixedLevel = 8;
    const int level = generator.Level;
    if (level < IngameItemInfo::kFirstWorkingLevel || level > kHighestFixedLevel) {
        return Metadata::IngameItemRecharge.GetInfo(generator.RechargeIndex)->recharge_max_value;
    }
    // The table begins at the first working level, which therefore reads entry 0. Levels outside
    // its range have taken the ordinary maximum above.
    return GameDefine::mainboard_init_generate_recharge_max_value.at(level - IngameItemInfo::kFirstWorkingLevel);
}

// With a sequence of 5 items, a count of 4 still gives true and a count of 5 gives false.
bool UserData_Board::ShouldGenerateFixedItem(int itemIndex) const {
    const auto [items, madeCount] = FindOpeningSequence(*UserData_BoardData, itemIndex);
    return items && *madeCount < std::ssize(*items);
}

int UserData_Board::GetCreateFixedItemIndex(int itemIndex) const {
    const auto [items, madeCount] = FindOpeningSequence(*UserData_BoardData, itemIndex);
    if (!items) return itemIndex;
    // Reads the next item without advancing, so AddFixedGenerateCount has to follow once the item
    // is made. A count outside the list falls back to the first item; ask ShouldGenerateFixedItem
    // first to learn whether the sequence is over.
    return items->at(*madeCount >= 0 && *madeCount < std::ssize(*items) ? *madeCount : 0);
}

void UserData_Board::AddFixedGenerateCount(int itemIndex) {
    const auto [items, madeCount] = FindOpeningSequence(*UserData_BoardData, itemIndex);
    if (!items) return;
    AddSaturating(*madeCount, 1);
    // Saved with each step, so that the sequence goes on from here after a restart.
    SaveData();
}

}  // namespace game
