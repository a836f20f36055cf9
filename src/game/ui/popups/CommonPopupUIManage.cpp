/*
 * Fills in a message popup and turns each button press into one stored action followed by closing.
 * SetCommonPopup sets the texts and wires the buttons; the actions are public fields read only
 * when a button is pressed, so they may be set before or after it. While the popup is enabled, the
 * in-game context's camera flag is set.
 */
#include "game/ui/popups/CommonPopupUIManage.h"

#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "game/core/SoundManager.h"
#include "game/ui/DataStack_InGame.h"

namespace game {

void CommonPopupUIManage::SetCommonPopup(CommonPopupType eType, const std::string& titleKey,
                                         const std::string& descriptionKey, const std::string& strButton_One,
                                         const std::string& strButton_Two, bool IsCloseButtonActive,
                                         const std::string& footer) {
    m_eCommonPopupButtonType = eType;
    m_pText_Title->SetText(Localization::Get(titleKey));
    // The footer is appended as it stands, on a line of its own; an empty one adds no line break.
    m_pText_Desc->SetText(Localization::Get(descriptionKey) + (footer.empty() ? "" : "\n" + footer));
    m_pButton_Close->GetNode().SetActive(IsCloseButtonActive);
    m_pText_Button_One->SetText(Localization::Get(strButton_One));

    // A type other than OneButton counts as having two buttons.
    const bool hasTwoButtons = eType != CommonPopupType::OneButton;
    m_pButton_Two->GetNode().SetActive(hasTwoButtons);
    if (hasTwoButtons) m_pText_Button_Two->SetText(Localization::Get(strButton_Two));

    m_pButton_One->onClick.Set(this, &CommonPopupUIManage::OnButton_One);
    m_pButton_Two->onClick.Set(this, &CommonPopupUIManage::OnButton_Two);
    m_pButton_Close->onClick.Set(this, &CommonPopupUIManage::OnButton_Close);
}

void CommonPopupUIManage::SetFixedTexts(const std::string& title, const std::string& description) {
    m_pText_Title->SetText(title);
    m_pText_Desc->SetText(description);
}

// Takes the action by value, so the running copy survives if the action assigns the popup's action
// fields. An empty action just closes the popup.
void CommonPopupUIManage::Answer(Action action) {
    // An action that fails must not leave the player in front of a popup that cannot be closed.
    if (action) RunLogged(action, "message popup");
    SetActive(false);
}

void CommonPopupUIManage::OnEnable() {
    if (const auto sound = SoundManager::Instance()) sound->PlayOneShot("common_popup_pop");
    if (const auto context = DataStack_InGame::Current()) context->BlockCameraMove = true;
}

void CommonPopupUIManage::OnDisable() {
    BaseUI::OnDisable();
    if (const auto context = DataStack_InGame::Current()) context->BlockCameraMove = false;
}

}  // namespace game
