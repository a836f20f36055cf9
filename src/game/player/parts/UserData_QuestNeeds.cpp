/*
 * Works out what the shown orders need. Some queries read the order rows afresh on each call,
 * while others answer from tables that RebuildNeeds fills, and those are only as current as the
 * last rebuild. Queued orders do not count as needs; only GetAllRemainQuestIndex includes them.
 */
#include "game/player/parts/UserData_Quest.h"

#include <algorithm>

#include "game/core/Lookup.h"
#include "game/data/Metadata.h"
#include "game/player/InfoManager.h"

namespace game {

std::vector<int> UserData_Quest::GetAllRemainQuestIndex() const {
    std::vector<int> orders = questDataItem->RemainQuest;
    orders.insert(orders.end(), questDataItem->RemainQuest_Hide.begin(), questDataItem->RemainQuest_Hide.end());
    return orders;
}

bool UserData_Quest::IsQuestShowing(int questIndex) const {
    return ListContains(questDataItem->RemainQuest, questIndex);
}

bool UserData_Quest::IsSupplied(const IngameQuestInfo::Info& quest) const {
    // An order without needs is supplied. Orders are judged one at a time and reserve nothing: if
    // two orders need 2 of the same item and 2 are held, both are supplied until one is claimed.
    return std::ranges::all_of(quest.need_items_info, [this](const auto& need) {
        return Player().Board->GetExistQuestItemCount(need.first) >= need.second;
    });
}

UserData_Quest::QuestRows UserData_Quest::GetShowingQuestInfos() const {
    QuestRows quests;
    for (const int questIndex : questDataItem->RemainQuest) {
        // Orders without a row are left out, so callers can use the returned rows without testing
        // them.
        if (const auto quest = Metadata::IngameQuest.GetInfo(questIndex)) quests.push_back(quest);
    }
    return quests;
}

UserData_Quest::QuestRows UserData_Quest::GetQuestInfosNeedThisItem(int itemIndex) const {
    QuestRows quests = GetShowingQuestInfos();
    std::erase_if(quests, [=](const auto& quest) { return !ListContains(quest->need_item, itemIndex); });
    return quests;
}

UserData_Quest::QuestRows UserData_Quest::GetAllCookerQuests() const {
    QuestRows quests;
    for (const auto& quest : GetShowingQuestInfos()) {
        for (const int item : quest->need_item) {
            if (Metadata::IngameCooker.IsCookItem(item)) quests.push_back(quest);
        }
    }
    return quests;
}

int UserData_Quest::GetNeedCountQuestItem(int itemIndex) const {
    return ValueOr(_questItemTable, itemIndex, 0);
}

std::pair<int, int> UserData_Quest::GetNeedIngredientInfo(int ingredientIdx) const {
    const auto count = _needIngredientsTable.Find(ingredientIdx);
    return count ? std::pair(ingredientIdx, *count) : std::pair(0, 0);
}

OrderedMap<int, std::vector<int>> UserData_Quest::GetRemainQuestItemTable_ForSort() const {
    const QuestRows quests = GetShowingQuestInfos();
    // Repeats are kept: if one order needs items 1 and 2 and another needs 2, both keys get the
    // list 1, 2, 2.
    std::vector<int> items;
    for (const auto& quest : quests) items.insert(items.end(), quest->need_item.begin(), quest->need_item.end());
    OrderedMap<int, std::vector<int>> table;
    for (const auto& quest : quests) table.Set(quest->key, items);
    return table;
}

bool UserData_Quest::IsBubbleProbabilityUp(int nItemIndex) const {
    const auto item = Metadata::IngameItem.GetInfo(nItemIndex);
    // The item's own level is the fallback, so a category that no order needs gives false. If the
    // highest needed level is 6, an item of level 4 gives true and one of level 6 gives false.
    return item && item->level < ValueOr(_questCategoryByLevel, item->category, item->level);
}

SlotColor UserData_Quest::GetSlotColorType(int nItemIndex) const {
    const auto isCookedFromItem = [=](int dish) {
        return Metadata::IngameCooker.IsIngredient_byResultItemIndex(dish, nItemIndex);
    };
    for (const auto& quest : GetShowingQuestInfos()) {
        // The color depends on the whole order, not on this item alone: it stays HalfClearQuest
        // while anything else is missing. A direct need is tested before use as an ingredient, but
        // only within one order; an earlier order that cooks with the item wins over a later one
        // that needs it directly.
        if (ListContains(quest->need_item, nItemIndex))
            return IsSupplied(*quest) ? SlotColor::ClearQuest : SlotColor::HalfClearQuest;
        if (std::ranges::any_of(quest->need_item, isCookedFromItem)) return SlotColor::Ingredient;
    }
    return SlotColor::None;
}

void UserData_Quest::RebuildNeeds() {
    SetQuestCategoryLevelInfo();
    RefreshQuestItemTable();
    // Goes last because it also repaints the board, which should happen when all the tables are
    // new.
    CheckCookQuestItems();
}

void UserData_Quest::SetQuestCategoryLevelInfo() {
    _questCategoryByLevel.Clear();
    for (const auto& quest : GetShowingQuestInfos()) {
        for (const int itemIndex : quest->need_item) {
            const auto item = Metadata::IngameItem.GetInfo(itemIndex);
            if (!item) continue;
            // A reference into the table, so the next line stores the maximum directly: needs of
            // levels 3 and 5 in one category leave 5.
            int& highest = _questCategoryByLevel.GetOrAdd(item->category);
            highest = std::max(highest, item->level);
        }
    }
}

void UserData_Quest::CheckCookQuestItems() {
    _cookQuestItemIndexs.Clear();
    for (const auto& quest : GetShowingQuestInfos()) {
        for (const auto& [item, count] : quest->need_items_info) {
            // Counts for the same dish add up across orders: 2 in one and 1 in another make 3.
            if (Metadata::IngameCooker.IsCookItem(item)) _cookQuestItemIndexs.GetOrAdd(item) += count;
        }
    }
    // The repaint reads the board's count of missing dishes, which follows from this table.
    Player().Board->RefreshCookerQuestDatas();
    BoardView().SetAllSlotColor();
    BoardView().CheckCooker2();
}

void UserData_Quest::RefreshQuestItemTable() {
    // Both tables are built by adding, so without clearing them a second rebuild would count the
    // same needs twice.
    _questItemTable.Clear();
    _needIngredientsTable.Clear();
    for (const auto& quest : GetShowingQuestInfos()) {
        for (size_t i = 0; i < quest->need_item.size(); ++i) {
            const int item = quest->need_item[i];
            // An item that the table does not know enters neither table, and its ingredients are
            // not counted.
            if (!Metadata::IngameItem.IsValidIndex(item)) continue;
            // Items and counts are paired by position; at() throws if a row has fewer counts than
            // items.
            _questItemTable.GetOrAdd(item) += quest->need_count.at(i);
            // Ingredients rise by one per listed dish, whatever its count: an order for 3 of a
            // dish adds 3 to the dish but 1 to its ingredient.
            for (const int ingredient : Metadata::IngameCooker.GetIngredientIndexs(item))
                ++_needIngredientsTable.GetOrAdd(ingredient);
        }
    }
}

}  // namespace game
