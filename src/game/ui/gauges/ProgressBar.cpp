/*
 * Shows a ratio as the fill amount of an image, and switches to the complete look through a
 * callback when a timed fill ends.
 */
#include "game/ui/gauges/ProgressBar.h"

#include "engine/ui/Image.h"

namespace game {

void ProgressBar::SetPosition() {
    m_pMaskRect = m_pBG;
    PlaceStripe(m_pStripe->GetNode(), m_pStripe->GetSprite().Size().x);
}

void ProgressBar::SetFillImageTimer(float fRate, float fTimer) {
    RunFill(fRate, fTimer, std::bind_front(&ProgressBar::OnDone_Scalar, this));
}

void ProgressBar::OnDone_Scalar(const TransformerEvent&) {
    SetImageComplete(true);
}

void ProgressBar::ShowFill(float ratio) {
    Image& fill = *m_pFillImage->GetComponent<Image>();
    fill.SetFillAmount(ratio);
    // The amount is read back from the image, so the window follows what the image holds.
    if (m_pStripeWindow) m_pStripeWindow->SetAnchors(Anchor::BottomLeft, {fill.FillAmount(), 1});
}

}  // namespace game
