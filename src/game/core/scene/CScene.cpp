/*
 * Plays a 0.1 second timer from Start; its completion runs Initialize and then opens the way for
 * the two Inner updates.
 */
#include "game/core/scene/CScene.h"

namespace game {
namespace {

constexpr double kStartDelaySeconds = 0.1;

}  // namespace

void CScene::Start() {
    m_pTimer.OnReset();
    m_pTimer.AddEvent(TransformerEvent_Scalar(kStartDelaySeconds, 0));
    m_pTimer.SetCallback(nullptr, [this](const TransformerEvent&) { OnDone(); });
    m_pTimer.OnPlay();
}

void CScene::Update() {
    // Comes before the check, so the frame that completes the timer already reaches Inner_Update.
    m_pTimer.Update(Time::DeltaTime());
    if (m_IsInitialize) Inner_Update();
}

void CScene::FixedUpdate() {
    if (m_IsInitialize) Inner_FixedUpdate();
}

void CScene::OnDone() {
    Initialize();
    m_IsInitialize = true;
}

}  // namespace game
