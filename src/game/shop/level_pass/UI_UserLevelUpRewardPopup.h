#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

namespace engine {
class Animator;
}

namespace game {

class DataStack_InGame;
class LevelUpRewardGroupItem;
class LevelUpRewardItem;
class ProgressBar;
class RewardAnimation;
class UI_State_Group;

/// The level pass: a list of all levels, each with a free reward and a premium one, which are claimed in order. The
/// ticket above the list follows the group that is in view, and the button below it sells that group.
///
/// A claim is paid and saved at the tap. Until its icons have landed no other claim is taken and the popup stays open.
class UI_UserLevelUpRewardPopup : public Component {
public:
    using StartPoints = std::vector<Ref<Node>>;

    /// Once per scene; the popup lays itself out for a few frames and then hides.
    void Init();
    /// Redraws. With `IsFocusChange` it also scrolls to the next claim.
    void Init(bool IsFocusChange);
    void AddItemObject(bool IsFree, int nLevel, LevelUpRewardItem& pItem);

    void ClaimFreeRewards(int level, const StartPoints& startPos);
    void ClaimPremiumRewards(int level, const StartPoints& startPos);
    /// Opens the unlock popup, or says that the shop has not opened yet. Does nothing for a group that is bought.
    static void OfferGroup(int groupId);

    void OnButton_Close();
    void OnButton_Unlock() { OfferGroup(m_nCurrentGroupID); }
    void OnScrollValueChanged(Vec2 scrollValue);

    /// At the first few levels, a hand points at the free reward that is due.
    static bool IsHighlightDue();
    void ShowRewardHighlight();
    Vec3 GetLevelClaimButtonPos(int level) const;
    Vec3 GetCloseButtonPos() const;

    /// Whether claims and the close button work.
    void SetButtonActive(bool isActive);
    void SetUITopShow(bool isShown);
    void SetUIBottomShow(bool isShown);
    /// The next opening celebrates.
    void ActiveLevelUpEffects() { _shouldShowLevelUpEffect = true; }

    Ref<Text> m_pNormalRewardText, m_pSpecialLevelText, m_pSpecialRewardText;
    /// Its node carries a UI_State_Sprite.
    Ref<Button> m_pUnlockButton;
    Ref<Text> m_pUnlockButtonText, m_pLevel_Text, m_pLevelGaugeText;
    Ref<ProgressBar> m_pProgressBar;
    Ref<Text> m_pText_Title;
    Ref<ScrollRect> m_pScroll;
    Ref<Node> m_pContent;
    Ref<Button> m_pButton_Close;
    /// The stretch of gauge that leads to the first level.
    Ref<UI_State_Group> m_pGaugeBg;
    std::vector<Ref<LevelUpRewardGroupItem>> _rewardGroups;
    Ref<Node> _rewardHighlightHand, _levelUpConfetti, _levelUpEffect;
    /// Three.
    std::vector<Ref<RewardAnimation>> _rewardAnims;
    /// Of a kit::RewardTopBar and a kit::RewardBottomBar.
    Ref<Animator> _top, _bottom;
    Ref<Node> _ingameIcon, _jewelPos, _energyPos;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitRewardGroups();
    Task<> WaitForEOF();
    Task<> WaitForFrame();
    void SetCoveringWorld(bool isCovering);

    void ShowLevel();
    void ShowCells(bool isFree);
    void SetContentInitPosition();
    void CheckCurrentTicketPosition(Vec2 scroll);
    void ShowUnlockButton();

    void BeginClaim();
    Task<> PlayFreeRewardAnims(OrderedMap<int, int> rewards, StartPoints startPos);
    Task<> PlayPremiumRewardsAnim(std::optional<int> itemIdx, StartPoints startPos);
    void OnFreeAnimationDone();
    void OnSpecialAnimationDone();
    void EndFreeClaim();
    void EndClaim();

    void CheckTutorial();
    void CompleteTutorial_OnClose();

    /// The group views that have a row of the table, in its order.
    std::vector<Ref<LevelUpRewardGroupItem>> _groupObjects;
    /// Each group with the scroll distance up to which it carries the ticket.
    std::vector<std::pair<float, Ref<LevelUpRewardGroupItem>>> m_pTicketYPosition;
    Ref<LevelUpRewardGroupItem> m_pTicketMarkTrueObject;
    Shared<DataStack_InGame> m_pData;
    std::map<int, Ref<LevelUpRewardItem>> _freeItemsByLevel, _premiumItemsByLevel;
    int m_nCurrentGroupID = 1;
    bool m_IsButtonActive = true;
    bool _shouldShowLevelUpEffect = false;
    int _completedRewardAnimCount = 0, _totalRewardAnimCount = 0;
    /// Of the premium claim's flights, and of the free one's.
    CancellationSource _topToken, _bottomToken;
    bool IsCheckTicketPosition = false;
};

}  // namespace game
