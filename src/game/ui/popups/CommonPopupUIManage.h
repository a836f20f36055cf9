#pragma once

#include <string>

#include "game/ui/BaseUI.h"
#include "game/ui/CommonPopupType.h"

namespace game {

/// The message popup: a title, a text and one or two buttons. CommonUIHelper pools them and sets the actions.
class CommonPopupUIManage : public BaseUI {
public:
    /// All texts but the footer are keys.
    void SetCommonPopup(CommonPopupType eType, const std::string& titleKey, const std::string& descriptionKey,
                        const std::string& strButton_One, const std::string& strButton_Two, bool IsCloseButtonActive,
                        const std::string& footer);
    /// For the few messages whose texts are no keys.
    void SetFixedTexts(const std::string& title, const std::string& description);
    void OnButton_One() { Answer(m_Action_One); }
    void OnButton_Two() { Answer(m_Action_Two); }
    void OnButton_Close() { Answer(OnCloseAction); }

    Ref<Node> m_pBG, m_pAll;
    Ref<Text> m_pText_Title, m_pText_Desc, m_pText_Button_One, m_pText_Button_Two;
    Ref<Button> m_pButton_Close, m_pButton_One, m_pButton_Two;
    Action m_Action_One, m_Action_Two, OnCloseAction;
    CommonPopupType m_eCommonPopupButtonType = CommonPopupType::OneButton;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Answer(Action action);
};

}  // namespace game
