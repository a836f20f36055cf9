#pragma once

#include "engine/ui/UiFwd.h"
#include "game/ui/UI_MonoBehaviour.h"

namespace game {

class DataStack_InGame;
class ProgressBar;
class UI_State_Group;

/// The present in the order strip that shows the progress of a wave with a reward. Its node carries the button.
class WaveButton : public UI_MonoBehaviour {
public:
    void Init();
    /// Hides the button during a wave without a reward.
    void UpdateUI();
    void OpenWavePopup();

    Ref<UI_State_Group> _stateGroup;
    Ref<Text> _text;
    Ref<ProgressBar> _progressBar;

private:
    Shared<DataStack_InGame> _dataStack;
};

}  // namespace game
