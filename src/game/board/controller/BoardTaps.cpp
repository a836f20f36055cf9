// What a tap means, and the items that a tap collects.
#include "game/board/BoardContext.h"
#include "game/board/rules/ItemRules.h"
#include "game/core/EventDelegateManager.h"
#include "game/player/RewardSound.h"
#include "game/ui/hud/UI_TopManage.h"

namespace game {

using namespace board_context;

namespace {

/// Shortens a running rest, and gives the charges that the skipped time is worth.
void SkipRest(int rechargeIndex, std::int64_t& endTicks, int& charges, int seconds) {
    // An index or an end of -1 means that there is no rest to shorten, and the charges then stay
    // as they are.
    if (rechargeIndex == -1 || endTicks == -1) return;
    const auto row = Metadata::IngameItemRecharge.GetInfo(rechargeIndex);
    MoveEarlier(endTicks, seconds);
    // Only whole periods earn a charge: with a recharge_sec of 60, skipping 150 seconds adds 2,
    // and the sum stops at recharge_max_value. The test for a positive recharge_sec keeps the
    // division from dividing by zero.
    charges = std::min(row->recharge_max_value, charges + (row->recharge_sec > 0 ? seconds / row->recharge_sec : 0));
    // An end that is no longer in the future becomes -1, which the check at the top reads as no
    // rest running.
    if (endTicks <= DateTime::Now().Ticks()) endTicks = -1;
}

/// Answers where the top bar shows that currency.
Vec3 Pay(RewardType currency, int amount) {
    const UI_TopManage& bar = *Scene().TopManage;
    // OnClick_TabReward sends only jewels, gold and energy this way, so the default case stands
    // for gold.
    switch (currency) {
        case RewardType::Jewel: User().AddJewel(amount); return bar.GetJewelIconPosition();
        case RewardType::Energy: User().AddEnergy(amount); return bar.GetEnergyIconPosition();
        default: User().AddGold(amount); return bar.GetGoldIconPosition();
    }
}

}  // namespace

// The first tap on a cell only marks it and explains it. A tap on the cell that is already
// selected acts, in the way that its item's type decides.
void BoardManage::CheckClick(Ref<Slot> cell) {
    const ClickType type = cell == _currentSlot ? OnCalculateClickType(cell) : ClickType::Explain;
    // This must follow the choice of the type, or the first tap would already count as a tap on
    // the selected cell. A cell without an item leaves the selection as it was.
    if (cell->FindChildItem()) _currentSlot = cell;
    if (type == ClickType::Explain || !cell->IsItemMovable()) {
        OnSetSelectMark(cell);
        if (cell->Record()->IsDust) PlaySound("not_available_slot_touch");
        return;
    }
    switch (type) {
        // Collecting clears the selection, so here the mark is set first; the other cases act
        // first and set it below.
        case ClickType::TapReward: OnSetSelectMark(cell); return OnClick_TabReward(cell);
        case ClickType::Recharge: OnCreateItem_FromRecharge(cell); break;
        case ClickType::Dispose: OnCreateItem_Dispose(cell); break;
        case ClickType::Chest: OnClick_Chest(cell); break;
        // Only Cooker can arrive here, because OnCalculateClickType answers neither SelfRecharge
        // nor Special.
        default: OnClick_Cooker(cell); break;
    }
    OnSetSelectMark(cell);
    Records().RefreshCookerQuestDatas();
    Panels().UpdateQuestList();
}

ClickType BoardManage::OnCalculateClickType(Ref<Slot> cell) {
    const Ref<Item> item = cell->FindChildItem();
    if (!item && cell->IsSlotMovable()) Panels().SetNone();
    // The bubble is checked before the type, so an item that would otherwise act is only explained
    // while it is in one.
    if (!item || item->SlotData()->IsInBubble()) return ClickType::Explain;
    switch (item->GetItemType()) {
        case ItemType::Tab_Reward: return ClickType::TapReward;
        case ItemType::Recharge: return ClickType::Recharge;
        case ItemType::Dispose: return ClickType::Dispose;
        case ItemType::Chest: return ClickType::Chest;
        case ItemType::Cooker: return ClickType::Cooker;
        default: return ClickType::Explain;
    }
}

void BoardManage::ClearSelection() {
    _currentSlot = nullptr;
    Panels().SetNone();
}

void BoardManage::OnClick_TabReward(Ref<Slot> cell) {
    if (!cell->FindChildItem()) return;
    const auto reward = Metadata::IngameTabReward.GetInfo(cell->Record()->TabRewardIndex);
    const int value = reward->used_reward_value;
    // Unlike a used-up disposable or chest, a reward goes without breaking.
    const auto useUp = [&] {
        cell->RemoveItem();
        ClearSelection();
    };
    switch (reward->used_reward_type) {
        case RewardType::Jewel:
        case RewardType::Gold:
        // Currencies skip useUp, because their item still has to fly to the top bar.
        // CollectCurrency takes it out of the cell and clears the selection itself.
        case RewardType::Energy: return CollectCurrency(*cell, reward->used_reward_type, value);
        case RewardType::Infinite_Energy: useUp(); return User().AddInfiniteEnergy(value);
        case RewardType::Time_Skip_Recharge: useUp(); return SkipGeneratorTime(value);
        case RewardType::Time_Skip_Cooking: useUp(); return SkipCookingTime(value);
        // A reward type without a case leaves the item in its cell.
        default: return;
    }
}

// The amount is credited at once, in the call to Pay that also finds where the item flies to. The
// flight is only for show, and its end refreshes the currency display.
void BoardManage::CollectCurrency(Slot& cell, RewardType type, int amount) {
    const Ref<Item> item = cell.ReleaseItem();
    item->SetItemTopLayer();
    Records().DeleteSlotData_byKey(cell.SlotIndex());
    cell.SetProcess(true);
    PlayRewardSound(type);
    item->SetMovingForTapReward(cell.Position(), Pay(type, amount), [this] { OnDone_RewardAnimation(); });
    ClearSelection();
}

void BoardManage::OnDone_RewardAnimation() {
    EventDelegateManager::Instance()->RefreshCurrency();
}

void BoardManage::SkipGeneratorTime(int seconds) {
    for (const auto& [index, cell] : _slotTable) {
        SlotDataItem& record = *cell->Record();
        // A cell can have an ordinary recharge, a self recharge or both. Each keeps its own end
        // and charges, so the two are shortened separately, and cells with neither are passed
        // over.
        if (record.RechargeIndex == -1 && record.SelfRechargeIndex == -1) continue;
        SkipRest(record.RechargeIndex, record.RechargeCooltimeTicks, record.RechargeRemainCount, seconds);
        SkipRest(record.SelfRechargeIndex, record.SelfRechargeCooltimeTicks, record.SelfRechargeRemainCount, seconds);
        if (const Ref<Item> item = cell->FindOwnedItem()) item->SetItemDetailUI();
    }
}

void BoardManage::SkipCookingTime(int seconds) {
    for (const Ref<Item>& item : RestingItems()) {
        // Items that are not cooking answer false here and need no new detail view.
        if (TrySkipCooking(*item->SlotData(), seconds)) item->SetItemDetailUI();
    }
}

}  // namespace game
