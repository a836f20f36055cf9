#pragma once

#include "game/core/transformer/Transformer_Scalar.h"
#include "game/core/transformer/Transformer_Vector2.h"
#include "game/ui/UI_MonoBehaviour.h"

namespace game {

/// What the two kinds of progress bar share: a stripe pattern that slides along for ever, a fill that can run to full
/// by itself, and a complete look in the UI_State_Group of the bar's node. Inert until Init.
class StripedBar : public UI_MonoBehaviour {
public:
    /// Sizes the stripe and starts it. Call it when the bar is shown.
    virtual void Init();
    virtual void SetPosition() = 0;
    void SetTimer();
    /// A running timed fill overrides it.
    virtual void SetMaskImageSize(float fRatio) = 0;
    void SetImageComplete(bool IsComplete);

    /// Its rectangle is the bar's size.
    Ref<Node> m_pBG;
    bool m_IsAnimationRight = true;
    /// Logical pixels a second.
    float m_fAnimationSpeed = 100;

protected:
    void Update() override;
    virtual void ShowFill(float ratio) = 0;

    /// `stripe` is the node that slides; the pivot of its parent lies on the bar's left end.
    void PlaceStripe(Node& stripe, float spriteWidth);
    void RunFill(float from, float seconds, OnCompleteEventDone onFull);
    void StopFill() { m_pTimer_Scalar->OnReset(); }

    Ref<Node> m_pMaskRect;

private:
    Ref<Node> m_pSlidingNode;
    float m_fSpriteImageWidthSize = 0;
    Shared<Transformer_Vector2> m_pTimer_Loop = MakeShared<Transformer_Vector2>(Vec2(0));
    Shared<Transformer_Scalar> m_pTimer_Scalar = MakeShared<Transformer_Scalar>(0.0f);
};

}  // namespace game
