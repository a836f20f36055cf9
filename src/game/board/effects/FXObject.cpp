/*
 * Plays an effect until its time is up and then reports it through the restore action. Without an
 * animator Update keeps the time; with one, the end of the animator's last phase calls Stop.
 */
#include "game/board/effects/FXObject.h"

#include "game/board/effects/DefaultFxAnimator.h"

namespace game {

void FXObject::Init(RestoreAction onRestore) {
    onRestoreObject = std::move(onRestore);
    if (Animator) Animator->Init([self = Ref<FXObject>(this)] { self->Stop(); });
}

void FXObject::Play(bool loop) {
    elapsedTimer = 0;
    isLoop = loop;
    m_IsCurrentPlay = true;
    GetNode().SetActive(true);
    Object->SetActive(true);
    if (Animator) Animator->Play(loop);
}

void FXObject::Stop() {
    elapsedTimer = 0;
    m_IsCurrentPlay = false;
    Object->SetActive(false);
    if (onRestoreObject) onRestoreObject(*this);
}

void FXObject::Update() {
    if (Animator || !Object->ActiveSelf()) return;
    elapsedTimer += Time::Delta();
    if (elapsedTimer < totalTime) return;
    if (!isLoop) return Stop();
    elapsedTimer = 0;
    // Switching the object off and on lets it start afresh for the next round.
    Object->SetActive(false).SetActive(true);
}

}  // namespace game
