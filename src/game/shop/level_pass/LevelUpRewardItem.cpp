/*
 * Shows the reward of one level in a row of slots and passes taps on to the popup. Filling the
 * slots and wiring the buttons are separate steps: the popup calls SetButton at each redraw, when
 * it knows the player's state. A claim hands over the slot nodes as well, so that the icons can
 * take off from them.
 */
#include "game/shop/level_pass/LevelUpRewardItem.h"

#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "game/core/assets/SpriteManager.h"
#include "game/data/Metadata.h"
#include "game/shop/level_pass/UI_UserLevelUpRewardPopup.h"
#include "game/ui/CommonUIHelper.h"

namespace game {
namespace {

void FillSlot(Node& slot, RewardType type, int item, int count) {
    const bool isItem = type == RewardType::Item;
    slot.SetActive(true);
    slot.GetComponent<Image>()->SetSprite(SpriteManager::Instance()->GetSprite(type, item));
    // Only items have a description to open, so jewel and energy slots take no taps and hide their
    // info button.
    slot.GetComponent<Button>()->SetEnabled(isItem);
    slot.Find("InfoButton")->SetActive(isItem);
    slot.Find("Count")->GetComponent<Text>()->SetText(fmt::format("X{}", count));
}

}  // namespace

void LevelUpRewardItem::Start() {
    m_pText_Claim->SetText(Localization::Get("popup_levelpass_button_claim"));
    m_pText_Unlock->SetText(Localization::Get("popup_levelpass_button_unlock"));
}

void LevelUpRewardItem::InitFree(UI_UserLevelUpRewardPopup& popup, const OrderedMap<int, int>& items) {
    sender = popup;
    ShowItems(0, items);
}

void LevelUpRewardItem::InitPremium(UI_UserLevelUpRewardPopup& popup, int nJewelCount, int nEnergyCount,
                                    const OrderedMap<int, int>& items) {
    sender = popup;
    // The popup's premium claim relies on this order: it starts the jewel flight from slot 0, the
    // energy flight from slot 1 and the item flight from slot 2.
    FillSlot(*m_pItem.at(0), RewardType::Jewel, 0, nJewelCount);
    FillSlot(*m_pItem.at(1), RewardType::Energy, 0, nEnergyCount);
    ShowItems(2, items);
}

void LevelUpRewardItem::ShowItems(size_t firstSlot, const OrderedMap<int, int>& items) {
    size_t slot = firstSlot;
    for (const auto& [item, count] : items) {
        // Items beyond the last slot are not drawn. With three slots and firstSlot 2, only the
        // first item of the map is shown.
        if (slot == m_pItem.size()) return;
        Node& node = *m_pItem[slot++];
        FillSlot(node, RewardType::Item, item, count);
        // The item index is captured by value because the handler outlives this loop and may
        // outlive the map.
        node.GetComponent<Button>()->onClick.Set(this, [this, item] { OnButton_ShowItemDescriptionPopup(item); });
    }
    for (; slot < m_pItem.size(); ++slot) m_pItem[slot]->SetActive(false);
}

// Just one button is wired per call and the level is bound into its handler, so this has to be
// called again whenever the cell's state changes.
void LevelUpRewardItem::SetButton(bool unlocked, bool isSpecial, int level) {
    if (!unlocked)
        m_pButton_Unlock->onClick.Set(this, [this, level] { OnButton_Unlock(level); });
    else if (isSpecial)
        m_pButton_Claim->onClick.Set(this, [this, level] { ClaimPremiumRewards(level); });
    else
        m_pButton_Claim->onClick.Set(this, [this, level] { ClaimFreeRewards(level); });
}

Vec3 LevelUpRewardItem::GetClaimButtonPosition() const {
    return m_pButton_Claim->GetNode().Position();
}

void LevelUpRewardItem::ClaimFreeRewards(int level) {
    sender->ClaimFreeRewards(level, m_pItem);
}

void LevelUpRewardItem::ClaimPremiumRewards(int level) {
    sender->ClaimPremiumRewards(level, m_pItem);
}

void LevelUpRewardItem::OnButton_Unlock(int nLevel) {
    UI_UserLevelUpRewardPopup::OfferGroup(Metadata::UserLevelPassGroup.GetGroupID_byLevel(nLevel));
}

void LevelUpRewardItem::OnButton_ShowItemDescriptionPopup(int nItemIndex) {
    CommonUIHelper::Instance()->OpenItemDescriptionPopup(nItemIndex);
}

}  // namespace game
