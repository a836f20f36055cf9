#pragma once

#include <vector>
#include "engine/animation/Animator.h"
#include "engine/ui/UiFwd.h"
#include "game/data/progress/IngameQuestInfo.h"
#include "game/ui/UI_MonoBehaviour.h"

namespace game {

class DataStack_InGame;
class SpineSkinChanger;
class UI_State_Group;

/// One guest with their order: what they want, how much of it is at hand, and what they pay. The card runs the claim:
/// the items fly in, the pay flies out, and the guest leaves. The strip reuses its cards, so a card shows one order
/// only until the next claim is over.
class Quest_QuestLargeManage : public UI_MonoBehaviour {
public:
    /// The states of `_animator`.
    static constexpr const char *kRestState = "Rest", *kArriveState = "Arrive", *kLeaveState = "Leave";

    void Init(int questIndex);
    void UpdateQuestNeedItem();
    void SetCharacterSpine(int presetIndex);
    /// Whether at least one of the needed kinds is at hand.
    bool GetCanQuestClearHalf() const { return m_CanQuestClearHalf; }
    bool GetCanQuestClear() const { return m_CanQuestClear; }

    void PlayArrival() { _animator->Play(kArriveState, 0); }
    /// Shows the card this far to the right of its place, and lets it glide there.
    void SlideFrom(float distance);

    void OnButton_Claim();
    void OnButton_CreateInfo(int itemIndex);
    /// The items of a claimed order have arrived.
    void OnQuest_DestroyQuestLarge(int questIndex);
    /// One reward flight has landed; the last one ends the claim.
    void DestroyQuestLarge();

    // Targets of the tutorial, in the world: where they come to rest, also while the card glides.
    Vec3 GetCardPos() const;
    Vec2 GetCardSize() const { return GetNode().Size(); }
    Vec3 GetClaimButtonPos() const;
    Vec3 GetFirstItemPos() const;
    Vec3 GetNeedItemAreaPos() const;
    Vec2 GetNeedItemAreaSize() const;

    /// Holds all that shows.
    Ref<Node> _body;
    Ref<Animator> _animator;
    Ref<Text> _debugText;
    Ref<SpineSkinChanger> _spineCharacter;
    Ref<Node> _questPanel;
    Ref<UI_State_Group> _completeStateGroup;

    // One of each for every need slot. The state is Disable, or for a dish Index_0 (not begun), Index_1 (ingredients
    // in a tool), Index_2 (cooking) or Index_3 (ready).
    std::vector<Ref<UI_State_Group>> _questItemStateGroup;
    std::vector<Ref<Button>> _questItemButtons;
    std::vector<Ref<Image>> _questItemImgs;
    std::vector<Ref<Text>> _questItemTexts;
    std::vector<Ref<Node>> _questItemTicks;

    // Both panels are instances of templates, which carry a Quest_QuestRewardManage.
    Ref<Node> _expPanel, _expImg;
    Ref<Text> _expText;
    Ref<Node> _goldPanel, _goldImg;
    Ref<Text> _goldText;

    std::vector<Ref<Image>> _extraRewardImgs;
    std::vector<Ref<Node>> _extraRewardObjs;
    Ref<Button> _claimButton;
    std::vector<Ref<Image>> _rewardAnimImgs;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowNeeds();
    void ShowRewards();
    void ShowCookingLook(size_t slot);
    void ClearCookingLooks();
    /// Answers whether the need is met.
    bool ShowCount(size_t slot);
    void SetScrollAvailable(bool isAvailable);
    void ReportClaimToTutorial(int questIndex) const;
    void Celebrate();
    void FlyCurrency(const Node& panel, const Node& icon, bool isGold);
    void JumpRewardItem(size_t slot, Vec3 target);
    void FinishClaim();
    Vec3 RestingCenterOf(const Node& part) const;

    Shared<DataStack_InGame> _dataStack;
    Ptr<const IngameQuestInfo::Info> _questInfo;
    bool m_CanQuestClearHalf = false;
    bool m_CanQuestClear = false;
    int m_nRewardAnimationDoneCount = 0;
    /// The flights that this departure has started.
    int m_nRewardAnimationDoneMaxCount = 0;
};

}  // namespace game
