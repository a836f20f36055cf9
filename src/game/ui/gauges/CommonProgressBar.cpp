/*
 * Turns a fill ratio into the right offset of a mask, so that the fill is uncovered and not
 * resized. SetPosition has to run before a ratio is shown, because it measures the full width;
 * Init reaches it through the base class.
 */
#include "game/ui/gauges/CommonProgressBar.h"

#include "engine/ui/Image.h"

namespace game {
namespace {

constexpr float kFirstRatio = 0.1f;
constexpr float kOverflowMargin = 2;

}  // namespace

void CommonProgressBar::Init() {
    // An earlier timed fill would otherwise go on moving the mask from Update after the new
    // set-up.
    StopFill();
    StripedBar::Init();
}

void CommonProgressBar::SetPosition() {
    m_pBG->GetComponent<Image>()->SetSprite(m_pResources_BG);
    m_pMaskImage->SetSprite(m_pResources_MaskImage_Normal);
    m_pFillImage_Detail->SetSprite(m_pResources_FillImage_Normal);
    m_pBorderImage1->SetSprite(m_pResources_BorderImage1);
    m_pBorderImage2->SetSprite(m_pResources_BorderImage2);

    PlaceStripe(*m_pFillImage, m_pResources_FillImage_Normal.Size().x);
    m_pFillImage_Detail->GetNode().SetLocalPosition(Vec3(0));
    m_pMaskRect = m_pMaskImage->GetNode();
    m_fMaxMaskImageSize = m_pMaskRect->Size().x;
}

void CommonProgressBar::SetMaskImageSize(float fRatio) {
    m_pMasking_M->SetActive(fRatio != 0);
    if (fRatio != 0) ShowFill(fRatio);
}

void CommonProgressBar::SetFillImageTimer(float fTimer) {
    SetFillImageTimer(kFirstRatio, fTimer);
}

void CommonProgressBar::SetFillImageTimer(float fRate, float fTimer) {
    m_pMasking_M->SetActive(true);
    RunFill(fRate, fTimer, nullptr);
}

void CommonProgressBar::ShowFill(float ratio) {
    // With a full width of 200, a ratio of 0.25 gives an offset of -150 and a ratio of 1 gives 0.
    const float offset = m_fMaxMaskImageSize * (ratio - 1), barWidth = m_pBG->Size().x;
    // Matters only for ratios over 1: with both widths at 200, a ratio of 2.5 gives 300 and is cut
    // to 198.
    const float right = offset > barWidth ? barWidth - kOverflowMargin : offset;
    m_pMasking_M->SetOffsets(m_pMasking_M->OffsetMin(), {right, m_pMasking_M->OffsetMax().y});
}

}  // namespace game
