#pragma once

#include <list>
#include <string>

#include "game/core/IAdCounters.h"
#include "game/core/SingletonMono.h"
#include "game/core/Timer.h"
#include "game/core/TimerType.h"
#include "game/core/UniTimer.h"

namespace game {

/// Runs the game's named countdowns, one for each type, and the delays that refill the hourly ad allowances.
/// All count frame time: their owners keep the end dates and re-arm them to catch up with the clock.
class TimerManager : public SingletonMono<TimerManager> {
public:
    /// Arms the type's timer, replacing its end and callback. When the end is past, the callback runs inside the call.
    void AddTimer(TimerType timerType, DateTime dtEndTime, OnCompleteEventDone pCallback);
    void AddTimer_Package(const std::string& strProductID, DateTime dtEndTime, OnCompleteEventDone pCallback);
    /// A timer that has fired exists until the end of the next pass.
    bool IsTimerExist(TimerType eType) const { return m_pTimerTable.Contains(eType); }
    bool IsTimerExist_byPackageID(const std::string& strProductID) const {
        return m_pTimerTable_byProductID.Contains(strProductID);
    }
    /// Zero for a type that is not armed.
    TimeSpan GetRemainTime_byTimerType(TimerType eTimerType) const;
    /// Until the next local midnight.
    TimeSpan RemainStarterPackageTime() const;
    /// Drops every countdown without running its callback.
    void ResetTimerManager();

    /// `counters` must outlive the frames that follow.
    void SetAdCounters(Ptr<IAdCounters> counters) { _adCounters = counters; }
    // Each resets its counter at the stored time, or in an hour when none is stored.
    void StartCoolTimeSkipCountResetTimer() { StartCountResetTimer(AdCounter::CoolTimeSkip); }
    void StartBuyEnergyCountResetTimer() { StartCountResetTimer(AdCounter::BuyEnergy); }
    void StartBubbleCountResetTimer() { StartCountResetTimer(AdCounter::BubblePop); }

protected:
    void Update() override;

private:
    void StartCountResetTimer(AdCounter counter);

    OrderedMap<TimerType, Timer> m_pTimerTable;
    OrderedMap<std::string, Timer> m_pTimerTable_byProductID;
    Ptr<IAdCounters> _adCounters;
    std::list<UniTimer> _countResetTimers;
};

}  // namespace game
