#pragma once

#include <vector>

#include "engine/ui/UiFwd.h"
#include "game/core/RewardType.h"
#include "game/ui/BaseUI.h"

namespace game {

class BottomPart;
class TopPart;
class VideoBonusItem;

/// The daily ladder of rewards. Each step costs one ad, with a pause before the next; one purchase pays all the steps
/// that are left.
class VideoBonusPopup : public BaseUI {
public:
    /// Whether today's ladder still has a step to give.
    static bool IsAvailable();

    void OnActive() override;
    void OnInactive() override;
    void OnEnableComplete() override { SnapTo(); }
    void Refresh();
    void ShowAd();
    void Purchase();

    Ref<Button> _closeButton, _bgButton, _adButton, _purchaseButton;
    Ref<Text> _dailyTimer, _adTimer, _iapPrice;
    /// In step order.
    std::vector<Ref<VideoBonusItem>> _rewardItems;
    Ref<TopPart> _topPart;
    Ref<BottomPart> _bottomPart;
    Ref<ScrollRect> _scroll;
    /// Takes the place of the two buttons once no step is left.
    Ref<Node> _allClaimedNote;

protected:
    void Update() override;

private:
    void Init();
    void ShowButtons(bool areShown);
    void LockButtons();
    void OnAdTimerFinished();
    /// Scrolls to the next step.
    void SnapTo();
    void GetReward();
    Task<> FlyStep(int idx);
    Task<> FlyReward(RewardType type, int itemIndex, Vec3 start);
    /// Flies one icon for each kind of reward among the steps just bought.
    Task<> GetAllReward(int rewardStartIndex);

    bool _initDone = false;
    /// The end of the present pause has been shown.
    bool _adCoolTimeEnd = false;
};

}  // namespace game
