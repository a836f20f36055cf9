#pragma once

#include "game/core/transformer/Transformer_Timer.h"

namespace game {

/// One countdown of the TimerManager: a clock in frame time, and the dates that it was armed between.
class Timer {
public:
    Timer() { ResetTimer(); }

    /// Starts over towards `end`. When that is past, the callback runs inside the call.
    void Arm(DateTime end, OnCompleteEventDone callback);
    /// Replaces the clock by an idle one; the old callback never runs.
    void ResetTimer();
    /// By the frames that ran, not by the date.
    TimeSpan RemainTime() const { return m_dtEnd - m_dtStart.AddSeconds(m_pTimer->GetCurTime()); }

    Shared<Transformer_Timer> GetTimer() const { return m_pTimer; }
    DateTime GetStartTime() const { return m_dtStart; }
    void SetStartTime(DateTime start) { m_dtStart = start; }
    DateTime GetEndTime() const { return m_dtEnd; }
    void SetEndTime(DateTime end) { m_dtEnd = end; }

private:
    Shared<Transformer_Timer> m_pTimer;
    DateTime m_dtStart;
    DateTime m_dtEnd;
};

}  // namespace game
