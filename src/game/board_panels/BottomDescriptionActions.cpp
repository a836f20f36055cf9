/*
 * Carries out what the buttons of the bottom panel offer: selling and undoing a sale, skipping a
 * cool-down, opening a chest and popping a bubble. A handler first calls Confirm, which checks
 * that the cell still holds the item the panel described and that the item is still in the right
 * state. Then it takes the payment or shows an ad, changes the slot record, saves and redraws. Ad
 * rewards arrive later, so they are confirmed a second time against the item remembered when the
 * ad began.
 */
#include "game/board_panels/BottomDescriptionManage.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/ui/Ui.h"
#include "game/board/BoardManage.h"
#include "game/board/Item.h"
#include "game/board/Slot.h"
#include "game/board_panels/ItemIconManage.h"
#include "game/board_panels/PanelSupport.h"
#include "game/core/pools/ObjectPool.h"
#include "game/data/Metadata.h"
#include "game/online/ADManager.h"
#include "game/online/AdjustManager.h"
#include "game/online/FirebaseManager.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/states/UI_State_Group.h"

namespace game {
namespace {

using panels::Player, panels::User;

// A chest whose time has passed but whose ChestOpened is still false is neither opening nor
// closed, so both the skip and the open button refuse it.
bool IsOpening(const SlotDataItem& chest) {
    return !chest.ChestOpened && chest.ChestOpenTimeTicks > DateTime::Now().Ticks();
}

// An open time of -1 means that the unlocking has not been started.
bool IsClosed(const SlotDataItem& chest) {
    return !chest.ChestOpened && chest.ChestOpenTimeTicks == -1;
}

// The tapped recharge takes precedence over the self recharge, in the same order as CoolDownEnd.
Ptr<const IngameItemRechargeInfo::Info> RechargeRowOf(const SlotDataItem& record) {
    return Metadata::IngameItemRecharge.GetInfo(record.RechargeIndex != -1 ? record.RechargeIndex
                                                                           : record.SelfRechargeIndex);
}

/// True when that ends it; the item then has the charges that a whole cool-down brings.
bool ShortenCoolDown(SlotDataItem& record, TimeSpan skipped) {
    // The same choice decides which end time, last time and remaining count are written, so the
    // two kinds of recharge never mix.
    const bool isTapped = record.RechargeIndex != -1;
    std::int64_t& end = isTapped ? record.RechargeCooltimeTicks : record.SelfRechargeCooltimeTicks;
    const std::int64_t now = DateTime::Now().Ticks();
    // This writes into the record even when the cool-down goes on, so the caller has to save in
    // both cases. With 100 seconds left, a skip of 60 stores an end 40 seconds away and returns
    // false.
    end = (DateTime(end) - skipped).Ticks();
    if (end > now) return false;

    // Used below without a null check: callers must have passed IsCoolingDown, which demands a
    // row. A cooltime of 600 with recharge_sec 60 would give 10 charges, and a recharge_max_value
    // of 8 caps them at 8. A recharge_sec of 0 gives none and avoids the division.
    const auto row = RechargeRowOf(record);
    end = -1;
    (isTapped ? record.LastRechargeTimeTicks : record.LastSelfRechargeTimeTicks) = now;
    (isTapped ? record.RechargeRemainCount : record.SelfRechargeRemainCount) =
        row->recharge_sec == 0 ? 0 : std::min(row->cooltime / row->recharge_sec, row->recharge_max_value);
    return true;
}

/// Together, so that no kill can keep the payment and lose what it paid for.
void SaveWalletAndBoard() {
    User().SaveLocalData();
    Player().Board->SaveLocalData();
}

// Called only for bubbles paid for with jewels; the free tutorial pop and the ad pop skip it.
void LogBubblePop(const IngameItemInfo::Info& item) {
    FirebaseManager::LogEvent("BUBBLE_POP", {{"LEVEL", std::to_string(User().GetLevel())},
                                             {"WAVE_IDX", std::to_string(Player().Quest->GetCurrentQuestWaveIndex())},
                                             {"JEWEL", item.bubble_cost},
                                             {"ITEM", item.key}});
    AdjustManager::LogEvent(fmt::format("aj_bubble_pop_{}", item.key));
}

}  // namespace

// Returns the record only if the cell holds the expected item in the expected state. Otherwise it
// redraws the panel from what the cell holds now and returns null, so callers can simply stop. If
// the item has left the cell, for example, the panel goes blank instead of acting on whatever took
// its place.
Shared<SlotDataItem> BottomDescriptionManage::Confirm(int slotIndex, const ItemIdentity& expected,
                                                      const std::function<bool(const SlotDataItem&)>& isInState) {
    Shared<SlotDataItem> record = Player().Board->GetSlotData_byKey(slotIndex);
    const bool isSameItem =
        record && !record->IsEmpty() && record->UID == expected.uid && record->ItemIndex == expected.itemIndex;
    // The state is tested last, so the predicate never sees a missing or empty record.
    if (isSameItem && isInState(*record)) return record;
    Redraw(slotIndex);
    return nullptr;
}

void BottomDescriptionManage::ShowAdFor(int slotIndex, Action onRewarded) {
    _currentSlotIndex = slotIndex;
    // Kept apart from _shownItem, which changes if the panel describes something else while the ad
    // runs.
    _adItem = _shownItem;
    // The reward callback uses the panel through a plain pointer, so the reference is tested first
    // in case the panel is gone by then.
    ADManager::Instance()->ShowAD([self = Ref<BottomDescriptionManage>(this), onRewarded = std::move(onRewarded)] {
        if (self) onRewarded();
    });
}

bool BottomDescriptionManage::ConfirmSale(int slotIndex, ItemRow item, const ItemIdentity& pressed) {
    // A busy cell refuses the sale quietly, without the redraw that a failed Confirm brings.
    if (_dataStack->BoardManage->GetSlotObject_bySlotIndex(slotIndex)->IsBusy()) return false;
    // Binding the panel and the row leaves a predicate that takes just the record, as Confirm
    // expects.
    const auto isSellable = std::bind_front(&BottomDescriptionManage::IsSellable, this, item);
    return static_cast<bool>(Confirm(slotIndex, pressed, isSellable));
}

void BottomDescriptionManage::OnButton_Dump(int slotIndex, int itemIndex) {
    const ItemRow item = Metadata::IngameItem.GetInfo(itemIndex);
    // While the question is open, the panel may come to describe another cell.
    const ItemIdentity pressed{_shownItem.uid, itemIndex};
    // Checked before the question is asked, and again once it is answered, because the board can
    // change in between.
    if (!ConfirmSale(slotIndex, item, pressed)) return;
    if (!item->sellnoti) return OnDump(item, slotIndex, itemIndex);
    CommonUIHelper::Instance()->OpenCommonPopup(
        CommonPopupType::TwoButton, "popup_settings_notifications", "ingame_sellnoti", "button_cancel",
        "board_bottom_desc_item_sell", true, {}, [self = Ref<BottomDescriptionManage>(this), item, slotIndex, pressed] {
            if (self && self->ConfirmSale(slotIndex, item, pressed)) self->OnDump(item, slotIndex, item->key);
        });
}

// The caller has found the item still in its cell, and sellable.
void BottomDescriptionManage::OnDump(ItemRow item, int slotIndex, int itemIndex) {
    // Fetched before RemoveItem and kept alive by the undo handler, which puts this very record
    // back.
    const Shared<SlotDataItem> record = Player().Board->GetSlotData_byKey(slotIndex);
    ShowSold(item);
    m_pReturnButton->onClick.Set(
        [this, slotIndex, record, itemIndex] { OnButton_UnDoDump(slotIndex, record, itemIndex); });
    // A price of 0 means the item is thrown away: no gold, no coin sound.
    if (item->sell_gold_price > 0) {
        User().AddGold(item->sell_gold_price);
        panels::PlaySound("reward_coin");
    }
    _dataStack->BoardManage->GetSlotObject_bySlotIndex(slotIndex)->RemoveItem();
    // Runs after the gold is added and the cell emptied, since it refreshes the board from that
    // state and saves both.
    AfterSaleOrUndo(1);
    if (User().IsTutorialDue(TutorialType::Sell1, TutorialType::Sell2)) ReportSaleNextFrame().Forget();
}

// Shows either the sold or the discarded layout, depending on whether the price is above 0. The
// undo button appears in both.
void BottomDescriptionManage::ShowSold(ItemRow item) {
    const bool isPaid = item->sell_gold_price > 0;
    _uiStateGroup->ChangeState(eStateList::Index_2);
    m_pItem_Icon_Discard->Init(item, false);
    m_pItem_Icon_Discard->SetInfoButton(true, false);
    m_pDiscard->SetActive(!isPaid);
    m_pSell->SetActive(isPaid);
    panels::SetKey(*m_pDiscardDescText, "board_bottom_desc_removed");
    panels::SetKey(*m_pSellText, "board_bottom_desc_sold");
    m_pSellCurrencyAmount->SetNumber(item->sell_gold_price);
    panels::SetKey(*m_pReturnTitle, "board_bottom_desc_sell_undo");
    panels::Show(*m_pReturnButton);
}

// The wait lets OnDump finish first. No member of the panel is used after it.
Task<> BottomDescriptionManage::ReportSaleNextFrame() {
    co_await NextFrame();
    CommonUIHelper::Instance()->OnCheckTutorialUserAction(TutorialType::Sell2);
}

// Puts the item back and takes the gold back. The record is passed by value, so it stays alive
// when RemoveAll drops the handler that held it.
void BottomDescriptionManage::OnButton_UnDoDump(int slotIndex, Shared<SlotDataItem> record, int itemIndex) {
    BoardManage& board = *_dataStack->BoardManage;
    const int price = Metadata::IngameItem.GetInfo(itemIndex)->sell_gold_price;
    // Both the data and the cell on the board must be free, or the restored item would land on
    // another.
    if (!Player().Board->GetSlotData_byKey(slotIndex)->IsEmpty() ||
        !board.GetSlotObject_bySlotIndex(slotIndex)->IsFree()) {
        return panels::Toast("toast_message_undo_cell_taken");
    }
    // After a sale for 20, a player left with 5 gold gets the toast and nothing changes. The undo
    // handler stays in place, so the tap can be tried again.
    if (!User().PossibleUseGold(price)) return panels::Toast("toast_message_undo_gold_spent");

    // Cleared before anything is restored, so that a second tap cannot bring the item back twice.
    m_pReturnButton->onClick.RemoveAll();
    Player().Board->AddSlotData_byKey(slotIndex, record);
    if (price > 0) User().SubGold(price);
    AfterSaleOrUndo(-1);
    Setup(BottomDescriptionType::Normal, slotIndex, record->ItemIndex);
    panels::ReportIfDue(TutorialType::Sell2, TutorialType::Sell3);
}

// Takes 1 for a sale and -1 for an undo, so that a sale taken back does not count towards the
// daily mission. The save comes last, when gold, board and mission count have all changed.
void BottomDescriptionManage::AfterSaleOrUndo(int soldCount) {
    BoardManage& board = *_dataStack->BoardManage;
    Player().Board->RefreshCookerQuestDatas();
    board.SetAllSlotColor();
    panels::RefreshOrders();
    board.RefreshIngameHint();
    board.CheckCooker2();
    Player().DailyQuest->AddMissoinCount(DailyMissionType::SellItem, soldCount);
    SaveWalletAndBoard();
}

// An end of -1 is never later than now, so it fails here. The row is required because the skips
// read it without a check.
bool BottomDescriptionManage::IsCoolingDown(const SlotDataItem& record) {
    return CoolDownEnd(record) > DateTime::Now().Ticks() && RechargeRowOf(record);
}

void BottomDescriptionManage::OnButton_Skip_byPaid(int slotIndex) {
    const Shared<SlotDataItem> record = Confirm(slotIndex, _shownItem, IsCoolingDown);
    if (!record) return;
    // Copied out, because the skip overwrites the end in the record.
    const std::int64_t end = CoolDownEnd(*record);
    // Skipping all the time left brings the end down to the present, so ShortenCoolDown finishes
    // the cool-down. If the jewels are not spent, the record stays as it was.
    if (panels::TrySpendJewels(panels::JewelsToSkip(end))) FinishCoolDownSkip(record, slotIndex, panels::TimeLeft(end));
}

void BottomDescriptionManage::OnButton_Skip_byAD(int slotIndex) {
    if (Confirm(slotIndex, _shownItem, IsCoolingDown))
        ShowAdFor(slotIndex, [this] { SkipCooltimeByAd(_currentSlotIndex); });
}

// Confirms again, because the cool-down may have run out during the ad. The skip is counted only
// once it is known to apply.
void BottomDescriptionManage::SkipCooltimeByAd(int slotIndex) {
    const Shared<SlotDataItem> record = Confirm(slotIndex, _adItem, IsCoolingDown);
    if (!record) return;
    User().AddCoolTimeSkipCount();
    // An ad removes a fixed number of seconds, not the whole wait: a value of 1800 against 3000
    // seconds left leaves 1200 and the item still dimmed.
    FinishCoolDownSkip(record, slotIndex, TimeSpan::FromSeconds(RechargeRowOf(*record)->ad_skip_value));
    panels::PlaySound("time_skip");
}

void BottomDescriptionManage::FinishCoolDownSkip(Shared<SlotDataItem> record, int slotIndex, TimeSpan skipped) {
    // The dimming goes only when the cool-down has ended; the save and redraw below also serve a
    // shortened one.
    if (ShortenCoolDown(*record, skipped)) Player().Views().Board->SetItemDim(slotIndex, false);
    SaveWalletAndBoard();
    panels::RedrawItemView(slotIndex);
    SetDescription(slotIndex);
}

void BottomDescriptionManage::OnButton_OpenChest(int slotIndex, int itemIndex) {
    if (!Confirm(slotIndex, _shownItem, IsClosed)) return;
    panels::ReportIfDue(TutorialType::Chest1, TutorialType::Chest2);
    BoardManage& board = *_dataStack->BoardManage;
    board.Open_Chest(board.GetSlotObject_bySlotIndex(slotIndex));
    // Redraws from the record that Open_Chest has just had the chance to change, so the panel can
    // move on to the skip offer.
    SetChest(slotIndex, itemIndex);
}

void BottomDescriptionManage::SkipByJewel(int slotIndex, int itemIndex) {
    const Shared<SlotDataItem> record = Confirm(slotIndex, {_shownItem.uid, itemIndex}, IsOpening);
    if (!record) return;
    // In the tutorial step the chest finishes without a payment, and the step is reported only
    // after that.
    if (IsChestSkipFree()) {
        FinishChest(record, slotIndex);
        return CommonUIHelper::Instance()->OnCheckTutorialUserAction(TutorialType::Chest3);
    }
    // The price is worked out afresh from the record, not taken from the amount last drawn.
    if (!panels::TrySpendJewels(panels::JewelsToSkip(record->ChestOpenTimeTicks))) return;
    FinishChest(record, slotIndex);
    panels::PlaySound("time_skip");
}

void BottomDescriptionManage::OnButton_SkipChestOpen_byAD(int slotIndex, int itemIndex) {
    // Checked before the ad as well, so nobody watches one for a chest that can no longer be
    // skipped.
    if (Confirm(slotIndex, {_shownItem.uid, itemIndex}, IsOpening))
        ShowAdFor(slotIndex, [this] { OnDone_Skip_Chest_AD(); });
}

void BottomDescriptionManage::OnDone_Skip_Chest_AD() {
    const Shared<SlotDataItem> record = Confirm(_currentSlotIndex, _adItem, IsOpening);
    if (!record) return;
    FinishChest(record, _currentSlotIndex);
    panels::PlaySound("time_skip");
}

void BottomDescriptionManage::FinishChest(Shared<SlotDataItem> record, int slotIndex) {
    record->ChestOpened = true;
    // With ChestOpened true and the time at -1, neither IsOpening nor IsClosed holds, so later
    // presses on chest buttons are refused.
    record->ChestOpenTimeTicks = -1;
    SaveWalletAndBoard();
    SetChest(slotIndex, record->ItemIndex);
    panels::RedrawItemView(slotIndex);
}

void BottomDescriptionManage::PopBubbleByJewel(int slotIndex) {
    const Shared<SlotDataItem> record = Confirm(slotIndex, _shownItem, &SlotDataItem::IsInBubble);
    if (!record) return;
    // Asked before the pop, because the report below may move the tutorial on.
    if (IsBubbleFree()) {
        PopBubble(record, slotIndex);
        return CommonUIHelper::Instance()->OnCheckTutorialUserAction(TutorialType::Bubble2);
    }
    const ItemRow item = Metadata::IngameItem.GetInfo(record->ItemIndex);
    // SetBubble offers this button only when bubble_cost is not -1, so a real price reaches this
    // point.
    if (!panels::TrySpendJewels(item->bubble_cost)) return;
    PopBubble(record, slotIndex);
    LogBubblePop(*item);
}

// Shared by the jewel, tutorial and ad routes; payment or counting is up to the caller. The record
// changes first, because SetDescription picks the new layout from it.
void BottomDescriptionManage::PopBubble(Shared<SlotDataItem> record, int slotIndex) {
    record->BubbleEndTicks = -1;
    Slot& cell = *_dataStack->BoardManage->GetSlotObject_bySlotIndex(slotIndex);
    // The cell may have no view of its own item, in which case only the data changes.
    if (const Ref<Item> view = cell.FindOwnedItem()) view->SetBubbleItemFalse();
    _dataStack->ObjectPool->GetBubbleEffect(cell.GetNode())->SetPosition(cell.Position());

    // The freed item may be one that an order waits for.
    Player().Board->RefreshCookerQuestDatas();
    _dataStack->BoardManage->SetAllSlotColor();
    SetDescription(slotIndex);
    panels::RefreshOrders();
    Player().Board->SaveData(true);
}

void BottomDescriptionManage::OnButton_RemoveBubble_byAD(int slotIndex) {
    if (Confirm(slotIndex, _shownItem, &SlotDataItem::IsInBubble))
        ShowAdFor(slotIndex, [this] { OnDone_RemoveBubble_AD(); });
}

void BottomDescriptionManage::OnDone_RemoveBubble_AD() {
    // The bubble may have ended while the ad ran; then nothing is popped and the ad does not count
    // towards the limit.
    const Shared<SlotDataItem> record = Confirm(_currentSlotIndex, _adItem, &SlotDataItem::IsInBubble);
    if (!record) return;
    User().AddBubblePopCountWithAds();
    PopBubble(record, _currentSlotIndex);
}

}  // namespace game
