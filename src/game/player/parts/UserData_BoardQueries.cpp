/*
 * Answers questions about the board's slots for the tutorial, the orders and the timers, without
 * changing a record. Searches hand a predicate to FindSlot or FindSlots, which walk SlotData in
 * ascending slot order, so a first match is the lowest index and a list comes out sorted.
 * GetSlotData_byKey turns an index, or the -1 of a failed search, into a record or null. Slot
 * colours and cooking needs also read _needCookItems, which is as fresh as the last
 * RefreshCookerQuestDatas call.
 */
#include "game/player/parts/UserData_Board.h"

#include <algorithm>

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "game/core/Helper.h"
#include "game/core/Lookup.h"
#include "game/data/Metadata.h"
#include "game/player/InfoManager.h"

namespace game {

namespace {

/// The tutorial never points at the bottom row.
constexpr int kSlotsAboveBottomRow = BoardDataItem::kSlotCount - GameDefine::Board_Max_X;

// Dereferences the records it visits, so a slot without an item must still hold an empty record,
// never null.
int FindSlot(const BoardDataItem& board, auto matches) {
    for (const auto& [index, slot] : board.SlotData) {
        if (matches(*slot)) return index;
    }
    return -1;
}

// The end index is exclusive and defaults to the whole board.
std::vector<int> FindSlots(const BoardDataItem& board, auto matches, int end = BoardDataItem::kSlotCount) {
    std::vector<int> indexes;
    for (const auto& [index, slot] : board.SlotData) {
        if (index < end && matches(*slot)) indexes.push_back(index);
    }
    return indexes;
}

std::vector<int> UsableSlots(const BoardDataItem& board, int itemIndex) {
    return FindSlots(board, [=](const SlotDataItem& slot) { return slot.ItemIndex == itemIndex && slot.IsUsable(); });
}

// Dust is the one state that rules a slot out here; an empty slot without dust stays in the list.
std::vector<int> HighlightableSlots(const BoardDataItem& board) {
    return FindSlots(board, [](const SlotDataItem& slot) { return !slot.IsDust; }, kSlotsAboveBottomRow);
}

// True for a chest that waits and for one that is opening. Callers tell them apart by
// ChestOpenTimeTicks, which is -1 until the opening starts.
bool IsClosedChest(const SlotDataItem& slot) {
    return slot.ChestIndex != -1 && !slot.ChestOpened && !slot.IsInBubble();
}

// Starts from the first point rather than from zero, so the origin never stretches the area.
// Points (1, 5) and (3, 2) give 1, 3, 2, 5.
glm::vec4 Bounds(const std::vector<Vec2>& points) {
    if (points.empty()) return glm::vec4(0);
    Vec2 low = points.front(), high = low;
    for (const Vec2& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low.x, high.x, low.y, high.y};
}

}  // namespace

// Uses find where SlotAt uses at, so callers may pass -1 and get null instead of an exception.
Shared<SlotDataItem> UserData_Board::GetSlotData_byKey(int nSlotIndex) const {
    const auto found = UserData_BoardData->SlotData.find(nSlotIndex);
    return found == UserData_BoardData->SlotData.end() ? nullptr : found->second;
}

int UserData_Board::FindEmptySlotIndex() const {
    return FindSlot(*UserData_BoardData, [](const auto& slot) { return slot.IsEmpty(); });
}

int UserData_Board::GetItemSlotIndex_byStrUID(const std::string& strUID) const {
    // The answer is the SlotIndex stored in the record, not the map key, so the two must agree.
    const auto slot =
        GetSlotData_byKey(FindSlot(*UserData_BoardData, [&](const auto& slot) { return slot.UID == strUID; }));
    return slot ? slot->SlotIndex : -1;
}

Shared<SlotDataItem> UserData_Board::GetUserData_SlotDic_byCookerUID(const std::string& strCookerUID) const {
    return GetSlotData_byKey(FindSlot(
        *UserData_BoardData, [&](const auto& slot) { return slot.CookerIndex != -1 && slot.UID == strCookerUID; }));
}

int UserData_Board::GetBubbleItemSlotIndex() const {
    return FindSlot(*UserData_BoardData, [](const auto& slot) { return slot.IsInBubble(); });
}

int UserData_Board::GetIsAlreadyChestOpenProcessIndex() const {
    // AdvanceChest leaves ChestOpenTimeTicks set when the wait is over, so it takes the closed
    // test to keep finished chests out.
    return FindSlot(*UserData_BoardData,
                    [](const auto& slot) { return IsClosedChest(slot) && slot.ChestOpenTimeTicks != -1; });
}

std::vector<int> UserData_Board::GetBoardCookerDataList() const {
    std::vector<int> tools;
    for (const auto& [index, slot] : UserData_BoardData->SlotData) {
        if (slot->CookerIndex != -1) tools.push_back(slot->ItemIndex);
    }
    return tools;
}

int UserData_Board::GetTabRewardItemSlotIndex(RewardType eType) const {
    // Both ends are inclusive. The lowest slot wins, not the lowest item of the chain.
    const auto findInRange = [this](int first, int last) {
        return FindSlot(*UserData_BoardData,
                        [=](const auto& slot) { return slot.ItemIndex >= first && slot.ItemIndex <= last; });
    };
    // The item indexes of each currency's chain.
    switch (eType) {
        case RewardType::Gold: return findInRange(1, 5);
        case RewardType::Jewel: return findInRange(11, 15);
        case RewardType::Energy: return findInRange(21, 25);
        default: return -1;
    }
}

int UserData_Board::GetTutorialChestSlotIndex() const {
    return FindSlot(*UserData_BoardData, [](const auto& slot) {
        return IsClosedChest(slot) && slot.ChestOpenTimeTicks == -1 && slot.ChestInfo.OpenedTimeTicks > 0;
    });
}

int UserData_Board::GetFirstEmptySlotIndex() const {
    return FindSlot(*UserData_BoardData, [](const auto& slot) { return !slot.IsDust && !slot.IsEmpty(); });
}

int UserData_Board::GetLastEmptySlotIndex() const {
    const std::vector<int> slots = HighlightableSlots(*UserData_BoardData);
    return slots.empty() ? -1 : slots.back();
}

glm::vec4 UserData_Board::GetOutSideSlotIndex() const {
    // Among slots that tie for a column or row, the lowest index is taken, since min and max
    // return the first of equals.
    const std::vector<int> slots = HighlightableSlots(*UserData_BoardData);
    if (slots.empty()) return glm::vec4(0);
    const auto column = [](int index) { return Helper::GetSlotXY(index).x; };
    const auto row = [](int index) { return Helper::GetSlotXY(index).y; };
    const auto furthest = [&slots](auto coordinate) {
        // When the largest column or row is 0, the slots all lie on that first line and the answer
        // is 0 instead of a slot's own index.
        const int index = std::ranges::max(slots, {}, coordinate);
        return coordinate(index) == 0 ? 0 : index;
    };
    return {std::ranges::min(slots, {}, column), furthest(column), std::ranges::min(slots, {}, row), furthest(row)};
}

glm::vec4 UserData_Board::GetAvailableBoardArea() const {
    std::vector<Vec2> centers;
    for (const int index : HighlightableSlots(*UserData_BoardData))
        centers.push_back(Panels().GetSlotPos_bySlot(index));
    return Bounds(centers);
}

glm::vec4 UserData_Board::GetCookerBoardArea(int nCookerSlotIndex, int nTargetSlotIndex) const {
    return Bounds({BoardView().GetCellCenter(nCookerSlotIndex), BoardView().GetCellCenter(nTargetSlotIndex)});
}

std::string UserData_Board::GetRandomInventoryStoreItemUID() const {
    const auto isStorable = [](const SlotDataItem& slot) {
        // The empty test comes first so that the item table is not asked about a slot without an
        // item.
        return !slot.IsEmpty() && slot.IsUsable() && Metadata::IngameItem.GetInfo(slot.ItemIndex)->store_inventory;
    };
    const std::vector<int> slots = FindSlots(*UserData_BoardData, isStorable, kSlotsAboveBottomRow);
    if (slots.empty()) return {};
    // The drawn number indexes the list directly, so it has to stay below slots.size().
    return SlotAt(slots.at(Random::Range(0, static_cast<int>(slots.size()))))->UID;
}

int UserData_Board::GetExistQuestItemCount(int itemIndex) const {
    return GetExistQuestItemCount_OnlyBoard(itemIndex) + Player().Inventory->GetQuestItemCount_byKey(itemIndex);
}

int UserData_Board::GetExistQuestItemCount_OnlyBoard(int nItemIndex) const {
    return static_cast<int>(UsableSlots(*UserData_BoardData, nItemIndex).size());
}

std::vector<int> UserData_Board::GetExistQuestItemSlotIndexList(int itemIndex, int itemCount) const {
    std::vector<int> slots = UsableSlots(*UserData_BoardData, itemIndex);
    // Only ever shortens the list, keeping the lowest slots. With three usable items, a count of 0
    // leaves one and a count of 5 leaves three.
    slots.resize(std::min<size_t>(slots.size(), std::max(itemCount, 1)));
    return slots;
}

SlotColor UserData_Board::GetSlotColorType(int slotIndex) const {
    const auto slot = GetSlotData_byKey(slotIndex);
    if (!slot || slot->IsEmpty()) return SlotColor::None;
    // Cooker records are keyed by the tool's UID, so the slot's UID finds its cooker.
    const bool holdsDish = slot->CookerIndex != -1 && Player().Cooker->IsCookerReadyForDone(slot->UID);
    const auto isCookedFromSlot = [&](int dish) {
        // An ingredient matters only while its dish is listed as still to be cooked.
        return _needCookItems.Contains(dish) &&
               Metadata::IngameCooker.IsIngredient_byResultItemIndex(dish, slot->ItemIndex);
    };
    SlotColor color = SlotColor::None;
    // Each shown order may recolour the slot, so their sequence matters. An order for the item
    // itself leaves an earlier ClearQuest or CookDone alone; the other two branches assign
    // whatever came before. Without shown orders the colour stays None.
    for (const auto& quest : Player().Quest->GetShowingQuestInfos()) {
        if (ListContains(quest->need_item, slot->ItemIndex)) {
            if (color == SlotColor::ClearQuest || color == SlotColor::CookDone) continue;
            color = Player().Quest->IsSupplied(*quest) ? SlotColor::ClearQuest : SlotColor::HalfClearQuest;
        } else if (holdsDish) {
            color = SlotColor::CookDone;
        } else if (std::ranges::any_of(quest->need_item, isCookedFromSlot)) {
            color = SlotColor::Ingredient;
        }
    }
    return color;
}

bool UserData_Board::IsItemNeedForCookingQuest(int itemIndex) const {
    // A dish that is missing from the list counts as 0, the same as one with nothing left to cook.
    return ValueOr(_needCookItems, itemIndex, 0) > 0;
}

}  // namespace game
