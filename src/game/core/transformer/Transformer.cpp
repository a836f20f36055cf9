/*
 * Drives playback along the key frames: Update_Inner moves the clock, hands each due key frame to
 * PassEvent and the last to Complete, then tells the subclass whether to compute a value between
 * m_pPrevEvent and m_pCurEvent. The start key frame stays at the front through every reset, and
 * rewinding relies on it.
 */
#include "game/core/transformer/Transformer.h"

namespace game {

using enum eTransformerState;

Transformer::Transformer(eTransformerEventType type, Shared<TransformerEvent> start)
    : m_EventList{start}, m_pPrevEvent(start), m_pCurEvent(start), m_eTransformerType(type) {}

void Transformer::OnPlay() {
    // A completed run rewinds and so meets PrePlay again; a paused one skips both and goes on from
    // its time.
    if (IsComplete()) OnStop();
    if (m_eTransformerState == eTransformerState_Stop) PrePlay();
    m_eTransformerState = eTransformerState_Playing;
    Update(0);
}

void Transformer::OnPause() {
    if (IsPlaying()) m_eTransformerState = eTransformerState_Pause;
}

void Transformer::OnStop() {
    PreStop();
    m_eTransformerState = eTransformerState_Stop;
    m_fTime = 0;
    m_nEventIndex = 0;
    m_pCurEvent = m_pPrevEvent = m_EventList.front();
}

void Transformer::OnResetEvent() {
    m_EventList.resize(1);
    OnStop();
}

void Transformer::OnReset() {
    OnResetEvent();
    OnResetCallback();
}

void Transformer::SetCallback(OnOneEventDone onOneEventDone, OnCompleteEventDone onCompleteEventDone) {
    m_OnOneEventDone = std::move(onOneEventDone);
    m_OnCompleteEventDone = std::move(onCompleteEventDone);
}

Vec3 Transformer::CalcuBazier4(Vec3 first, Vec3 second, Vec3 third, Vec3 fourth, double PrevEventTime,
                               double CurEventTime) const {
    // At t = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125, which add up to 1.
    const float t = Progress(PrevEventTime, CurEventTime), u = 1 - t;
    return first * (u * u * u) + second * (3 * t * u * u) + third * (3 * t * t * u) + fourth * (t * t * t);
}

float Transformer::Progress(double from, double to) const {
    // From 0.2 to 0.6, time 0.3 gives 0.25 and any time past 0.6 gives 1. Equal times would divide
    // by zero.
    return from == to ? 1 : static_cast<float>((std::min(to, m_fTime) - from) / (to - from));
}

bool Transformer::Update_Inner(double deltaTime) {
    if (!IsPlaying()) return false;
    m_fTime += deltaTime;

    // A callback may destroy this object, so self is asked before any member is touched again.
    const Ref<Transformer> self = this;
    // One long step can pass several key frames: with 0.1, 0.2 and 0.5 ahead, a clock at 0.3
    // passes two and leaves 0.5 as the next.
    while (self && IsPlaying() && m_fTime >= m_pCurEvent->Time) {
        m_pPrevEvent = m_pCurEvent;
        if (m_nEventIndex + 1 >= std::ssize(m_EventList)) {
            Complete();
            break;
        }
        PassEvent();
    }
    return self && IsPlaying();
}

// Both callbacks run on copies of themselves and of their key frame, because they may reset either.

void Transformer::PassEvent() {
    OneEventDone();
    // The index moves on before the callback, so a rewind made in there is not overwritten.
    m_pCurEvent = m_EventList.at(++m_nEventIndex);
    const Shared<TransformerEvent> passed = m_pPrevEvent;
    if (const OnOneEventDone callback = m_OnOneEventDone) callback(m_nEventIndex - 1, *passed);
}

void Transformer::Complete() {
    // Set before the callback, so that an OnPlay in there sees a finished run and restarts it.
    m_eTransformerState = eTransformerState_Complete;
    ComplteEventDone();
    const Ref<Transformer> self = this;
    const Shared<TransformerEvent> last = m_pCurEvent;
    if (const OnCompleteEventDone callback = m_OnCompleteEventDone) callback(*last);
    // A loop without length would never return.
    if (self && m_IsLoop && m_EventList.back()->Time > 0) OnPlay();
}

}  // namespace game
