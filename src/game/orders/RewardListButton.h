#pragma once

#include "engine/ui/UiFwd.h"
#include "game/ui/UI_MonoBehaviour.h"

namespace game {

class DataStack_InGame;

/// Shows the newest item of the reward stack in the order strip; a tap puts it on the board. It hides while the stack
/// is empty. Its node carries the button.
class RewardListButton : public UI_MonoBehaviour {
public:
    void Init();
    void Refresh();
    void GetRewardItem();
    /// The hand never shows during a tutorial step.
    void SetHintHand(bool isWanted);
    void CheckTutorial() const;

    Ref<Image> _rewardItemImage;
    Ref<Node> _multipleBG;
    Ref<Text> _countText;
    Ref<Node> _hintHand;

private:
    Shared<DataStack_InGame> _dataStack;
};

}  // namespace game
