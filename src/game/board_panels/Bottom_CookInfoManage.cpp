/*
 * Draws the view of a cooking tool that SetCookInfoUI is asked for and wires its buttons to
 * actions on the tool's CookerItem. Each button handler starts with Confirm, which reads the cell
 * and the cooking record again and stops the action when they no longer match what was drawn.
 * Skips then go through Finish or Shorten and on to AfterSkip, which stores the record before the
 * cell is described again. _shownToolUid and _adToolUid tie a press or an ad to one tool, while
 * _cookerData feeds the countdown that Update repeats. Init has to run first, since the views and
 * handlers use _dataStack unchecked.
 */
#include "game/board_panels/Bottom_CookInfoManage.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "game/board/BoardManage.h"
#include "game/board_panels/BottomDescriptionManage.h"
#include "game/board_panels/ItemIconManage.h"
#include "game/board_panels/PanelSupport.h"
#include "game/core/Helper.h"
#include "game/core/Lookup.h"
#include "game/data/Metadata.h"
#include "game/online/ADManager.h"
#include "game/orders/tutorial/TutorialItems.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/gauges/ProgressBar.h"
#include "game/ui/hud/UI_TopManage.h"
#include "game/ui/states/UI_State_Group.h"

namespace game {
namespace {

using panels::CenterOf, panels::Player, panels::Show, panels::SizeOf, panels::User;

// Applies only when the boosts held fall short of the full price: 12 boosts then take 60 seconds
// off.
constexpr int kSecondsPerBoost = 5;
// An ad finishes a cook with ten minutes or less to go, and takes ten minutes off a longer one.
constexpr double kSecondsPerAd = 600;

/// The tutorial pays for the first cook.
bool IsFinishFree() {
    return User().IsTutorialDue(TutorialType::Cooker7, TutorialType::Cooker8);
}

// Zero or less once the end time is reached, which Shorten takes as finished.
double SecondsLeft(const CookerItem& cook) {
    return panels::TimeLeft(cook.CookerCompleteTimeTick).TotalSeconds();
}

// The floor of zero keeps the price a valid upper bound for the clamp in OnSkipWithCookBoost.
int BoostsToSkip(const CookerItem& cook) {
    return std::max(0, Helper::GetCookBoostCost(static_cast<float>(SecondsLeft(cook))));
}

// The done flag is tested first, so a finished cook counts as Complete whatever IsCooking()
// answers.
CookProgress ProgressOf(const CookerItem& cook) {
    if (cook.IsCookingDone) return CookProgress::Complete;
    return cook.IsCooking() ? CookProgress::Cooking : CookProgress::Ready;
}

// Changes only the record in hand. The skips pass it to AfterSkip, which hands it to the player's
// cooking data.
void Finish(CookerItem& cook) {
    cook.CookerCompleteTimeTick = -1;
    cook.IsCookingDone = true;
}

// Moves the end time forward instead of counting down. With 900 seconds left, an ad leaves 300 and
// the cook goes on; with 400 left the result is -200, so the cook is finished here.
void Shorten(CookerItem& cook, double seconds) {
    cook.CookerCompleteTimeTick = DateTime(cook.CookerCompleteTimeTick).AddSeconds(-seconds).Ticks();
    if (SecondsLeft(cook) <= 0) Finish(cook);
}

// One cancelable recipe for the dish is enough, even if the same tool has others that make it. No
// matching recipe means no cancel button.
bool IsCancelable(int cookerIndex, int dish) {
    return std::ranges::any_of(Metadata::IngameCooker.GetInfo(cookerIndex), [&](const auto& recipe) {
        return recipe.result_item_idx == dish && recipe.is_cancelable;
    });
}

void ShowIcon(ItemIconManage& icon, int itemIndex) {
    icon.Init(Metadata::IngameItem.GetInfo(itemIndex), false);
    icon.SetInfoButton(true, false);
}

std::string NameOf(int itemIndex) {
    return Metadata::IngameItem.GetInfo(itemIndex)->Name();
}

}  // namespace

void Bottom_CookInfoManage::Init() {
    _dataStack = DataStack_InGame::Current();
    _progressBar->Init();
}

void Bottom_CookInfoManage::SetCookInfoUI(CookProgress eCookProgress, Shared<SlotDataItem> pSlotData) {
    using enum CookProgress;
    // Cleared before anything can return, so that only a Ready view with a dish turns it on again.
    _canCook = false;
    // A range check, which relies on the three states lying next to each other in the enum. A
    // value outside them leaves the panels and the shown tool as they were.
    if (eCookProgress < Ready || eCookProgress > Complete) return;
    // The handlers compare against this later, so a press counts for the tool that was drawn and
    // not for another that has since taken its cell.
    _shownToolUid = pSlotData->UID;
    IsCooking = eCookProgress == Cooking;
    _ingredientsPanel->SetActive(eCookProgress == Ready);
    _cookingPanel->SetActive(eCookProgress == Cooking);
    _completePanel->SetActive(eCookProgress == Complete);
    if (eCookProgress == Ready) return SetCookReadyUI(std::move(pSlotData));
    IsCooking ? SetCookingUI(*pSlotData) : SetCookComplete(*pSlotData);
}

void Bottom_CookInfoManage::SetCookReadyUI(Shared<SlotDataItem> tool) {
    // An item without a cooker index is no tool, so the whole bottom panel is emptied instead.
    if (tool->CookerIndex == -1) return _dataStack->BottomDescriptionManage->SetNone();
    _cookerName->SetText(NameOf(tool->ItemIndex));
    ShowIcon(*_cookerItemIcon, tool->ItemIndex);
    ShowIngredients(tool);

    // The ingredients inside are looked up by the tool's UID and matched against its recipes; -1
    // means that they make no dish.
    const int dish = Metadata::IngameCooker.GetCookResult_byIngredient(
        tool->ItemIndex, Player().Cooker->GetCookerIngredientData_byKey(tool->UID));
    _canCook = dish != -1;
    _startGroup->ChangeState(_canCook ? eStateList::Normal : eStateList::Disable);
    // Done before the return below, so that a handler left from an earlier drawing cannot start a
    // cook when the ingredients make nothing.
    _startCookButton->onClick.RemoveAll();
    if (!_canCook) return;
    _cookItemImage->SetSprite(panels::ItemSprite(dish));
    _startCookButton->onClick.Add([this, slotIndex = tool->SlotIndex] { OnButton_CookStart(slotIndex); });

    // Only the tutorial's first dish can open these steps; any other dish leaves the tutorial
    // where it is.
    if (dish != TutorialItems::kFirstDish) return;
    panels::OpenIfDue(TutorialType::Cooker5, TutorialType::Cooker6);
    panels::OpenIfDue(TutorialType::Cooker6, TutorialType::Cooker7);
}

// Walks the buttons, not the ingredients, so that unused buttons get hidden too. With four buttons
// and two ingredients, buttons 0 and 1 are filled and 2 and 3 disappear. Each ingredient shown
// also needs an image at the same index, because at() throws beyond the end.
void Bottom_CookInfoManage::ShowIngredients(Shared<SlotDataItem> tool) {
    const std::vector<Shared<SlotDataItem>>& inside = Player().Cooker->GetCookerItemByUID(tool->UID)->IngredientData;
    for (size_t i = 0; i < _ingredientButtons.size(); ++i) {
        Button& button = *_ingredientButtons.at(i);
        Show(button, i < inside.size());
        if (i >= inside.size()) continue;
        _ingredientImgs.at(i)->SetSprite(panels::ItemSprite(inside.at(i)->ItemIndex));
        // The handler holds the ingredient's record itself and not its index, which could point at
        // another ingredient once one has been taken out.
        button.onClick.Set([this, tool, ingredient = inside.at(i)] { OnButton_PopIngredient(tool, ingredient); });
    }
}

void Bottom_CookInfoManage::SetCookingUI(const SlotDataItem& tool) {
    const IngameItemInfo& items = Metadata::IngameItem;
    // Set before the rest because OfferSkips and RefreshCountdown read it from the field.
    _cookerData = Player().Cooker->GetCookerItemByUID(tool.UID);
    // Only the name label changes in this case. When the record itself is missing, the empty
    // _cookerData also keeps Update and OnApplicationFocus from touching it.
    if (!items.IsValidIndex(tool.ItemIndex) || !_cookerData || !items.IsValidIndex(_cookerData->ResultItemIndex)) {
        _cookerNameInCooking->SetText("error");
        return;
    }
    _cookerNameInCooking->SetText(NameOf(tool.ItemIndex));
    ShowIcon(*_cookerItemIconInCooking, _cookerData->ResultItemIndex);
    Show(*_cancelButton, IsCancelable(tool.CookerIndex, _cookerData->ResultItemIndex));
    _cancelButton->onClick.Set([this, slotIndex = tool.SlotIndex] { OnButton_CookingCancel(slotIndex); });
    panels::RunCookGauge(*_progressBar, *_cookerData);
    OfferSkips(tool.SlotIndex);
    // Fills the time and price labels at once instead of leaving the old text until the next
    // Update.
    RefreshCountdown();
    _dataStack->TopManage->ActiveCookBoostUI(true);
}

// A single boost is enough to put the boost button in place of the jewel button. Which buttons
// show is decided only when the view is drawn; the countdown changes their prices but not their
// visibility.
void Bottom_CookInfoManage::OfferSkips(int slotIndex) {
    const bool hasBoosts = User().CookBoost() > 0;
    Show(*_jewelButton, !hasBoosts);
    Show(*_skipTicketButton, hasBoosts);
    Show(*_adButton, SecondsLeft(*_cookerData) >= panels::kShortestWaitForAd && panels::HasAdSkipsLeft());
    _jewelButton->onClick.Set([this, slotIndex] { OnSkipWithJewel(slotIndex); });
    _skipTicketButton->onClick.Set([this, slotIndex] { OnSkipWithCookBoost(slotIndex); });
    _adButton->onClick.Set([this, slotIndex] { OnClickAdButton(slotIndex); });
}

void Bottom_CookInfoManage::SetCookComplete(const SlotDataItem& tool) {
    // Tied to the view and not to a skip, so it counts however the cook came to its end.
    panels::ReportIfDue(TutorialType::Cooker7, TutorialType::Cooker8);
    const int dish = Player().Cooker->GetCookResultItemIndex(tool.UID);
    _cookerNameInComplete->SetText(NameOf(tool.ItemIndex));
    ShowIcon(*_cookerItemIconInComplete, dish);
    _description->SetText(Localization::Format("board_bottom_desc_cooking_complete", NameOf(dish)));
    _completeCookButton->onClick.Set([this, slotIndex = tool.SlotIndex] { OnButton_CookingDone(slotIndex); });
}

// Refreshes labels only. When the cook stops running the labels stay as they are, and the switch
// to another view has to come through SetCookInfoUI.
void Bottom_CookInfoManage::Update() {
    if (IsCooking && _cookerData && _cookerData->IsCooking()) RefreshCountdown();
}

// Clamps the time at zero and leaves the hours out when there are none: 3725 seconds read "01 : 02
// : 05", and 125 seconds "02 : 05". The prices are worked out again on each call, so they follow
// the time left.
void Bottom_CookInfoManage::RefreshCountdown() {
    const TimeSpan left = std::max(TimeSpan(), panels::TimeLeft(_cookerData->CookerCompleteTimeTick));
    const std::string hours = left.Hours() != 0 ? fmt::format("{:02} : ", left.Hours()) : "";
    _cookingRemainTime->SetText(fmt::format("{}{:02} : {:02}", hours, left.Minutes(), left.Seconds()));
    panels::SetPrice(*_jewelCostText, panels::JewelsToSkip(_cookerData->CookerCompleteTimeTick), IsFinishFree());
    panels::SetPrice(*_cookBoostCostText, BoostsToSkip(*_cookerData), IsFinishFree());
}

// The cook's clock runs on while the app is in the background, so the gauge is started again from
// the record on return. A hidden panel is left alone.
void Bottom_CookInfoManage::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && _cookerData && GetNode().ActiveInHierarchy()) panels::RunCookGauge(*_progressBar, *_cookerData);
}

