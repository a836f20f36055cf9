/*
 * Runs the icon of the daily missions: whether it shows, its red dot and the countdown to
 * midnight. Init subscribes to two events. A mission change works out the dot again, while a new
 * day moves the target to the next midnight, lights the dot and restarts the countdown.
 */
#include "game/orders/missions/DailyBoardIcon.h"

#include "engine/ui/Text.h"
#include "game/core/EventDelegateManager.h"
#include "game/data/GameDefine.h"
#include "game/orders/missions/MidnightCountdown.h"
#include "game/player/InfoManager.h"
#include "game/ui/CommonUIHelper.h"

namespace game {

bool DailyBoardIcon::IsUnlocked() {
    return InfoManager::Instance()->Quest->GetCurrentQuestWaveIndex() >= GameDefine::open_questwave_dailyquest;
}

void DailyBoardIcon::Init() {
    const auto events = EventDelegateManager::Instance();
    events->OnItsNewDayEvent.Add(this, &DailyBoardIcon::ResetTimer);
    events->OnDailyMissionChangedEvent.Add(this, &DailyBoardIcon::SetRedDot);
    _tomorrow = MidnightCountdown::NextMidnight();
    SetRedDot();
    GetNode().SetActive(IsUnlocked());
}

void DailyBoardIcon::OpenDailyMissionPopup() {
    CommonUIHelper::Instance()->OpenDailyMissionPopup();
}

// The record that comes with the event is ignored, since the dot depends on all missions and the
// root reward.
void DailyBoardIcon::SetRedDot(Shared<DailyQuestItem>) {
    if (!_redDot) return;
    const UserData_DailyQuest& missions = *InfoManager::Instance()->DailyQuest;
    _redDot->SetActive(missions.CanGetRootReward() || missions.GetCompletedButNotRewardedQuestCount() > 0);
}

void DailyBoardIcon::ResetTimer() {
    _tomorrow = MidnightCountdown::NextMidnight();
    // Lit without asking the mission data; the next mission change decides it anew.
    if (_redDot) _redDot->SetActive(true);
    RestartTimer();
}

void DailyBoardIcon::RestartTimer() {
    // A fresh token source is in place before the old one is cancelled, so the old loop ends and
    // only the new one writes the text.
    std::exchange(_cancelToken, {}).Cancel();
    if (GetNode().ActiveInHierarchy()) Timer().Forget();
}

Task<> DailyBoardIcon::Timer() {
    // The token is copied once, so a later restart cannot hand this loop the new source. The loop
    // has no exit of its own and relies on cancellation.
    const CancellationToken token = _cancelToken.Token();
    while (true) co_await Delay(MidnightCountdown::Show(*_timerText, _tomorrow), token);
}

}  // namespace game
