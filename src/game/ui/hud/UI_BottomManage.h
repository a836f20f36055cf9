#pragma once

#include "game/ui/UI_MonoBehaviour.h"

namespace game {

class DataStack_InGame;

/// The bottom bar of the world view: the way to the board, the collection book and the fortune cookie.
class UI_BottomManage : public UI_MonoBehaviour {
public:
    void Init();
    /// Shows the collection button once its order wave is reached.
    void CheckUIActive();
    /// Shows the cookie while today's is still to be had and an ad is ready.
    void SetFortuneCookieButton();
    void SetCollectionBookRedDot(bool IsOn);
    Vec3 GetInGameButtonPosition() const;

    void OnButton_OpenInGame();
    void OnButton_OpenCollection();
    void OnClickFortuneCookieButton();

    Ref<Button> m_pInGameButton;
    Ref<Button> m_pCollectionButton;
    Ref<Node> m_pCollectionRedDot;
    Ref<Button> _fortuneCookieButton;

private:
    Shared<DataStack_InGame> m_pData;
};

}  // namespace game
