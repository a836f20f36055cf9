#include "game/orders/WaveButton.h"

#include "engine/ui/Ui.h"
#include "game/orders/WaveProgress.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/gauges/ProgressBar.h"
#include "game/ui/states/UI_State_Group.h"

namespace game {

void WaveButton::Init() {
    _dataStack = DataStack_InGame::Current();
    _progressBar->Init();
    GetComponent<Button>()->onClick.Set(this, &WaveButton::OpenWavePopup);
}

void WaveButton::UpdateUI() {
    const WaveProgress wave = WaveProgress::Current();
    GetNode().SetActive(!wave.rewardItems.empty());
    if (wave.rewardItems.empty()) return;

    _text->SetText(wave.Label());
    _stateGroup->ChangeState(wave.IsComplete() ? eStateList::Complete : eStateList::Normal);
    _progressBar->SetImageComplete(wave.IsComplete());
    _progressBar->SetMaskImageSize(wave.Ratio());
}

void WaveButton::OpenWavePopup() {
    // Starting the next wave would take the card away from under a claim, which could then never end.
    if (_dataStack->IsQuestClaimProcess) return;
    CommonUIHelper::Instance()->OpenQuestWavePopup();
}

}  // namespace game
