#pragma once

#include <vector>
#include "engine/base/OrderedMap.h"
#include "engine/ui/UiFwd.h"
#include "game/ui/UI_MonoBehaviour.h"

namespace game {

class DailyBoardIcon;
class DataStack_InGame;
class Quest_QuestLargeManage;
class RewardListButton;
class WaveButton;

/// The strip above the board: the daily missions icon, the wave button, the reward stack and a card for each shown
/// order. It keeps the cards that can be claimed in front. The rules of orders and waves are UserData_Quest's.
class Quest_QuestManage : public UI_MonoBehaviour {
public:
    void Init();
    /// Deals the shown orders out to the cards anew.
    void SetQuestList();
    /// Recounts and sorts the cards; call it after every change of the board.
    void UpdateQuestList();
    /// Puts up the closing sign, once, when the last wave is over.
    void AddNoQuestObject();
    void SendQuestFirebaseEvent() const;
    /// The order's card stays on screen, but is no longer refreshed.
    void DeleteQuestManageList_byIndex(int questIndex) { m_pQuest_LargeManageTable.Remove(questIndex); }
    void UpdateQuestWaveInfo();
    void UpdateRewardList();
    void SetRewardButtonHint(bool isShown);
    /// Keeps the strip's left end free for the housing quest button.
    void SetQuestLinePadding(bool isHousingButtonShown);

    /// As of the last refresh.
    bool CanBeClear(int questIndex) const;
    bool AnyQuestCanBeCleared() const { return static_cast<bool>(FindClaimableCard()); }
    /// Opens the tutorial's claim step for an order that became claimable while the board was out of sight.
    void CheckOnOpenBoard() const;

    /// Empty when the order is not shown.
    Ref<Quest_QuestLargeManage> FindCard(int questIndex) const;
    /// The leftmost; empty when there is none.
    Ref<Quest_QuestLargeManage> FindClaimableCard() const;

    // Targets of flights and of the tutorial, in the world. The first card is that of the oldest shown order,
    // wherever it stands; without one the answers are zero.
    Vec3 GetRewardListPos() const;
    Vec2 GetRewardListSize() const;
    Vec3 GetFirstQuestPos() const;
    Vec2 GetFirstQuestSize() const;
    Vec3 GetFirstQuestNeedItemAreaPos() const;
    Vec2 GetFirstQuestNeedItemAreaSize() const;
    Vec3 GetFirstClaimButtonPos() const;
    Vec3 GetFirstQuestItemPos() const;

    Ref<DailyBoardIcon> _dailyQuestBoardIcon;
    Ref<WaveButton> _wavePopupButton;
    Ref<RewardListButton> _rewardListButton;
    /// As many as any wave shows at once.
    std::vector<Ref<Quest_QuestLargeManage>> _questManages;
    /// A row whose first children are the three above.
    Ref<Node> m_pObject_Content;
    Ref<Node> m_pObject_SafeArea;
    Ref<ScrollRect> _questScrollRect;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Ref<Quest_QuestLargeManage> FirstCard() const;
    /// Answers the claimable orders, in shown order.
    std::vector<int> SortCards();
    /// Has each card glide from where its order last stood, and greets the guests who are new.
    void AnimateCards();
    /// Has all cards glide when something before them has come or gone.
    void MakeWayForFixtures();
    Task<> SnapToComplete(int questIndex);
    void CheckTutorial_Noraml() const;

    Shared<DataStack_InGame> _dataStack;
    OrderedMap<int, Ref<Quest_QuestLargeManage>> m_pQuest_LargeManageTable;
    std::vector<int> _canBeClearedQuest;
    /// Each order's place in the row of cards after the last refresh.
    OrderedMap<int, int> _lastPlaces;
    /// Where the cards began in the last frame.
    float _cardsStart = 0;
    bool _haveCardsChanged = false;
    bool _noQuest = false;
};

}  // namespace game
