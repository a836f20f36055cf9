/*
 * Fades a line of text in and out while it rises, then hides the node. Both Init overloads end in
 * Show, which builds a fresh alpha curve and a fresh position curve; Update advances them and
 * copies their values to the plate. Init does not activate the node itself.
 */
#include "game/ui/popups/ToastMessageManage.h"

#include "engine/text/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

void ToastMessageManage::Init(const std::string& strToastMessage) {
    Show(Localization::Get(strToastMessage));
}

void ToastMessageManage::Init(const std::string& strToastMessage, int nCount) {
    Show(Localization::Format(strToastMessage, nCount));
}

void ToastMessageManage::Reset() {
    m_pPosition->OnReset();
    m_pAlpha->OnReset();
}

void ToastMessageManage::Show(std::string text) {
    Reset();
    m_pText->SetText(std::move(text));
    // The event times count from the start of the toast, not from the previous event: lengths of
    // 0.2, 1 and 0.3 give events at 0.2, 1.2 and 1.5.
    const float fadeOutStart = m_fBeforeTime + m_fMiddleTime;
    const float end = fadeOutStart + m_fAfterTime;

    m_pAlpha = MakeShared<Transformer_Scalar>(0.0f);
    m_pAlpha->AddEvent(TransformerEvent_Scalar(m_fBeforeTime, 1));
    // Repeating the value 1 is what holds the text fully visible between the fades.
    m_pAlpha->AddEvent(TransformerEvent_Scalar(fadeOutStart, 1));
    m_pAlpha->AddEvent(TransformerEvent_Scalar(end, 0));
    m_pPlate->SetAlpha(0);

    const Vec3 start{0, m_pStartPosY, 0};
    m_pPosition = MakeShared<Transformer_Vector3>(start);
    // The rise ends at the same time as the fade-out, so its callback alone can hide the node.
    m_pPosition->AddEvent(TransformerEvent_Vector3(end, {0, m_pEndPosY, 0}));
    m_pPosition->SetCallback(nullptr, std::bind_front(&ToastMessageManage::OnDone_Position, this));
    // Places the plate at once, since Update moves it only after the first step.
    m_pPlate->GetNode().SetLocalPosition(start);

    m_pAlpha->OnPlay();
    m_pPosition->OnPlay();
}

void ToastMessageManage::Update() {
    if (m_pAlpha->IsPlaying()) {
        m_pAlpha->Update(Time::DeltaTime());
        m_pPlate->SetAlpha(m_pAlpha->GetCurScalar());
    }
    if (m_pPosition->IsPlaying()) {
        m_pPosition->Update(Time::DeltaTime());
        m_pPlate->GetNode().SetLocalPosition(m_pPosition->GetCurVector3());
    }
}

void ToastMessageManage::OnDone_Position(const TransformerEvent& /*eventValue*/) {
    GetNode().SetActive(false);
}

void ToastMessageManage::OnDisable() {
    m_pAlpha->OnStop();
    m_pPosition->OnStop();
}

}  // namespace game