// The UID is compared as well as the cell, because another item may have moved in. The state
// matters too: if the cook was marked done after a skip was offered, ProgressOf gives Complete
// instead of Cooking, so the caller gets nothing back and charges nothing.
Shared<CookerItem> Bottom_CookInfoManage::Confirm(int slotIndex, const std::string& toolUid, CookProgress progress) {
    const Shared<SlotDataItem> tool = Player().Board->GetSlotData_byKey(slotIndex);
    Shared<CookerItem> cook = Player().Cooker->GetCookerItemByUID(toolUid);
    if (tool && tool->UID == toolUid && cook && ProgressOf(*cook) == progress) return cook;
    _dataStack->BottomDescriptionManage->Redraw(slotIndex);
    return nullptr;
}

// Call it after the record has changed, since the panel, the item on the board and the orders are
// all drawn from the current state.
void Bottom_CookInfoManage::Redescribe(int slotIndex) {
    _dataStack->BottomDescriptionManage->SetDescription(slotIndex);
    panels::RedrawItemView(slotIndex);
    panels::RefreshOrders();
}

void Bottom_CookInfoManage::OnButton_PopIngredient(Shared<SlotDataItem> pData, Shared<SlotDataItem> pIngredientData) {
    const Shared<CookerItem> cook = Confirm(pData->SlotIndex, pData->UID, CookProgress::Ready);
    // An ingredient that is no longer inside, as on a second tap of the same button, is not pulled
    // out again.
    if (!cook || !ListContains(cook->IngredientData, pIngredientData)) return;
    BoardManage& board = *_dataStack->BoardManage;
    // The ingredient needs a cell to go to, so a full board leaves it in the tool and only shows a
    // message.
    if (!board.FindAnyEmptyItemSlot()) return panels::Toast("toast_message_full_board");
    board.PullOut_CookerIngredient(pData, pIngredientData);
    panels::RedrawItemView(pData->SlotIndex);
    panels::RefreshOrders();
}

