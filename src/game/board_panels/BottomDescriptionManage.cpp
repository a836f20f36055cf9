/*
 * Decides what the bottom panel shows for the selected cell and which buttons it offers.
 * SetDescription reads the slot record, ChooseType turns it into a description type, and Setup
 * passes it to the method that draws that layout. ShowItem clears the buttons and remembers the
 * item's identity, which the button handlers check before they act. Update keeps the skip prices
 * current for as long as m_pSlotData is set. Start has to run before Init, because Setup reaches
 * other parts through _dataStack.
 */
#include "game/board_panels/BottomDescriptionManage.h"

#include <fmt/format.h>

#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "game/board_panels/Bottom_CookInfoManage.h"
#include "game/board_panels/ItemIconManage.h"
#include "game/board_panels/PanelSupport.h"
#include "game/data/GameDefine.h"
#include "game/data/Metadata.h"
#include "game/online/ADManager.h"
#include "game/player/InfoManager.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/hud/UI_TopManage.h"
#include "game/ui/states/UI_State_Group.h"
#include "game/ui/states/UI_State_Sprite.h"
#include "platform/Services.h"

namespace game {
namespace {

using panels::CenterOf, panels::Hide, panels::Player, panels::SetKey, panels::Show, panels::SizeOf, panels::User;
using enum eStateList;

constexpr char kSkipTitle[] = "board_bottom_desc_item_time_skip";
constexpr char kPopTitle[] = "board_bottom_desc_item_bubble_pop";

// The order matters: a bubble or dust hides whatever the item can do, so even a cooker inside one
// is Normal. The types Dust and Bubble are never returned.
BottomDescriptionType ChooseType(const SlotDataItem& record) {
    using enum BottomDescriptionType;
    if (record.IsInBubble() || record.IsDust) return Normal;
    if (record.CookerIndex == -1) return record.ChestIndex == -1 ? Normal : Chest;
    const Shared<CookerItem> cook = Player().Cooker->GetCookerItemByUID(record.UID);
    if (!cook) return CookIdle;
    // A finish time still ahead, or exactly now, counts as cooking. Once it has passed,
    // IsCookingDone decides; without that flag, the ingredients choose between ready and idle.
    if (cook->CookerCompleteTimeTick != -1 && cook->CookerCompleteTimeTick >= DateTime::Now().Ticks()) return Cooking;
    if (cook->IsCookingDone) return CookComplete;
    return cook->IngredientData.empty() ? CookIdle : CookReady;
}

/// "1h 2m 5s"; units of zero are left out.
std::string DurationText(int seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    std::string text;
    if (span.Hours() > 0) text += fmt::format("{}{}", span.Hours(), Localization::Get("time_hour"));
    if (span.Minutes() > 0) text += fmt::format(" {}{}", span.Minutes(), Localization::Get("time_minute"));
    if (span.Seconds() > 0) text += fmt::format(" {}{}", span.Seconds(), Localization::Get("time_seconds"));
    return text;
}

void ShowTitle(Text& title, const char* key) {
    SetKey(title, key);
    Show(title);
}

void Offer(Button& button, Action onTap) {
    Show(button);
    button.onClick.Set(std::move(onTap));
}

// Logs the exception, then the first missing piece it finds. InfoManager is tested before Player()
// is called, and at most one cause is logged.
void ReportFailure(const std::exception& error, bool hasItem) {
    platform::CrashLog& log = platform::Services::Current().CrashLog();
    log.LogException(error.what());
    if (!InfoManager::Instance()) return log.Log("SetItem_Description >> InfoManager Is Null");
    if (!Player().Board) return log.Log("SetItem_Description >> UserData_Board Is Null");
    if (!hasItem) log.Log("SetItem_Description >> pItemInfo Is Null");
}

}  // namespace

void BottomDescriptionManage::Start() {
    _dataStack = DataStack_InGame::Current();
    _dataStack->BottomDescriptionManage = this;
}

void BottomDescriptionManage::Init() {
    // The None layout uses neither index, so -1 is harmless here.
    Setup(BottomDescriptionType::None, -1, -1);
    _cookInfo->Init();
}

bool BottomDescriptionManage::CanCook() const {
    // Tolerates a missing cook panel, unlike the position getters at the end of this class.
    return _cookInfo && _cookInfo->CanCook();
}

void BottomDescriptionManage::SetDescription(int slotIndex) {
    _currentSelectedSlot = slotIndex;
    // Declared outside the try block so that the handler can tell whether the item row had been
    // found when the exception came.
    ItemRow item;
    try {
        const Shared<SlotDataItem> record = Player().Board->GetSlotData_byKey(slotIndex);
        // With no record or an unknown item, the panel keeps showing what it had, although the
        // selected slot has already changed.
        if (!record || !Metadata::IngameItem.IsValidIndex(record->ItemIndex)) return;
        item = Metadata::IngameItem.GetInfo(record->ItemIndex);
        Setup(ChooseType(*record), slotIndex, item->key);
    } catch (const std::exception& error) {
        ReportFailure(error, static_cast<bool>(item));
    }
}

// Used when a press turns out to be stale: an occupied cell is described anew, an empty one blanks
// the panel.
void BottomDescriptionManage::Redraw(int slotIndex) {
    const Shared<SlotDataItem> record = Player().Board->GetSlotData_byKey(slotIndex);
    record && !record->IsEmpty() ? SetDescription(slotIndex) : SetNone();
}

void BottomDescriptionManage::Setup(BottomDescriptionType eType, int slotIndex, int itemIndex) {
    _currentDescType = eType;
    // Stops the price refresh in Update until SetNormal or SetChest chooses a record again;
    // otherwise the old item's price would be drawn over the new layout.
    m_pSlotData = nullptr;
    _currentItemIndex = itemIndex;
    _dataStack->TopManage->ActiveCookBoostUI(false);
    switch (eType) {
        case BottomDescriptionType::None: return SetNone();
        case BottomDescriptionType::Normal:
        case BottomDescriptionType::CookIdle: return SetNormal(slotIndex, itemIndex);
        case BottomDescriptionType::Chest: return SetChest(slotIndex, itemIndex);
        case BottomDescriptionType::CookReady: return SetCook_Ready(slotIndex);
        case BottomDescriptionType::Cooking: return SetCook_Cooking(slotIndex);
        case BottomDescriptionType::CookComplete: return SetCook_Complete(slotIndex);
        // Nothing to draw: items in dust or a bubble arrive as Normal and are told apart in
        // SetNormal.
        case BottomDescriptionType::Dust:
        case BottomDescriptionType::Bubble: return;
    }
}

void BottomDescriptionManage::SetNone() {
    _uiStateGroup->ChangeState(Index_0);
    _bg->ChangeState(Index_0);
    // Or the boosts would stand in for the jewels in the world and in the shop.
    if (_dataStack && _dataStack->TopManage) _dataStack->TopManage->ActiveCookBoostUI(false);
}

void BottomDescriptionManage::SetCookUI(CookProgress progress, int slotIndex) {
    _uiStateGroup->ChangeState(Index_3);
    // A finished dish has a background of its own; the other cooking stages share one.
    _bg->ChangeState(progress == CookProgress::Complete ? Index_2 : Index_1);
    _cookInfo->SetCookInfoUI(progress, Player().Board->GetSlotData_byKey(slotIndex));
}

void BottomDescriptionManage::ShowItem(ItemRow item, const SlotDataItem& record) {
    // Buttons offered after this act on this identity. If the cell later holds another UID or
    // item, Confirm turns the press down.
    _shownItem = {record.UID, record.ItemIndex};
    _uiStateGroup->ChangeState(Index_1);
    _bg->ChangeState(Index_0);
    m_pItemInfo_ItemName->SetText(item->Name());
    m_pItemInfo_ItemDescription->SetText(item->Desc());
    m_pItem_Icon_Normal->Init(item, false);
    m_pItem_Icon_Normal->SetInfoButton(true, false);

    // Every offer is withdrawn first, so a caller shows only what applies and no button is left
    // over from the previous item.
    m_pItemInfo_Button->SetActive(false);
    Hide(*m_pItemInfo_TwoButtonTitle);
    for (const Ref<Button>& button : {m_pDiscardButton, m_pGoldButton, m_pJewelButton, m_pADButton, m_pTimerButton})
        Hide(*button);
}

// Goes through the cases in order: dust gets no buttons, a bubble gets its own offers, a rested
// item may be sold, and a resting one may have its wait skipped.
void BottomDescriptionManage::SetNormal(int slotIndex, int itemIndex) {
    const ItemRow item = Metadata::IngameItem.GetInfo(itemIndex);
    const Shared<SlotDataItem> record = Player().Board->GetSlotData_byKey(slotIndex);
    ShowItem(item, *record);
    const bool isResting = CoolDownEnd(*record) != -1;
    if (isResting) SetKey(*m_pItemInfo_ItemDescription, "board_bottom_desc_in_cooltime");

    if (record->IsDust) return m_pItem_Icon_Normal->SetNormalOverImage("board");
    if (record->IsInBubble()) return SetBubble(item, slotIndex);
    if (!isResting) return OfferSale(item, slotIndex);
    // Set before the offer, because RefreshCoolDownPrice reads it at once. A rested item leaves it
    // null, so Update has nothing to do.
    m_pSlotData = record;
    OfferCoolDownSkip(item, slotIndex);
}

// Gives the tick at which the current wait ends, or -1 for none. Extra charges come first: an item
// with one left counts as rested even if its timer is running. Otherwise the tapped recharge goes
// before the self recharge.
std::int64_t BottomDescriptionManage::CoolDownEnd(const SlotDataItem& record) {
    if (record.ExtraRechargeCount > 0) return -1;
    if (record.RechargeIndex != -1) return record.RechargeCooltimeTicks;
    return record.SelfRechargeIndex != -1 ? record.SelfRechargeCooltimeTicks : -1;
}

void BottomDescriptionManage::OfferAd(Action onTap) {
    Hide(*m_pADTitle);
    // The button stays hidden when no ad is ready, so callers cannot take it as visible after this
    // call.
    Show(*m_pADButton, ADManager::Instance()->IsAdReady());
    m_pADButton->onClick.Set(std::move(onTap));
}

// One title spans both buttons when the offer is shared; otherwise the jewel button has its own.
// Showing one always hides the other.
void BottomDescriptionManage::ShowButtonTitle(const char* key, bool isShared) {
    m_pItemInfo_Button->SetActive(true);
    ShowTitle(isShared ? *m_pItemInfo_TwoButtonTitle : *m_pJewelTitle, key);
    Hide(isShared ? *m_pJewelTitle : *m_pItemInfo_TwoButtonTitle);
}

void BottomDescriptionManage::OfferCoolDownSkip(ItemRow item, int slotIndex) {
    // Before this wave the player gets only an explanation, with no way to skip.
    if (!panels::HasReachedWave(GameDefine::open_questwave_ingameItemRecharge)) {
        return SetKey(*m_pItemInfo_ItemDescription, "board_bottom_tutorial_desc_in_cooltime");
    }
    ShowButtonTitle(kSkipTitle, item->cooltime_skip_ads);
    if (item->cooltime_skip_ads && panels::HasAdSkipsLeft())
        OfferAd([this, slotIndex] { OnButton_Skip_byAD(slotIndex); });
    Offer(*m_pJewelButton, [this, slotIndex] { OnButton_Skip_byPaid(slotIndex); });
    // Comes last, because it may hide the ad button that OfferAd has just shown.
    RefreshCoolDownPrice();
}

// Used both to offer the sale and to confirm it, so the button and the press follow the same
// rules. A negative price means the item cannot be sold, and 0 means it can only be thrown away.
bool BottomDescriptionManage::IsSellable(ItemRow item, const SlotDataItem& record) const {
    if (!panels::HasReachedWave(GameDefine::mainboard_init_generate_recharge_limit)) return false;
    // A box or a lock is kept in the record that a sale blanks: the cell would open at the next start, and the undo
    // could not put the item back.
    if (item->sell_gold_price < 0 || !record.IsUsable() || CoolDownEnd(record) != -1) return false;
    // A cooker with ingredients in it is refused, as they are stored under its UID.
    if (!Player().Cooker->GetCookerIngredientData_byKey(record.UID).empty()) return false;
    // An item priced 0 passes whatever its category. At a price of 5, an ordinary item passes too,
    // but a cooker or generator must also satisfy CanBeSold.
    return item->sell_gold_price == 0 || !Metadata::IngameItem.IsCookerOrGenerator(item->category) || CanBeSold(item);
}

// Protects the player's best cooker or generator of a category. If the best is 105, a 104 may go,
// but a 105 only while the board counts more than one. Nothing in the category may go until
// IsExistLevel4Over holds.
bool BottomDescriptionManage::CanBeSold(ItemRow item) const {
    if (!User().IsExistLevel4Over(item->category)) return false;
    const int best = User().GetHighestCategoryItem(item->category);
    return item->key != best || Player().Board->GetExistQuestItemCount(best) > 1;
}

void BottomDescriptionManage::OfferSale(ItemRow item, int slotIndex) {
    if (!IsSellable(item, *Player().Board->GetSlotData_byKey(slotIndex))) return;
    // Captures the item's key and not the record, so the press looks the cell up again.
    const Action dump = [this, slotIndex, itemIndex = item->key] { OnButton_Dump(slotIndex, itemIndex); };
    m_pItemInfo_Button->SetActive(true);
    // Throwing away and selling use different buttons but the same handler, which tells them apart
    // by price.
    if (item->sell_gold_price == 0) {
        SetKey(*m_pDiscardTitle, "board_bottom_desc_item_remove");
        return Offer(*m_pDiscardButton, dump);
    }
    SetKey(*m_pGoldTitle, "board_bottom_desc_item_sell");
    m_pGoldAmount->SetNumber(item->sell_gold_price);
    Offer(*m_pGoldButton, dump);
    // Reached only with the gold button on show, so the tutorial is not prompted by an item that
    // can only be thrown away.
    CheckAndCompleteTutorial_Sell();
}

void BottomDescriptionManage::CheckAndCompleteTutorial_Sell() {
    // If a tutorial is already on screen and the conditions for selling are met, the step is
    // reported as done; otherwise OpenIfDue decides whether to open the next one.
    const Ref<CommonUIHelper> popups = CommonUIHelper::Instance();
    if (!User().IsTutorialDone(TutorialType::Sell1) && User().IsInventoryTutorialAllDone() &&
        panels::HasReachedWave(GameDefine::open_questwave_sell) && popups->IsTutorialActive()) {
        return popups->OnCheckTutorialUserAction(TutorialType::Sell1);
    }
    panels::OpenIfDue(TutorialType::Sell1, TutorialType::Sell2);
}

// Asked when the price is drawn and again on the press, so the amount shown and the amount charged
// follow one rule.
bool BottomDescriptionManage::IsBubbleFree() {
    return User().IsTutorialDue(TutorialType::Bubble1, TutorialType::Bubble2);
}

bool BottomDescriptionManage::IsChestSkipFree() {
    return User().IsTutorialDue(TutorialType::Chest2, TutorialType::Chest3);
}

void BottomDescriptionManage::SetBubble(ItemRow item, int slotIndex) {
    // Reported before the prices are set, because IsBubbleFree below depends on the state of this
    // step.
    if (!User().IsTutorialDone(TutorialType::Bubble1))
        CommonUIHelper::Instance()->OnCheckTutorialUserAction(TutorialType::Bubble1);
    m_pItem_Icon_Normal->SetNormalOverImage("bubble");

    // A bubble_cost of -1 means that jewels are not accepted.
    const bool takesJewels = item->bubble_cost != -1;
    if (takesJewels) {
        panels::SetPrice(*m_pJewelAmount, item->bubble_cost, IsBubbleFree());
        Offer(*m_pJewelButton, [this, slotIndex] { PopBubbleByJewel(slotIndex); });
    }
    // The ad is withheld while the jewel pop is free, which leaves the tutorial a single button.
    // Otherwise it needs an item that allows ads and a count still below the limit.
    const bool takesAd = item->bubble_cost_ads &&
                         User().GetBubblePopCountWithAds() < GameDefine::pop_bubble_by_ads_count_limit &&
                         !(takesJewels && IsBubbleFree());
    if (takesAd) {
        OfferAd([this, slotIndex] { OnButton_RemoveBubble_byAD(slotIndex); });
        SetKey(*m_pADTitle, kPopTitle);
        // The ad button needs its own title only when there is no jewel button beside it.
        Show(*m_pADTitle, !takesJewels);
    }
    // Looks at the real state of the ad button, since OfferAd leaves it hidden when no ad is
    // ready; the title then belongs to the jewel button alone.
    if (takesJewels || takesAd) ShowButtonTitle(kPopTitle, takesJewels && m_pADButton->GetNode().ActiveSelf());
}

// Also called directly after a chest is started or finished, without going through Setup; the
// description type is then still Chest from the earlier Setup.
void BottomDescriptionManage::SetChest(int slotIndex, int itemIndex) {
    const ItemRow item = Metadata::IngameItem.GetInfo(itemIndex);
    m_pSlotData = Player().Board->GetSlotData_byKey(slotIndex);
    ShowItem(item, *m_pSlotData);
    // An opened chest shows its name and text without buttons. One with a time set gets the skip
    // offer, and one at -1 gets the open button with its duration.
    if (m_pSlotData->ChestOpened) return;
    if (m_pSlotData->ChestOpenTimeTicks != -1) return OfferChestSkip(item, slotIndex);

    SetKey(*m_pItemInfo_ItemDescription, "board_bottom_desc_in_unlocked");
    SetKey(*m_pTimerTitle, "board_bottom_desc_item_open");
    m_pTimerAmount->SetText(DurationText(item->openned_time()));
    m_pItemInfo_Button->SetActive(true);
    Offer(*m_pTimerButton, [this, slotIndex, itemIndex] { OnButton_OpenChest(slotIndex, itemIndex); });
}

void BottomDescriptionManage::OfferChestSkip(ItemRow item, int slotIndex) {
    const int itemIndex = item->key;
    const bool takesAd = item->CachedChestInfo()->skip_cost_ads;
    SetKey(*m_pItemInfo_ItemDescription, "board_bottom_desc_in_unlocking");
    ShowButtonTitle(kSkipTitle, takesAd);
    if (takesAd) OfferAd([this, slotIndex, itemIndex] { OnButton_SkipChestOpen_byAD(slotIndex, itemIndex); });
    Offer(*m_pJewelButton, [this, slotIndex, itemIndex] { SkipByJewel(slotIndex, itemIndex); });
    // Fills in the price now, so the button does not show an old amount until the next Update.
    RefreshChestPrice();
}

void BottomDescriptionManage::Update() {
    // Null for layouts without a running price, such as cooking or an item that is not resting.
    if (!m_pSlotData) return;
    if (_currentDescType == BottomDescriptionType::Normal) RefreshCoolDownPrice();
    if (_currentDescType == BottomDescriptionType::Chest) RefreshChestPrice();
}

void BottomDescriptionManage::RefreshCoolDownPrice() {
    const std::int64_t end = CoolDownEnd(*m_pSlotData);
    // A cool-down that ended while on show gives a price of 0 and loses its ad button.
    m_pJewelAmount->SetNumber(end == -1 ? 0 : panels::JewelsToSkip(end));
    // Short waits lose the ad button as well. It is only hidden here, never shown again, so it
    // returns with the next full redraw.
    if (end == -1 || panels::TimeLeft(end).TotalSeconds() <= panels::kShortestWaitForAd) Hide(*m_pADButton);
}

void BottomDescriptionManage::RefreshChestPrice() {
    // The record stays set after the chest is opened, so the state is checked before a price is
    // drawn from it.
    if (m_pSlotData->ChestOpenTimeTicks == -1 || m_pSlotData->ChestOpened) return;
    panels::SetPrice(*m_pJewelAmount, panels::JewelsToSkip(m_pSlotData->ChestOpenTimeTicks), IsChestSkipFree());
}

// This and the getters below measure the control when called, whether or not it is on show. A
// caller that wants to point at a button should ask after the layout has been set.
Vec3 BottomDescriptionManage::GetPos() const {
    return CenterOf(*_bg);
}

Vec2 BottomDescriptionManage::GetSize() const {
    return SizeOf(*_bg);
}

// Measures the icon that ShowItem fills, not the separate one used after a sale.
Vec3 BottomDescriptionManage::GetItemPos() const {
    return CenterOf(*m_pItem_Icon_Normal);
}

// Covers the gold button only; an item priced 0 is offered on the discard button instead.
Vec3 BottomDescriptionManage::GetItemSellButtonPos() const {
    return CenterOf(*m_pGoldButton);
}

Vec2 BottomDescriptionManage::GetItemSellButtonsize() const {
    return SizeOf(*m_pGoldButton);
}

Vec3 BottomDescriptionManage::GetItemUnDiscardButtonPos() const {
    return CenterOf(*m_pReturnButton);
}

Vec2 BottomDescriptionManage::GetItemUnDiscardButtonSize() const {
    return SizeOf(*m_pReturnButton);
}

// The jewel button also serves cool-down and chest skips, so this position fits those offers too.
Vec3 BottomDescriptionManage::GetBubbleTimeSkipPos() const {
    return CenterOf(*m_pJewelButton);
}

Vec2 BottomDescriptionManage::GetBubbleTimeSkipSize() const {
    return SizeOf(*m_pJewelButton);
}

Vec3 BottomDescriptionManage::GetChestOpenButtonPos() const {
    return CenterOf(*m_pTimerButton);
}

Vec2 BottomDescriptionManage::GetChestOpenButtonSize() const {
    return SizeOf(*m_pTimerButton);
}

// The cooking controls belong to _cookInfo, so these getters pass the question on. It must be set,
// because they do not test it as CanCook does.
Vec3 BottomDescriptionManage::GetCookStartButtonPos() const {
    return _cookInfo->GetCookStartButtonPos();
}

Vec2 BottomDescriptionManage::GetCookStartButtonSize() const {
    // Converted explicitly, as the cook panel's button sizes are not returned as Vec2; the gauge
    // size below needs no conversion.
    return Vec2(_cookInfo->GetCookStartButtonSize());
}

Vec3 BottomDescriptionManage::GetCookSkipButtonPos() const {
    return _cookInfo->GetCookSkipButtonPos();
}

Vec2 BottomDescriptionManage::GetCookSkipButtonSize() const {
    return Vec2(_cookInfo->GetCookSkipButtonSize());
}

Vec3 BottomDescriptionManage::GetCookBoostButtonPos() const {
    return _cookInfo->GetCookBoostButtonPos();
}

Vec3 BottomDescriptionManage::GetCookDoneButtonPos() const {
    return _cookInfo->GetCookDoneButtonPos();
}

Vec2 BottomDescriptionManage::GetCookDoneButtonSize() const {
    return Vec2(_cookInfo->GetCookDoneButtonSize());
}

Vec3 BottomDescriptionManage::GetCookGaugePos() const {
    return _cookInfo->GetGaugePos();
}

Vec2 BottomDescriptionManage::GetCookGaugeSize() const {
    return _cookInfo->GetGaugeSize();
}

}  // namespace game
