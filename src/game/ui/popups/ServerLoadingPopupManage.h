#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

namespace game {

/// Covers the screen while a request is out, with a line whose dots keep counting.
class ServerLoadingPopupManage : public Component {
public:
    void ResetText() { ShowDots(0); }
    void AddOneDot() { ShowDots(1); }
    void AddTwoDot() { ShowDots(2); }
    void AddThreeDot() { ShowDots(3); }

    Ref<Text> m_pText_MainText;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowDots(size_t count);

    Sequence m_pTextAniSequence;
};

}  // namespace game
