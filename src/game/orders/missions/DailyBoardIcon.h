#pragma once

#include "engine/async/Cancellation.h"
#include "engine/base/DateTime.h"
#include "engine/ui/UiFwd.h"
#include "game/ui/UI_MonoBehaviour.h"

namespace game {

struct DailyQuestItem;

/// The way from the order strip to the daily missions. It counts down to midnight, and its red dot announces
/// a waiting reward or a fresh list.
class DailyBoardIcon : public UI_MonoBehaviour {
public:
    /// Whether the player has come far enough for daily missions.
    static bool IsUnlocked();

    void Init();
    void OpenDailyMissionPopup();
    /// A new day has begun.
    void ResetTimer();
    void SetRedDot(Shared<DailyQuestItem> record = nullptr);
    Task<> Timer();

    Ref<Text> _timerText;
    Ref<Node> _redDot;

protected:
    void OnEnable() override { RestartTimer(); }
    void OnDisable() override { _cancelToken.Cancel(); }

private:
    void RestartTimer();

    CancellationSource _cancelToken;
    DateTime _tomorrow;
};

}  // namespace game
