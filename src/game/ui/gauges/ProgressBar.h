#pragma once

#include "game/ui/gauges/StripedBar.h"

namespace game {

/// The game's gauge: a filled image under a sliding stripe. kit::StripedGauge builds one.
class ProgressBar : public StripedBar {
public:
    void SetPosition() override;
    void SetMaskImageSize(float fRatio) override { ShowFill(fRatio); }
    /// Fills evenly over `fTimer` seconds, from empty or from `fRate`, and then takes the complete look.
    void SetFillImageTimer(float fTimer) { SetFillImageTimer(0, fTimer); }
    void SetFillImageTimer(float fRate, float fTimer);
    void OnDone_Scalar(const TransformerEvent& eventValue);

    /// Carries a filled Image.
    Ref<Node> m_pFillImage;
    Ref<Image> m_pStripe;
    /// Optional: the mask around the stripe, whose right anchor follows the fill.
    Ref<Node> m_pStripeWindow;

protected:
    void ShowFill(float ratio) override;
};

}  // namespace game
