#pragma once

#include "game/ui/BaseUI.h"

namespace game {

/// Warns that too many rewards wait beside the board. It destroys itself on closing.
class CommonPopupUIManageWithImage : public BaseUI {
public:
    /// An unknown item leaves the template's picture.
    void Init(int nItemIndex);
    void OnButton_Close() { SetActive(false); }

    Ref<Button> m_pBG;
    Ref<Text> m_pText_Title, m_pText_Button_One, m_pText_Desc_First, m_pText_Desc_Second;
    Ref<Image> m_pImage;
    Ref<Node> m_pGuide_Hand;
    Ref<Button> m_pButton_Close, m_pButton_One;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