// Confirm proves only that the tool is neither cooking nor done. That its ingredients make a dish
// rests on SetCookReadyUI, which wires the button in no other case.
void Bottom_CookInfoManage::OnButton_CookStart(int nSlotIndex) {
    const Shared<CookerItem> cook = Confirm(nSlotIndex, _shownToolUid, CookProgress::Ready);
    if (!cook) return;
    panels::ReportIfDue(TutorialType::Cooker6, TutorialType::Cooker7);
    Player().Cooker->StartCook_byKey(cook->UID);
    Redescribe(nSlotIndex);
    panels::PlaySound("cooking_start");
}

void Bottom_CookInfoManage::OnButton_CookingCancel(int nSlotIndex) {
    const Shared<CookerItem> cook = Confirm(nSlotIndex, _shownToolUid, CookProgress::Cooking);
    if (!cook) return;
    Player().Cooker->StopCook_byKey(cook->UID);
    Redescribe(nSlotIndex);
}

void Bottom_CookInfoManage::OnSkipWithJewel(int nSlotIndex) {
    const Shared<CookerItem> cook = Confirm(nSlotIndex, _shownToolUid, CookProgress::Cooking);
    if (!cook) return;
    // The free case is tested first so that no jewels are taken. Otherwise the price is that of
    // this moment, and a failed payment leaves the cook untouched.
    if (!IsFinishFree() && !panels::TrySpendJewels(panels::JewelsToSkip(cook->CookerCompleteTimeTick))) return;
    Finish(*cook);
    AfterSkip(nSlotIndex, cook);
}

