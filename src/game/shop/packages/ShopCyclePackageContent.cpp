/*
 * Fills the card of one repeating package and keeps its countdown running. The period selects both
 * the store product and the timer; the product's record then gives the title, the rewards for the
 * slots and the purchase limit. The limit less the purchases already made decides whether the
 * button buys or only reports that the package is sold out. A refresh is simply another Init.
 */
#include "game/shop/packages/ShopCyclePackageContent.h"

#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "game/core/TimerManager.h"
#include "game/core/TimerType.h"
#include "game/core/assets/SpriteManager.h"
#include "game/data/ItemStack.h"
#include "game/data/Metadata.h"
#include "game/data/shop/ShopIAPInfo.h"
#include "game/online/IAPManager.h"
#include "game/player/InfoManager.h"
#include "game/player/enums/CyclePackageType.h"
#include "game/shop/Countdown.h"
#include "game/shop/packages/PackageRewardItem.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/states/UI_State_Group.h"
#include "game/ui/states/UI_State_Sprite.h"

namespace game {
namespace {

struct Cycle {
    const char* productId;
    TimerType timer;
};

// Ties each period to its product and its timer in one place, so the card cannot sell one period
// and count down another. The default branch serves Monthly and would take any other value too.
Cycle CycleOf(CyclePackageType type) {
    switch (type) {
        case CyclePackageType::Daily: return {"qb2_daily_package", TimerType::Shop_Cycle_Daily};
        case CyclePackageType::Weekly: return {"qb2_weekly_package", TimerType::Shop_Cycle_Weekly};
        default: return {"qb2_monthly_package", TimerType::Shop_Cycle_Monthly};
    }
}

}  // namespace

Ptr<const ShopIAPInfo::Info> ShopCyclePackageContent::ProductOf(CyclePackageType eType) {
    return Metadata::ShopIAP.GetInfo_byProductID(CycleOf(eType).productId);
}

std::vector<ShopCyclePackageContent::Reward> ShopCyclePackageContent::RewardsOf(CyclePackageType eType) {
    const auto product = ProductOf(eType);
    // The order here is the order of the slots: jewels, then energy on the daily card, then the
    // items. Two fixed items thus fill slots 0 to 3 on the daily card and 0 to 2 on the others. An
    // amount of 0 still takes its slot, unlike on a PackageItem card.
    std::vector<Reward> rewards{{.type = RewardType::Jewel, .amount = product->reward_jewel}};
    if (eType == CyclePackageType::Daily)
        rewards.push_back({.type = RewardType::Energy, .amount = product->reward_energy});
    for (const std::string& text : product->reward_item_fixed) {
        const ItemStack stack = ItemStack::Parse(text);
        rewards.push_back({RewardType::Item, stack.item, stack.count});
    }
    return rewards;
}

void ShopCyclePackageContent::Init(CyclePackageType eType) {
    const auto product = ProductOf(eType);
    m_eCurrentType = eType;
    m_strCyclePackageProductID = product->product_id;
    m_pText_Title->SetText(Localization::Get(product->product_name));
    size_t slot = 0;
    // The rewards must not outnumber the slots, because FillSlot reaches them through at(), which
    // throws std::out_of_range past the end.
    for (const Reward& reward : RewardsOf(eType)) FillSlot(slot++, reward);
    // Until this is set, Update does nothing; it would otherwise count down for the default period
    // before the card has one.
    m_IsTimerOn = true;
    m_pText_All->SetText(Localization::Get("shop_banner_remain_count"));
    // With a limit of 3 and 1 purchase, 2 are left. ShowStock reads m_strCyclePackageProductID, so
    // this has to come after the id is stored.
    ShowStock(product->limit_count - InfoManager::Instance()->Shop->GetCyclePackageBuyCount_CycleType(eType));
}

void ShopCyclePackageContent::FillSlot(size_t slot, const Reward& reward) {
    const bool isItem = reward.type == RewardType::Item;
    m_pItemImageList.at(slot)->SetSprite(SpriteManager::Instance()->GetSprite(reward.type, reward.itemIndex));
    m_pItemTextList.at(slot)->SetText(PackageRewardItem::GetAmountFormattedText(reward.type, reward.amount));
    m_pItemInfoImageList.at(slot)->GetNode().SetActive(isItem);
    Button& button = *m_pButton_ItemList.at(slot);
    button.SetInteractable(isItem);
    // The index is copied into the handler because the reward belongs to a temporary list that
    // ends with the loop in Init.
    button.onClick.Set(this, [this, item = reward.itemIndex] { OnButton_ShowItemInfo(item); });
}

void ShopCyclePackageContent::ShowStock(int remaining) {
    const eStateList look = remaining > 0 ? eStateList::Normal : eStateList::Disable;
    m_pUI_PurchaseSprite->ChangeState(look);
    m_pUI_Amount->ChangeState(look);
    // More purchases than the limit allows would give a negative number, so a limit of 1 with 2
    // purchases shows 0 and not -1.
    m_pText_Quantity->SetNumber(std::max(remaining, 0));
    if (remaining > 0) {
        m_pText_GreenButton->SetText(IAPManager::Instance()->GetPrice(m_strCyclePackageProductID));
        m_pButton_GreenButton->onClick.Set(this, [this, id = m_strCyclePackageProductID] { OnButton_Purchase(id); });
    } else {
        m_pText_GreenButton->SetText(Localization::Get("sold_out"));
        // The button stays bound when nothing is left, so that a tap explains itself with a
        // message instead of starting a purchase.
        m_pButton_GreenButton->onClick.Set(this, &ShopCyclePackageContent::OnButton_ShowSoldOutToast);
    }
}

void ShopCyclePackageContent::OnButton_Purchase(const std::string& strProductID) {
    IAPManager::Instance()->Purchase(strProductID);
}

void ShopCyclePackageContent::OnButton_ShowSoldOutToast() {
    CommonUIHelper::Instance()->OnCreateToastMessage("toast_message_no_more_purchase");
}

void ShopCyclePackageContent::OnButton_ShowItemInfo(int nItemIndex) {
    CommonUIHelper::Instance()->OpenItemDescriptionPopup(nItemIndex);
}

void ShopCyclePackageContent::Update() {
    if (!m_IsTimerOn) return;
    // Only the text follows the clock. The stock and the button change through Init alone.
    m_pText_Timer->SetText(
        LongCountdownText(TimerManager::Instance()->GetRemainTime_byTimerType(CycleOf(m_eCurrentType).timer)));
}

}  // namespace game
