/*
 * Drives the phases with one timer: Play enters the start, Update moves on to the loop or the end,
 * and Stop enters the end from wherever the effect is. All changes of state go through Enter,
 * which also restarts the timer and shows the object of the new phase.
 */
#include "game/board/effects/DefaultFxAnimator.h"

namespace game {

void DefaultFxAnimator::Play(bool isLoop) {
    if (state == STATE::START) return;
    IsLoop = isLoop;
    // The state must be START before the node goes active. OnEnable may then call Play(true),
    // which is ignored, so the caller's choice of looping survives.
    Enter(STATE::START, GoStart);
    GetNode().SetActive(true);
}

void DefaultFxAnimator::Stop(bool isPlayEnd) {
    // Without the end object nothing is shown, yet the phase still lasts EndDuration and
    // onEventEnd still runs.
    if (state != STATE::END) Enter(STATE::END, isPlayEnd ? GoEnd : nullptr);
}

void DefaultFxAnimator::Enter(STATE next, const Ref<Node>& shown) {
    state = next;
    elapsedTime = 0;
    for (const Ref<Node>& phase : {GoStart, GoLoop, GoEnd}) {
        if (phase) phase->SetActive(phase == shown);
    }
}

void DefaultFxAnimator::OnEnable() {
    if (IsAutoPlay) Play(true);
}

void DefaultFxAnimator::OnDisable() {
    Enter(STATE::END, GoEnd);
    // The end phase counts as over, so the first Update after the node is enabled again finishes
    // it, unless a new Play came first.
    elapsedTime = EndDuration;
}

void DefaultFxAnimator::Update() {
    if (state != STATE::START && state != STATE::END) return;
    elapsedTime += Time::Delta();
    if (state == STATE::START) {
        if (elapsedTime >= StartDuration) IsLoop ? Enter(STATE::LOOP, GoLoop) : Stop(true);
    } else if (elapsedTime >= EndDuration) {
        Enter(STATE::NONE, nullptr);
        if (onEventEnd) onEventEnd();
        GetNode().SetActive(false);
    }
}

}  // namespace game