// With a price of 20 and 30 boosts held, 20 are spent and the cook finishes; with 12 held, all 12
// go and 60 seconds come off. When the tutorial pays, price and spending are both 0, which counts
// as paid in full. The clamp works in 64 bits and its result never exceeds the price, so narrowing
// it to int loses nothing.
void Bottom_CookInfoManage::OnSkipWithCookBoost(int slotIndex) {
    const Shared<CookerItem> cook = Confirm(slotIndex, _shownToolUid, CookProgress::Cooking);
    if (!cook) return;
    const int price = IsFinishFree() ? 0 : BoostsToSkip(*cook);
    const int spent = static_cast<int>(std::clamp<std::int64_t>(User().CookBoost(), 0, price));
    if (spent > 0) User().SubCookBoost(spent, "COOKER_SKIP");
    spent == price ? Finish(*cook) : Shorten(*cook, static_cast<double>(spent) * kSecondsPerBoost);
    AfterSkip(slotIndex, cook);
}

void Bottom_CookInfoManage::OnClickAdButton(int slotIndex) {
    if (!Confirm(slotIndex, _shownToolUid, CookProgress::Cooking) || ADManager::Instance()->IsAdPlaying()) return;
    // Kept apart from _shownToolUid, which changes if another tool is drawn before the reward
    // arrives.
    _adToolUid = _shownToolUid;
    _adButton->SetInteractable(false);
    // Both callbacks test this reference, since the panel may be gone by the time they run.
    const Ref<Bottom_CookInfoManage> self(this);
    ADManager::Instance()->ShowAD(
        [self, slotIndex] {
            if (self) self->OnAdRewarded(slotIndex);
        },
        [self] {
            if (self) self->_adButton->SetInteractable(true);
        });
}

