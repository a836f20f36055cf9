#pragma once

#include <vector>

#include "game/core/Prelude.h"
#include "game/data/progress/UserLevelPassGroupInfo.h"

namespace game {

class LevelUpRewardItem;
class UI_UserLevelUpRewardGaugeManage;
class UI_UserLevelUpRewardPopup;

/// The levels of the level pass whose premium rewards are sold together.
class LevelUpRewardGroupItem : public Component {
public:
    /// Fills the cells and registers them with the popup.
    void Init(UI_UserLevelUpRewardPopup& popup, Ptr<const UserLevelPassGroupInfo::Info> group);
    /// Brings the gauge up to the player's level.
    void RefreshGauges();
    void SetLastGaugeFalse();
    /// The frame that shows which group the ticket is for.
    void SetSpecialTicketMark(bool isMarked);
    /// Switches the automatic layout off, once everything has its place.
    void LayoutOpti();

    int GetStartLevel() const { return _levelPassGroupInfo->start_level; }
    int GetEndLevel() const { return _levelPassGroupInfo->end_level; }
    int GetGroupID() const { return _levelPassGroupInfo->key; }

    Ref<Node> m_pItemBox_Normal, m_pItemBox_Special;
    /// One of each per level, lowest first.
    std::vector<Ref<LevelUpRewardItem>> _freeItems, _premiumItems;
    std::vector<Ref<UI_UserLevelUpRewardGaugeManage>> _gauges;

private:
    Ptr<const UserLevelPassGroupInfo::Info> _levelPassGroupInfo;
    Ref<UI_UserLevelUpRewardPopup> _rewardPopup;
};

}  // namespace game
