/*
 * Offers one group of the level pass for sale and starts its purchase. Init looks up the group's
 * row, binds it to the purchase button and fills in the level range and the store price. Price and
 * purchase find the product the same way, so what is shown is what is bought.
 */
#include "game/shop/level_pass/UI_UserLevelUpRewardUnlockPopup.h"

#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "game/core/utils/ValueUtil.h"
#include "game/data/Metadata.h"
#include "game/online/IAPManager.h"
#include "game/player/InfoManager.h"

namespace game {
namespace {

// The group's iap_id is text that holds an index into the ShopIAP table. That row must exist,
// since it is read without a check.
const std::string& ProductOf(const UserLevelPassGroupInfo::Info& group) {
    return Metadata::ShopIAP.GetInfo_byIndex(ValueUtil::ToInt(group.iap_id))->product_id;
}

}  // namespace

void UI_UserLevelUpRewardUnlockPopup::Init(int nGroupID) {
    m_pButton_Close->onClick.Set(this, &UI_UserLevelUpRewardUnlockPopup::OnButton_Close);
    // The id must belong to a row of the table, as the texts below read it directly.
    const auto group = Metadata::UserLevelPassGroup.GetInfo(nGroupID);
    m_pButton_Purchase->onClick.Set(this, [this, group] { OnButton_Purchase(group); });

    m_pText_Title->SetText(Localization::Format("popup_levelpasspurchase_title", group->start_level, group->end_level));
    m_pText_Desc->SetText(Localization::Get("popup_levelpasspurchase_desc"));
    m_pText_LevelText->SetText(
        Localization::Format("popup_levelpass_level_range", group->start_level, group->end_level));
    m_pText_DescSpecial->SetText(Localization::Get("popup_levelpass_paid_reward"));
    m_pText_Price->SetText(IAPManager::Instance()->GetPrice(ProductOf(*group)));
}

void UI_UserLevelUpRewardUnlockPopup::OnButton_Close() {
    GetNode().SetActive(false);
}

void UI_UserLevelUpRewardUnlockPopup::OnButton_Purchase(Ptr<const UserLevelPassGroupInfo::Info> pGroupInfo) {
    if (!pGroupInfo) return;
    // Ownership is checked again at the tap, because the group may have been bought since the
    // popup opened. The popup closes either way and does not wait for the outcome of the purchase.
    if (!InfoManager::Instance()->UserData->IsUserBuyLevelPassGroup_byGroupID(pGroupInfo->key))
        IAPManager::Instance()->Purchase(ProductOf(*pGroupInfo));
    OnButton_Close();
}

}  // namespace game