void Bottom_CookInfoManage::OnAdRewarded(int slotIndex) {
    // Comes before the check, so that the button works again even when the tool has gone or its
    // cook has ended.
    _adButton->SetInteractable(true);
    const Shared<CookerItem> cook = Confirm(slotIndex, _adToolUid, CookProgress::Cooking);
    if (!cook) return;
    Shorten(*cook, kSecondsPerAd);
    // Counted only after Confirm, so an ad that shortened nothing does not use up a skip.
    User().AddCoolTimeSkipCount();
    AfterSkip(slotIndex, cook);
}

// Serves finished and merely shortened cooks alike. The record is stored before Redescribe, so
// that the new drawing starts from the new end time.
void Bottom_CookInfoManage::AfterSkip(int slotIndex, Shared<CookerItem> cook) {
    Player().Cooker->ChangeCookData(cook->UID, cook);
    Redescribe(slotIndex);
    _dataStack->BoardManage->SetAllSlotColor();
    panels::PlaySound("time_skip");
}

void Bottom_CookInfoManage::OnButton_CookingDone(int nSlotIndex) {
    if (!Confirm(nSlotIndex, _shownToolUid, CookProgress::Complete)) return;
    BoardManage& board = *_dataStack->BoardManage;
    // The same road as a tap on the tool, which also saves, counts the mission and tells the tutorial.
    board.OnClick_Cooker(board.GetSlotObject_bySlotIndex(nSlotIndex));
    // Run after the click, so that colours, orders and hints are worked out from the board it
    // leaves behind.
    board.SetAllSlotColor();
    panels::RefreshOrders();
    board.RefreshIngameHint();
}

Vec3 Bottom_CookInfoManage::GetCookStartButtonPos() const {
    return CenterOf(*_startCookButton);
}

// Answers for the jewel button even while the boost button has taken its place;
// GetCookBoostButtonPos answers for the other.
Vec3 Bottom_CookInfoManage::GetCookSkipButtonPos() const {
    return CenterOf(*_jewelButton);
}

Vec3 Bottom_CookInfoManage::GetCookBoostButtonPos() const {
    return CenterOf(*_skipTicketButton);
}

Vec3 Bottom_CookInfoManage::GetCookDoneButtonPos() const {
    return CenterOf(*_completeCookButton);
}

Vec3 Bottom_CookInfoManage::GetGaugePos() const {
    return CenterOf(*_progressBar);
}

// Holds width and height in x and y; z is always zero, as in the other two button sizes.
Vec3 Bottom_CookInfoManage::GetCookStartButtonSize() const {
    return {SizeOf(*_startCookButton), 0};
}

Vec3 Bottom_CookInfoManage::GetCookSkipButtonSize() const {
    return {SizeOf(*_jewelButton), 0};
}

Vec3 Bottom_CookInfoManage::GetCookDoneButtonSize() const {
    return {SizeOf(*_completeCookButton), 0};
}

Vec2 Bottom_CookInfoManage::GetGaugeSize() const {
    return SizeOf(*_progressBar);
}

}  // namespace game
