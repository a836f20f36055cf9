// The cells' colours, the marks of the level locks, and the selection.
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/BoardContext.h"
#include "game/board/TopLayerManage.h"
#include "game/core/assets/AddressableManager.h"

namespace game {

using namespace board_context;

namespace {

constexpr Color COLOR_BACK = Color::Hex(0xF8E1C1);
constexpr Color COLOR_BLANK = Color::Hex(0xF0D5B7);
constexpr Color COLOR_BRIGHT_GREEN = Color::Hex(0xB6ED09);
constexpr Color COLOR_GREEN = Color::Hex(0x7CA400);
constexpr Color COLOR_ORANGE = Color::Hex(0xFF9900);

// Meanings without a colour of their own get the resting pattern by parity: slot 6 takes
// COLOR_BACK and slot 7 COLOR_BLANK.
Color BackgroundOf(int slotIndex, SlotColor meaning) {
    switch (meaning) {
        case SlotColor::ClearQuest: return COLOR_BRIGHT_GREEN;
        case SlotColor::HalfClearQuest:
        case SlotColor::Ingredient: return COLOR_GREEN;
        case SlotColor::CookDone: return COLOR_ORANGE;
        default: return slotIndex % 2 == 0 ? COLOR_BACK : COLOR_BLANK;
    }
}

// A dish stops asking for ingredients once enough of it is cooking. If 2 are needed and 1 is
// cooking, its ingredients are still marked; with 2 cooking they are not, unless another dish
// needs them.
bool IsIngredientOfNeededDish(int itemIndex) {
    return std::ranges::any_of(Orders().GetCookQuestItemIndexs(), [=](const auto& need) {
        const auto& [dish, count] = need;
        return Metadata::IngameCooker.IsIngredient_byResultItemIndex(dish, itemIndex) &&
               Cookers().GetCookingCount(dish) < count;
    });
}

}  // namespace

// Repaints every background, including empty cells, which return to the resting pattern. An item
// that is not usable gets no meaning, whatever the orders want. The check mark goes only with the
// two order colours.
void BoardManage::SetAllSlotColor() {
    for (const auto& [index, background] : _backgroundSlotTable) {
        const Ref<Item> item = FindItem(index);
        const SlotColor meaning = item && item->SlotData()->IsUsable() ? GetSlotColorType(index) : SlotColor::None;
        background->SetColor(BackgroundOf(index, meaning));
        if (item) item->SetSlotCheck(meaning == SlotColor::ClearQuest || meaning == SlotColor::HalfClearQuest);
    }
}

// The first matching role wins: wanted by an order, then cooker, then ingredient. A cooker that no
// order wants is therefore never coloured as an ingredient.
SlotColor BoardManage::GetSlotColorType(int slotIndex) const {
    const Shared<SlotDataItem> record = Records().GetSlotData_byKey(slotIndex);
    if (!record || record->IsEmpty()) return SlotColor::None;
    if (Orders().GetQuestItemTable().Contains(record->ItemIndex)) {
        // Of several orders that want the item, the last decides.
        if (const auto orders = Orders().GetQuestInfosNeedThisItem(record->ItemIndex); !orders.empty())
            return Orders().IsSupplied(*orders.back()) ? SlotColor::ClearQuest : SlotColor::HalfClearQuest;
    }
    if (record->CookerIndex != -1)
        return Cookers().IsCookerReadyForDone(record->UID) ? SlotColor::CookDone : SlotColor::None;
    return IsIngredientOfNeededDish(record->ItemIndex) ? SlotColor::Ingredient : SlotColor::None;
}

// An empty cell is left as it is, background included.
void BoardManage::SetSlotColor_None(int slotIndex) {
    const Ref<Item> item = FindItem(slotIndex);
    if (!item) return;
    _backgroundSlotTable.at(slotIndex)->SetColor(BackgroundOf(slotIndex, SlotColor::None));
    item->SetSlotCheck(false);
}

// Can be called repeatedly: levels already reached, levels already marked and groups without a
// locked cell are passed over.
void BoardManage::CalculateBoardLockMark() {
    const Ref<Node> layer = Scene().TopLayerManage->GetNode().FindDescendant("TopLayer_LockMark");
    for (const auto& [level, slots] : GameDefine::mainboard_level_locked_slots_dict) {
        if (level <= User().GetLevel() || m_pLockMark.contains(level)) continue;
        // An empty group also ends here, so the first element read below exists.
        if (std::ranges::none_of(slots, [this](int index) { return _slotTable.at(index)->IsLock(); })) continue;
        Vec3 low = _slotTable.at(slots.at(0))->Position(), high = low;
        for (const int index : slots) {
            low = glm::min(low, _slotTable.at(index)->Position());
            high = glm::max(high, _slotTable.at(index)->Position());
        }
        const Ref<Node> mark = AddressableManager::Instance()->InstantiateAsync("LockMark", layer);
        // The mark sits in the middle of the box around the cells, not at their average. Cells at
        // x 0, 100 and 400 put it at 200.
        mark->SetPosition((low + high) / 2.0f).FindDescendant("Level")->GetComponent<Text>()->SetNumber(level);
        m_pLockMark[level] = mark;
    }
}

// Goes through all levels up to the current one, so several levels gained at once are all
// unlocked.
void BoardManage::UpdateBoardLockInfo() {
    for (int level = 1; level <= User().GetLevel(); ++level) {
        const auto slots = GameDefine::mainboard_level_locked_slots_dict.Find(level);
        if (!slots) continue;
        // Taking the mark out of the map finds and forgets it in one step. On a later call the
        // handle is empty and nothing is released twice.
        const auto mark = m_pLockMark.extract(level);
        for (const int index : *slots) _slotTable.at(index)->SetLockFalse();
        if (mark) Assets::ReleaseInstance(mark.mapped());
    }
    // Comes last, so that the colours are worked out from the cells after unlocking.
    SetAllSlotColor();
}

void BoardManage::OnSetSelectMark(Ref<Slot> cell) {
    // What is still landing counts too: a split, or the last item of a chest on a full board.
    const Ref<Item> selected = cell->FindOwnedItem();
    // A cell without an item leaves the earlier selection in place.
    if (!selected) return;
    // Every mark is cleared first, so that only one item is marked at a time.
    OnSetSelectMarkDisable();
    selected->SetSelectMark(true);
    Panels().SetDescription(cell->SlotIndex());
}

// Searches the whole board, since the selected item is not remembered here. The description panel
// is left alone; SetSelectNone clears both.
void BoardManage::OnSetSelectMarkDisable() {
    for (const auto& [index, cell] : _slotTable) {
        if (const Ref<Item> item = cell->FindOwnedItem()) item->SetSelectMark(false);
    }
}

void BoardManage::SetSelectNone() {
    OnSetSelectMarkDisable();
    Panels().SetNone();
}

}  // namespace game
