// Ingredients into and out of the cooking tools, their dishes, and the recipe hints that they show.
#include "game/board/BoardContext.h"
#include "game/board/rules/ItemRules.h"
#include "game/orders/tutorial/TutorialItems.h"

namespace game {

using namespace board_context;

namespace {

/// Dish to count: what the orders ask for and the player does not hold yet.
OrderedMap<int, int> LackingDishes() {
    OrderedMap<int, int> dishes;
    for (const auto& [dish, count] : Orders().GetCookQuestItemIndexs()) {
        // Dishes without item data are left out, which lets CheckCooker2 use their info unchecked.
        // The stored count is the full order: with 3 ordered and 1 held, the entry is 3, not 2.
        if (Metadata::IngameItem.GetInfo(dish) && Records().GetExistQuestItemCount(dish) < count)
            dishes.Add(dish, count);
    }
    return dishes;
}

void HintAtDish(Item& tool, int dish, const OrderedMap<int, int>& lacking) {
    const Shared<CookerItem> cooker = Cookers().GetCookerItemByUID(tool.SlotData()->UID);
    if (!cooker || cooker->IngredientData.empty()) {
        // For a cooker record without ingredients, the first matching dish keeps the hint and
        // later ones do not replace it.
        if (!cooker || !tool.IsCookHintSet()) tool.SetCookerHint(Metadata::IngameCooker.GetIngredientIndexs(dish));
        return;
    }
    std::vector<int> held = Cookers().GetCookerIngredientData_byKey(cooker->UID);
    const int result = Metadata::IngameCooker.GetCookResult_byIngredient(cooker->CookerIndex, held);
    // Once something is inside, the contents decide and not the dish passed in: the hint shows
    // them if they make a lacking dish and goes out otherwise. The full list is used because
    // dishes already under way may have been taken off the other one.
    lacking.Contains(result) ? tool.SetCookerHint(held) : tool.SetCookerHintFalse();
}

}  // namespace

void BoardManage::OnMerge_Cooking(Ref<Slot> pBeforeSlot, Ref<Slot> pAfterSlot) {
    // Read now, since RemoveItem blanks the record.
    const int ingredient = pBeforeSlot->Record()->ItemIndex;
    // Only the slot indexes are passed, so the ingredient's record must still be in place; the
    // cell is emptied afterwards.
    Cookers().AddCookerData(pAfterSlot->SlotIndex(), pBeforeSlot->SlotIndex());
    pBeforeSlot->RemoveItem();
    CheckCooker2();
    if (ingredient == TutorialItems::kStrawberry && User().IsTutorialDue(TutorialType::Cooker4, TutorialType::Cooker5))
        Popups().OnCheckTutorialUserAction(TutorialType::Cooker5);
}

void BoardManage::OnClick_Cooker(Ref<Slot> cell) {
    const Ref<Item> tool = cell->FindChildItem();
    if (!tool || tool->GetItemType() != ItemType::Cooker) return;
    // A cell for the dish is secured before the tool is emptied, so a full board leaves the dish
    // where it is.
    const Ref<Slot> free = FindEmptyItemSlot(cell->SlotIndex());
    if (!free) return ToastFullBoard();
    const std::string uid = cell->Record()->UID;
    if (!Cookers().IsCookerReadyForDone(uid)) return;

    // The tool is emptied first, so that nothing saved on the way holds the dish twice.
    const int dish = Cookers().GetCookResultItemIndex(uid);
    Cookers().SetEmptyData_byKey(uid);
    PlaceNewItem(dish, cell->Position(), *free);
    Panels().SetDescription(cell->SlotIndex());
    tool->SetItemDetailUI();
    Records().SaveData(true);
    Cookers().SaveData(true);
    InfoManager::Instance()->DailyQuest->AddMissoinCount(DailyMissionType::UseCooker, 1);
    PlaySound("cooking_pop");
    // Runs after the dish has been placed and the tool emptied, so that the orders are compared
    // with the new state.
    Records().RefreshCookerQuestDatas();
    if (User().IsTutorialDue(TutorialType::Cooker8, TutorialType::Cooker9))
        Popups().OnCheckTutorialUserAction(TutorialType::Cooker9);
    CheckCooker2();
}

void BoardManage::PullOut_CookerIngredient(Shared<SlotDataItem> pData, Shared<SlotDataItem> pIngredientData) {
    const Shared<CookerItem> cooker =
        pData && pData->CookerIndex != -1 ? Cookers().GetCookerItemByUID(pData->UID) : nullptr;
    const auto isTheOne = [&](const Shared<SlotDataItem>& held) { return held->UID == pIngredientData->UID; };
    // A request for an ingredient that the tool no longer holds is ignored. The match is by UID,
    // so two equal ingredients are told apart.
    if (!cooker || std::ranges::none_of(cooker->IngredientData, isTheOne)) return;
    const Ref<Slot> free = FindEmptyItemSlot(pData->SlotIndex);
    // Checked before the deletion below; on a full board the ingredient stays in the tool.
    if (!free) return ToastFullBoard();

    Cookers().DeleteCookerIngredientData_byKey(pData->UID, pIngredientData->UID);
    PlaceNewItem(pIngredientData->ItemIndex, GetSlotObject_bySlotIndex(pData->SlotIndex)->Position(), *free);
    Panels().SetDescription(pData->SlotIndex);
    Records().RefreshCookerQuestDatas();
    CheckCooker2();
    Records().SaveData();
}

// Rebuilds the hints of all resting tools from scratch, so it is called after each change to what
// the tools hold. The first pass clears hints, collects the usable tools and takes dishes under
// way off the list; the second hints at what is left.
void BoardManage::CheckCooker2() {
    const OrderedMap<int, int> lacking = LackingDishes();
    OrderedMap<int, int> toStart = lacking;
    std::vector<Ref<Item>> tools;
    for (const Ref<Item>& item : RestingItems()) {
        const SlotDataItem& record = *item->SlotData();
        if (record.CookerIndex == -1) continue;
        item->SetCookerHintFalse();
        // Tools below the working level have lost their hint by now and take no further part.
        if (record.Level < IngameItemInfo::kFirstWorkingLevel || !record.IsUsable()) continue;
        tools.push_back(item);
        if (!IsCookingOrDone(record.UID)) continue;
        const int dish = Cookers().GetCookResultItemIndex(record.UID);
        // Each tool at work covers one dish. With 2 ordered, one such tool leaves 1 and the dish
        // is still hinted at; a second brings it to 0 and removes it.
        if (const auto count = toStart.Find(dish); count && --*count <= 0) toStart.Remove(dish);
    }
    for (const auto& [dish, count] : toStart) {
        const std::string& category = Metadata::IngameItem.GetInfo(dish)->source_cooker_category;
        for (const Ref<Item>& tool : tools) {
            // A tool is visited once for each remaining dish of its category, so HintAtDish has to
            // cope with a hint that is already set.
            if (tool->SlotData()->Category == category) HintAtDish(*tool, dish, lacking);
        }
    }
}

}  // namespace game
