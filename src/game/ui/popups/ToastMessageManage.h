#pragma once

#include <string>

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"
#include "game/core/transformer/Transformer_Scalar.h"
#include "game/core/transformer/Transformer_Vector3.h"

namespace game {

/// The toast: a line that floats up for a moment. A new one replaces the one on show.
class ToastMessageManage : public Component {
public:
    /// By key; the count fills the text's placeholder.
    void Init(const std::string& strToastMessage);
    void Init(const std::string& strToastMessage, int nCount);
    void Reset();
    void OnDone_Position(const TransformerEvent& eventValue);

    Ref<Text> m_pText;
    /// Holds the text and its backing, which fade and rise together.
    Ref<CanvasGroup> m_pPlate;
    /// The lengths of fading in, holding and fading out, in seconds.
    float m_fBeforeTime = 0, m_fMiddleTime = 0, m_fAfterTime = 0;
    float m_pStartPosY = 0, m_pEndPosY = 0;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Show(std::string text);

    Shared<Transformer_Vector3> m_pPosition = MakeShared<Transformer_Vector3>(Vec3(0));
    Shared<Transformer_Scalar> m_pAlpha = MakeShared<Transformer_Scalar>(0.0f);
};

}  // namespace game
