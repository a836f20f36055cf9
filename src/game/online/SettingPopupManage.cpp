/*
 * Wires the settings popup's buttons to their handlers, and carries out the ones for the switches,
 * the language, the user ID and the web links. Init has to run at each showing, since it binds the
 * buttons and draws every switch from the client data. A tap on a switch goes through Flip, which
 * changes the setting, saves it and redraws the button, so what is shown follows the data. The
 * sub-popups share one parent node and one dim, which ShowSubPopup raises and HideSubPopup lowers.
 */
#include "game/online/SettingPopupManage.h"

#include "engine/input/Clipboard.h"
#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "game/core/Application.h"
#include "game/core/SoundManager.h"
#include "game/online/SupportMail.h"
#include "game/player/InfoManager.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/popups/LanguagePopup.h"
#include "game/ui/states/UI_State_Group.h"
#include "platform/Services.h"

namespace game {
namespace {

// Returns a reference into the client data, so Flip can write through it. The data must already
// exist, as the pointer is followed unchecked.
ClientDataItem& Settings() {
    return *InfoManager::Instance()->Client->GetClientData();
}

void ShowSwitch(const SettingPopupManage::Switch& control, bool isOn) {
    control.state->ChangeState(isOn ? eStateList::Normal : eStateList::Disable);
}

// The address is itself a localized text, so each language can lead to a page of its own.
void OpenLocalizedAddress(const std::string& key) {
    platform::Services::Current().Links().Open(Localization::Get(key));
}

}  // namespace

void SettingPopupManage::Init() {
    // Stays set until OnButton_Close clears it. Another way of closing the popup has to clear it
    // too, or the camera stays blocked.
    DataStack_InGame::Current()->BlockCameraMove = true;
    m_pButtonThird->SetActive(false);
    m_pButtonEtc->SetActive(true);
    // Only the button is hidden. Its handler is still bound below, so showing it again would open
    // the coupon popup, whose claim does nothing.
    m_pButton_Coupon->GetNode().SetActive(false);
    BindMainPanel();
    BindSubPopups();
    m_pText_UserID->SetText(InfoManager::Instance()->FirebaseUID);
    OnRefreshLinkAccountSection();
    SetVersionText();
}

void SettingPopupManage::BindMainPanel() {
    m_pButton_Close->onClick.Set(this, &Self::OnButton_Close);
    m_pButton_BG->onClick.Set(this, &Self::OnButton_Close);
    m_pButton_CopyUID->onClick.Set(this, &Self::OnButton_CopyUID);
    m_pButton_ID_Delete->onClick.Set(this, &Self::OnButton_ID_Delete);
    m_pButton_ID_LogOut->onClick.Set(this, &Self::OnButton_ID_LogOut);
    m_pButton_Link->onClick.Set(this, &Self::OnButton_ShowLinkPopup);
    // One handler serves both platforms, so a lambda supplies which one was tapped.
    m_pButton_Unlink_Google->onClick.Set([this] { OnButton_ShowDisconnectPopup(PlatformType::Google); });
    m_pButton_Unlink_Apple->onClick.Set([this] { OnButton_ShowDisconnectPopup(PlatformType::Apple); });
    m_pButton_Notification->onClick.Set(this, &Self::OnButton_Notification);
    m_pButton_Language->onClick.Set(this, &Self::OpenLanguagePopup);
    m_pButton_Support->onClick.Set(this, &Self::OnButton_SendSupport);
    m_pButton_Coupon->onClick.Set(this, &Self::OnButton_ShowCouponPopup);
    m_pButton_Homepage->onClick.Set(this, &Self::OnButton_OpenHomepage);
    m_pButton_Terms->onClick.Set(this, &Self::OnButton_OpenTerms);
    m_pButton_PrivacyPolicy->onClick.Set(this, &Self::OnButton_OpenPrivacyPolicy);
    BindSwitch(m_EffectSound, &ClientDataItem::IsSFXOn, &Self::OnButton_SetEffectSound);
    BindSwitch(m_BGMSound, &ClientDataItem::IsBGMOn, &Self::OnButton_SetBGMSound);
    BindSwitch(m_Vibe, &ClientDataItem::IsVibeOn, &Self::OnButton_SetVibe);
}

void SettingPopupManage::BindSubPopups() {
    m_pButton_Connect_Google->onClick.Set([this] { OnButton_ConnectPlatform(PlatformType::Google); });
    m_pButton_Connect_Apple->onClick.Set([this] { OnButton_ConnectPlatform(PlatformType::Apple); });
    m_pButton_Link_Close->onClick.Set(this, &Self::OnButton_HideLinkPopup);
    m_pButton_Unlink_Close->onClick.Set(this, &Self::OnButton_HideDisconnectPopup);
    m_pButton_Delete_Confirm->onClick.Set(this, &Self::OnButton_ID_Delete_Confirm);
    m_pButton_Delete_Cancel->onClick.Set(this, &Self::OnButton_ID_Delete_Cancel);
    m_pButton_Delete_Close->onClick.Set(this, &Self::OnButton_ID_Delete_Close);
    m_pButton_Notification_Close->onClick.Set(this, &Self::OnButton_Notification_Close);
    m_pButton_Coupon_Claim->onClick.Set(this, &Self::OnButton_ClaimCoupon);
    m_pButton_Coupon_Close->onClick.Set(this, &Self::OnButton_HideCouponPopup);
    m_pButton_AccountCompare_Close->onClick.Set(this, &Self::OnButton_HideAlreadyLinkAccountInfo);
    BindSwitch(m_DailyNoti, &ClientDataItem::DailyNotiOn, &Self::OnButton_Notification_Daily);
    BindSwitch(m_GeneratorNoti, &ClientDataItem::GeneratorNotiOn, &Self::OnButton_Notification_Generator);
    BindSwitch(m_CookNoti, &ClientDataItem::CookNotiOn, &Self::OnButton_Notification_Cook);
    BindSwitch(m_EnergyNoti, &ClientDataItem::EnergyNotiOn, &Self::OnButton_Notification_Energy);
}

// The setting is a pointer to a bool member, which lets one function serve every switch: for
// m_Vibe, the expression below reads IsVibeOn. The present value is drawn at once, without waiting
// for a tap.
void SettingPopupManage::BindSwitch(const Switch& control, Setting setting, void (Self::*handler)()) {
    control.button->onClick.Set(this, handler);
    ShowSwitch(control, Settings().*setting);
}

void SettingPopupManage::SetVersionText() {
    m_pText_Version->SetText("version : " + Application::Version());
}

void SettingPopupManage::ShowSubPopup(Ref<Node> subPopup) {
    m_pPopup->SetActive(true);
    m_pDimSecond->SetActive(true);
    // Null comes from the language popup, which is activated by its own call but still needs the
    // parent and the dim.
    if (subPopup) subPopup->SetActive(true);
}

// Lowers the shared parent and dim whichever sub-popup is passed, so closing one of two open
// together would hide the backing of both.
void SettingPopupManage::HideSubPopup(Ref<Node> subPopup) {
    if (subPopup) subPopup->SetActive(false);
    m_pDimSecond->SetActive(false);
    m_pPopup->SetActive(false);
}

void SettingPopupManage::OnButton_Close() {
    SetActive(false);
    DataStack_InGame::Current()->BlockCameraMove = false;
}

void SettingPopupManage::Flip(const Switch& control, Setting setting) {
    // Must be a reference: with a copy, the flip would never reach the client data that is saved
    // next. A setting that was true becomes false here, is saved, and shows Disable.
    bool& isOn = Settings().*setting;
    isOn = !isOn;
    InfoManager::Instance()->Client->SaveData(false);
    ShowSwitch(control, isOn);
}

void SettingPopupManage::OnButton_SetEffectSound() {
    Flip(m_EffectSound, &ClientDataItem::IsSFXOn);
    // The call takes no value, so it comes after Flip has changed the setting.
    SoundManager::Instance()->SetSoundVolume();
}

void SettingPopupManage::OnButton_SetBGMSound() {
    Flip(m_BGMSound, &ClientDataItem::IsBGMOn);
    SoundManager::Instance()->SetSoundVolume();
}

void SettingPopupManage::OnButton_SetVibe() {
    Flip(m_Vibe, &ClientDataItem::IsVibeOn);
}

void SettingPopupManage::OnButton_Notification_Daily() {
    Flip(m_DailyNoti, &ClientDataItem::DailyNotiOn);
}

void SettingPopupManage::OnButton_Notification_Generator() {
    Flip(m_GeneratorNoti, &ClientDataItem::GeneratorNotiOn);
}

void SettingPopupManage::OnButton_Notification_Cook() {
    Flip(m_CookNoti, &ClientDataItem::CookNotiOn);
}

void SettingPopupManage::OnButton_Notification_Energy() {
    Flip(m_EnergyNoti, &ClientDataItem::EnergyNotiOn);
}

void SettingPopupManage::OpenLanguagePopup() {
    ShowSubPopup(nullptr);
    m_pLanguagePopup->SetActive(true);
    // Started only once the popup is active. A routine that found the container inactive would
    // leave its loop at once and take the dim away from under an open popup.
    StartRoutine(HideDimAfterLanguagePopup());
}

// The language popup closes itself and knows nothing of the dim beneath it.
Task<> SettingPopupManage::HideDimAfterLanguagePopup() {
    while (m_pLanguagePopup->UIContainer()->ActiveSelf()) co_await NextFrame();
    HideSubPopup(nullptr);
}

void SettingPopupManage::OnButton_CopyUID() {
    Clipboard::SetText(InfoManager::Instance()->FirebaseUID);
    CommonUIHelper::Instance()->OnCreateToastMessage("toast_message_account_id_copied");
}

void SettingPopupManage::OnButton_SendSupport() {
    OpenSupportMail();
}

void SettingPopupManage::OnButton_OpenHomepage() {
    // The argument is a text key, so a new address is a change to the localized texts and not to
    // this code.
    OpenLocalizedAddress("url_homepage");
}

void SettingPopupManage::OnButton_OpenTerms() {
    OpenLocalizedAddress("url_terms_and_conditions");
}

void SettingPopupManage::OnButton_OpenPrivacyPolicy() {
    OpenLocalizedAddress("url_privacy_policy");
}

}  // namespace game
