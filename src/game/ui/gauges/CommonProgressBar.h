#pragma once

#include "engine/render/Sprite.h"
#include "game/ui/gauges/StripedBar.h"

namespace game {

/// A gauge that uncovers its bar by widening a mask. Its timed fill does not change its look.
class CommonProgressBar : public StripedBar {
public:
    /// Also stops a timed fill.
    void Init() override;
    /// Also gives the parts their sprites.
    void SetPosition() override;
    /// A ratio of 0 hides the mask.
    void SetMaskImageSize(float fRatio) override;
    void SetFillImageTimer(float fTimer);
    void SetFillImageTimer(float fRate, float fTimer);

    Ref<Node> m_pProgressBar;
    /// The mask whose right edge moves, and the image in it whose width is the full fill.
    Ref<Node> m_pMasking_M;
    Ref<Image> m_pMaskImage;
    /// The container that slides, and the stripe in it.
    Ref<Node> m_pFillImage;
    Ref<Image> m_pFillImage_Detail;
    Ref<Image> m_pBorderImage1, m_pBorderImage2;
    Sprite m_pResources_BG, m_pResources_MaskImage_Normal;
    Sprite m_pResources_FillImage_Normal, m_pResources_FillImage_Complete;
    Sprite m_pResources_BorderImage1, m_pResources_BorderImage2;

protected:
    void ShowFill(float ratio) override;

private:
    float m_fMaxMaskImageSize = 0;
};

}  // namespace game
