/*
 * Spreads one group of the level pass over its cells and gauges. Init walks each row of cells
 * upward from the group's start level, fills every free cell and each premium cell that has a
 * level row, and hands the filled cells to the popup, which later sets their state and buttons.
 * Init must come first, because the level getters read the row it stores.
 */
#include "game/shop/level_pass/LevelUpRewardGroupItem.h"

#include "engine/ui/Ui.h"
#include "game/data/Metadata.h"
#include "game/shop/level_pass/LevelUpRewardItem.h"
#include "game/shop/level_pass/UI_UserLevelUpRewardGaugeManage.h"
#include "game/shop/level_pass/UI_UserLevelUpRewardPopup.h"

namespace game {

void LevelUpRewardGroupItem::Init(UI_UserLevelUpRewardPopup& popup, Ptr<const UserLevelPassGroupInfo::Info> group) {
    _rewardPopup = popup;
    _levelPassGroupInfo = group;
    GetNode().SetActive(true);
    m_pItemBox_Normal->GetComponent<Image>()->SetEnabled(false);
    SetSpecialTicketMark(true);

    const UserLevelInfo& levels = Metadata::UserLevel;
    for (int level = GetStartLevel(); const auto& cell : _freeItems) {
        cell->InitFree(popup, levels.GetFreeRewardsByLevel(level));
        _rewardPopup->AddItemObject(true, level++, *cell);
    }
    // The level advances even when it has no row, so later cells keep their own level. From start
    // level 11, a missing row 12 leaves the second cell unregistered and the third still gets 13.
    for (int level = GetStartLevel(); const auto& cell : _premiumItems) {
        if (const auto row = levels.GetInfo(level)) {
            cell->InitPremium(popup, row->levelpass_reward_jewel, row->levelpass_reward_energy,
                              levels.GetPremiumRewardsByLevel(level));
            _rewardPopup->AddItemObject(false, level, *cell);
        }
        ++level;
    }
    RefreshGauges();
}

void LevelUpRewardGroupItem::RefreshGauges() {
    for (int level = GetStartLevel(); const auto& gauge : _gauges) gauge->Init(level++);
}

void LevelUpRewardGroupItem::SetLastGaugeFalse() {
    if (!_gauges.empty()) _gauges.back()->SetLastGaugeFalse();
}

void LevelUpRewardGroupItem::SetSpecialTicketMark(bool isMarked) {
    m_pItemBox_Special->GetComponent<Image>()->SetEnabled(isMarked);
}

// Nothing in this class switches the controllers on again, so call it only after the layout has
// run.
void LevelUpRewardGroupItem::LayoutOpti() {
    for (const Ref<Node>& node : {Ref<Node>(GetNode()), m_pItemBox_Normal, m_pItemBox_Special}) {
        for (const auto& layout : node->GetComponents<LayoutController>()) layout->SetEnabled(false);
    }
}

}  // namespace game
