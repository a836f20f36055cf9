#pragma once

#include <string>

#include "engine/ui/UiFwd.h"
#include "game/online/settings/PlatformType.h"
#include "game/ui/BaseUI.h"
#include "platform/Outcome.h"
#include "platform/identity/Identity.h"

namespace game {

class LanguagePopup;
class UI_State_Group;
struct ClientDataItem;

/// The settings popup: the device's switches, the links to support and the web, and the account, which can be linked,
/// unlinked, logged out of and deleted. One sub-popup at a time opens over it, on a second dim.
class SettingPopupManage : public BaseUI {
public:
    /// A button that flips one of the client settings and shows Normal for on, Disable for off.
    struct Switch {
        Ref<Button> button;
        Ref<UI_State_Group> state;
    };

    static constexpr int kLinkRewardJewels = 20;
    /// What the player must type to delete the account, in every language.
    static constexpr const char* kDeleteWord = "DELETE";

    /// After each showing: binds the buttons and shows the present state.
    void Init();
    void OnRefreshLinkAccountSection();
    /// The native Apple road, for devices that have it.
    void OnClickSignInWithApple();

    // The main panel.
    Ref<Button> m_pButton_BG, m_pButton_Close;
    Ref<Text> m_pText_UserID, m_pText_Version;
    Ref<Button> m_pButton_CopyUID, m_pButton_ID_Delete, m_pButton_ID_LogOut;
    Ref<Node> m_pRow_Google, m_pRow_Apple, m_pRow_Guest, m_pGuestHint;
    Ref<Button> m_pButton_Unlink_Google, m_pButton_Unlink_Apple, m_pButton_Link;
    Switch m_EffectSound, m_BGMSound, m_Vibe;
    Ref<Button> m_pButton_Notification, m_pButton_Language, m_pButton_Support, m_pButton_Coupon;
    Ref<Button> m_pButton_Homepage, m_pButton_Terms, m_pButton_PrivacyPolicy;
    Ref<Node> m_pButtonThird, m_pButtonEtc;

    // The sub-popups.
    Ref<Node> m_pPopup, m_pDimSecond;
    Ref<Node> m_pPopup_Account_Link;
    Ref<Button> m_pButton_Connect_Google, m_pButton_Connect_Apple, m_pButton_Link_Close;
    Ref<Node> m_pPopup_Account_Unlink;
    Ref<UI_State_Group> m_pUnlinkIcon;
    Ref<Button> m_pButton_Unlink_Confirm, m_pButton_Unlink_Close;
    Ref<Node> m_pPopup_Account_Delete;
    Ref<InputField> m_pInput_Delete;
    Ref<Button> m_pButton_Delete_Confirm, m_pButton_Delete_Cancel, m_pButton_Delete_Close;
    Ref<Node> m_pPopup_Notification;
    Switch m_DailyNoti, m_GeneratorNoti, m_CookNoti, m_EnergyNoti;
    Ref<Button> m_pButton_Notification_Close;
    Ref<Node> m_pPopup_GiftCode;
    Ref<Button> m_pButton_Coupon_Claim, m_pButton_Coupon_Close;
    Ref<Node> m_pPopup_AccountCompare;
    Ref<Button> m_pButton_AccountCompare_Close;
    Ref<LanguagePopup> m_pLanguagePopup;

private:
    using Self = SettingPopupManage;
    using Setting = bool ClientDataItem::*;
    using UserResult = platform::Result<platform::IdentityUser>;

    void BindMainPanel();
    void BindSubPopups();
    void BindSwitch(const Switch& control, Setting setting, void (Self::*handler)());
    void SetVersionText();
    /// An empty sub-popup stands for one that draws itself elsewhere.
    void ShowSubPopup(Ref<Node> subPopup);
    void HideSubPopup(Ref<Node> subPopup);
    void OnButton_Close();

    void Flip(const Switch& control, Setting setting);
    void OnButton_SetEffectSound();
    void OnButton_SetBGMSound();
    void OnButton_SetVibe();
    void OnButton_Notification_Daily();
    void OnButton_Notification_Generator();
    void OnButton_Notification_Cook();
    void OnButton_Notification_Energy();

    void OnButton_Notification() { ShowSubPopup(m_pPopup_Notification); }
    void OnButton_Notification_Close() { HideSubPopup(m_pPopup_Notification); }
    void OnButton_ShowCouponPopup() { ShowSubPopup(m_pPopup_GiftCode); }
    void OnButton_HideCouponPopup() { HideSubPopup(m_pPopup_GiftCode); }
    /// The backend issues no gift codes, which is why the coupon button is hidden.
    void OnButton_ClaimCoupon() {}
    void OnButton_HideAlreadyLinkAccountInfo() { HideSubPopup(m_pPopup_AccountCompare); }
    void OpenLanguagePopup();
    Task<> HideDimAfterLanguagePopup();
    void OnButton_CopyUID();
    void OnButton_SendSupport();
    void OnButton_OpenHomepage();
    void OnButton_OpenTerms();
    void OnButton_OpenPrivacyPolicy();

    // The account; these are in settings/SettingPopupManage_Account.cpp.
    void OnButton_ShowLinkPopup() { ShowSubPopup(m_pPopup_Account_Link); }
    void OnButton_HideLinkPopup() { HideSubPopup(m_pPopup_Account_Link); }
    void OnButton_LinkFail() { OnButton_HideLinkPopup(); }
    void OnButton_ConnectPlatform(PlatformType type);
    void OnAuthenticationFinished(const platform::Result<std::string>& idToken);
    void LinkInWithGoogleOnFirebase(const std::string& idToken);
    void OnClickSignInWithAppleInAndroid();
    void LinkInWithIosOnFirebase(const platform::Credential& credential);
    void OnAppleLinkFinished(const UserResult& result);
    void OnLinkFinished(const UserResult& result);
    void LinkAccount(int rewardJewels);

    void OnButton_ShowDisconnectPopup(PlatformType type);
    void OnButton_HideDisconnectPopup() { HideSubPopup(m_pPopup_Account_Unlink); }
    void OnButton_DisconnectPlatform(PlatformType type);
    void OnUnlinkFinished(const UserResult& result);

    void OnButton_ID_Delete();
    void OnButton_ID_Delete_Confirm();
    void OnButton_ID_Delete_Close() { HideSubPopup(m_pPopup_Account_Delete); }
    void OnButton_ID_Delete_Cancel() { OnButton_ID_Delete_Close(); }

    void OnButton_ID_LogOut();
    void OnAction_LogOut();
    void OnAction_Cancel() { HideSubPopup(nullptr); }
    /// Uploads every part, and signs out once the account holds them.
    static void UploadAndSignOut();
    static void OnUpdateSaveSuccess();
};

}  // namespace game
