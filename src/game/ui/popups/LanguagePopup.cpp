/*
 * Lets the player pick a language and applies it by saving and quitting. Start wires the buttons
 * from the Choices table; a press goes to ChangeLanguage, which asks for confirmation, and only
 * the confirmed action reaches SwitchAndQuit.
 */
#include "game/ui/popups/LanguagePopup.h"

#include "engine/text/Localization.h"
#include "engine/ui/controls/Button.h"
#include "game/player/InfoManager.h"
#include "game/ui/CommonUIHelper.h"

namespace game {
namespace {

// The order matters: the language goes into the client data before the saves, and quitting comes
// last, so that the choice is stored before the program ends.
void SwitchAndQuit(SystemLanguage language) {
    const auto player = InfoManager::Instance();
    player->Client->GetClientData()->CurrentLanguage = language;
    Localization::SetLanguage(EnumName(language));
    player->SaveAllLocalData();
    player->Client->SaveData(false);
    Engine::Current().Quit();
}

}  // namespace

const std::vector<LanguagePopup::Choice>& LanguagePopup::Choices() {
    // Built once, on first use. Each row holds a pointer to a member rather than a button, so one
    // table serves any instance; a new language needs its row here as well as its button field.
    static const std::vector<Choice> choices{
        {SystemLanguage::English, &LanguagePopup::_enButton, "English"},
        {SystemLanguage::Korean, &LanguagePopup::_krButton, "한국어"},
        {SystemLanguage::Japanese, &LanguagePopup::_jpButton, "日本語"},
        {SystemLanguage::ChineseTraditional, &LanguagePopup::_chtButton, "繁體中文"},
        {SystemLanguage::French, &LanguagePopup::_frButton, "Français"},
        {SystemLanguage::German, &LanguagePopup::_deButton, "Deutsch"},
        {SystemLanguage::Spanish, &LanguagePopup::_esButton, "Español"},
        {SystemLanguage::Portuguese, &LanguagePopup::_ptButton, "Português"},
        {SystemLanguage::Thai, &LanguagePopup::_thButton, "ไทย"},
        {SystemLanguage::Indonesian, &LanguagePopup::_idButton, "Bahasa Indonesia"},
        {SystemLanguage::Vietnamese, &LanguagePopup::_viButton, "Tiếng Việt"},
    };
    return choices;
}

void LanguagePopup::Start() {
    _closeButton->onClick.Set(this, [this] { SetActive(false); });
    for (const Choice& choice : Choices())
        (this->*choice.button)->onClick.Set(this, [this, language = choice.language] { ChangeLanguage(language); });
}

void LanguagePopup::ChangeLanguage(SystemLanguage language) {
    // Picking the current language does nothing, and this popup stays open.
    if (language == InfoManager::Instance()->Client->GetCurrentLocalization()) return;
    // The action captures the language alone and not this popup, so it does not depend on the
    // popup still existing when the player confirms.
    CommonUIHelper::Instance()->OpenCommonPopup(CommonPopupType::OneButton, "popup_exit_title", "popup_language_change",
                                                "button_confirm", "", false, [language] { SwitchAndQuit(language); });
}

void LanguagePopup::OnActive() {
    // The root is shown before the base class reacts, and OnInactive mirrors this by hiding it
    // last.
    _root->SetActive(true);
    BaseUI::OnActive();
}

void LanguagePopup::OnInactive() {
    BaseUI::OnInactive();
    _root->SetActive(false);
}

}  // namespace game
