/*
 * Gathers short helpers that read the player's state and the tables, and pass requests on to the
 * shared managers and views. The time helpers build on TimeLeft, which reads the clock anew on
 * each call, so their results hold only for that moment. The tutorial helpers first ask whether a
 * step is due, which lets panels call them freely.
 */
#include "game/board_panels/PanelSupport.h"

#include <algorithm>

#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "game/board_panels/ItemIconManage.h"
#include "game/core/Helper.h"
#include "game/core/SoundManager.h"
#include "game/core/assets/SpriteManager.h"
#include "game/data/GameDefine.h"
#include "game/data/Metadata.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/gauges/ProgressBar.h"
#include "game/ui/kit/Style.h"

namespace game::panels {

bool HasReachedWave(int wave) {
    return Player().Quest->GetCurrentQuestWaveIndex() >= wave;
}

bool HasAdSkipsLeft() {
    // The limit itself is excluded: with a limit of 5, a count of 4 still allows an ad and 5 does
    // not.
    return User().GetCoolTimeSkipCount() < GameDefine::recharge_cooker_skip_with_ads_count_limit;
}

TimeSpan TimeLeft(std::int64_t endTicks) {
    // Negative once the moment has passed; callers have to allow for that.
    return DateTime(endTicks) - DateTime::Now();
}

float Progress(std::int64_t endTicks, double seconds) {
    // With 25 of 100 seconds left this gives 1 - 0.25 = 0.75. A wait of no length counts as
    // finished, which also avoids dividing by zero. The result is not capped: 10 seconds past the
    // end give 1.1.
    return seconds > 0 ? static_cast<float>(1 - TimeLeft(endTicks).TotalSeconds() / seconds) : 1;
}

int JewelsToSkip(std::int64_t endTicks) {
    // Keeps the price from going below zero once the wait is over.
    return std::max(0, Helper::GetTimeSkipCostJewel(static_cast<float>(TimeLeft(endTicks).TotalSeconds())));
}

bool TrySpendJewels(int price) {
    // Checked before anything is taken, so on false the balance is unchanged and the caller must
    // not hand out what was to be paid for.
    if (!User().PossibleUseJewel(price)) {
        Toast("toast_message_not_enough_jewel");
        return false;
    }
    User().SubJewel(price);
    return true;
}

void RunCookGauge(ProgressBar& bar, const CookerItem& cook) {
    const double secondsLeft = TimeLeft(cook.CookerCompleteTimeTick).TotalSeconds();
    // A cook that is already done leaves the gauge as it was.
    if (secondsLeft <= 0) return;
    bar.SetImageComplete(false);
    // Starts at the part already passed and runs for the rest: a 60-second cook with 15 seconds
    // left starts at 0.75 and fills up in 15.
    bar.SetFillImageTimer(Progress(cook.CookerCompleteTimeTick, static_cast<double>(cook.CookerTimeAmount)),
                          static_cast<float>(secondsLeft));
}

void ReportIfDue(TutorialType previous, TutorialType step) {
    if (User().IsTutorialDue(previous, step)) CommonUIHelper::Instance()->OnCheckTutorialUserAction(step);
}

bool OpenIfDue(TutorialType previous, TutorialType step) {
    if (!User().IsTutorialDue(previous, step)) return false;
    // Only reached when the step is due, so a caller can try several steps in turn and stop at the
    // first true.
    CommonUIHelper::Instance()->OnCreateTutorialPopup(step);
    return true;
}

void Toast(const std::string& key) {
    CommonUIHelper::Instance()->OnCreateToastMessage(key);
}

void PlaySound(const std::string& clip) {
    SoundManager::Instance()->PlayOneShot(clip);
}

void RefreshOrders() {
    Player().Views().Panels->UpdateQuestList();
}

void RedrawItemView(int slotIndex) {
    Player().Views().Board->RedrawItem(slotIndex);
}

void Show(const Component& element, bool isShown) {
    element.GetNode().SetActive(isShown);
}

void SetKey(Text& label, const std::string& key) {
    label.SetText(Localization::Get(key));
}

void SetPrice(Text& label, int price, bool isFree) {
    // When free, the price is ignored, whatever its value.
    label.SetText(isFree ? Localization::Get("cost_free") : std::to_string(price));
}

void TintPrice(Text& label, int jewels, Color affordable) {
    const bool canPay = User().PossibleUseJewel(jewels);
    label.SetColor(canPay ? affordable : Color::Hex(0xFF0000));
    label.SetOutlineColor(canPay ? kit::kCocoa : kit::kCream);
}

Sprite ItemSprite(int itemIndex) {
    return SpriteManager::Instance()->GetSprite(RewardType::Item, itemIndex);
}

std::vector<int> DishesOf(int cookerIndex) {
    std::vector<int> dishes;
    for (const auto& recipe : Metadata::IngameCooker.GetInfo(cookerIndex)) dishes.push_back(recipe.result_item_idx);
    return dishes;
}

void ShowListedItem(ItemIconManage& cell, int itemIndex) {
    Show(cell);
    cell.Init(Metadata::IngameItem.GetInfo(itemIndex), true);
    cell.SetInfoButton(false, true);
}

void ShowScrollFades(const ScrollRect& list, Node& top, Node& bottom, float margin) {
    const float position = list.VerticalNormalizedPosition();
    // With a margin of 0.005, position 1 shows only the bottom fade, 0.5 shows both and 0 only the
    // top one.
    top.SetActive(position <= 1 - margin);
    bottom.SetActive(position >= margin);
}

Vec3 CenterOf(const Node& element) {
    return {Helper::GetWorldRect(element).Center(), 0};
}

Vec2 SizeOf(const Node& element) {
    return Helper::GetWorldRect(element).Size();
}

}  // namespace game::panels
