/*
 * Arm swaps in a fresh clock and gives it the span from now to the end date, in seconds, before it
 * starts.
 */
#include "game/core/Timer.h"

namespace game {

void Timer::Arm(DateTime end, OnCompleteEventDone callback) {
    ResetTimer();
    SetStartTime(DateTime::Now());
    SetEndTime(end);
    m_pTimer->AddEvent(TransformerEvent_Timer((m_dtEnd - m_dtStart).TotalSeconds()));
    // Set before OnPlay, which already completes the timer when the end is past.
    m_pTimer->SetCallback(nullptr, std::move(callback));
    GetTimer()->OnPlay();
}

void Timer::ResetTimer() {
    if (m_pTimer) m_pTimer->OnReset();
    m_pTimer = MakeShared<Transformer_Timer>(0.0);
}

}  // namespace game
