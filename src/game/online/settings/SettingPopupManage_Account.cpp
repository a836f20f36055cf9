// The account half of the settings popup: link, unlink, delete and log out.
#include "engine/ui/Ui.h"
#include "game/board/BoardManage.h"
#include "game/core/Debug.h"
#include "game/core/EventDelegateManager.h"
#include "game/core/SoundManager.h"
#include "game/online/FirebaseManager.h"
#include "game/online/LeaveAccount.h"
#include "game/online/ServerManager.h"
#include "game/online/SettingPopupManage.h"
#include "game/online/WhileAlive.h"
#include "game/online/title/ProviderSignIn.h"
#include "game/online/title/StorageAlerts.h"
#include "game/player/InfoManager.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/hud/CommonUIManage.h"
#include "game/ui/states/UI_State_Group.h"
#include "platform/Services.h"

namespace game {
namespace {

platform::IdentityService& Identity() {
    return platform::Services::Current().Identity();
}

// Reads the user that SetFirebaseUser stores, so a link or unlink reaches the rows only if that
// call comes before OnRefreshLinkAccountSection.
const platform::IdentityUser& User() {
    return FirebaseManager::Instance()->GetFirebaseUser();
}

// Any type but Google gives Apple's id, so a new PlatformType needs its own case here.
const char* ProviderIdOf(PlatformType type) {
    return type == PlatformType::Google ? platform::kGoogleProviderId : platform::kAppleProviderId;
}

}  // namespace

void SettingPopupManage::OnRefreshLinkAccountSection() {
    const bool hasGoogle = User().IsLinked(platform::kGoogleProviderId);
    const bool hasApple = User().IsLinked(platform::kAppleProviderId);
    m_pRow_Google->SetActive(hasGoogle);
    m_pRow_Apple->SetActive(hasApple);
    // The guest row offers whichever provider is still missing, so it stays until both are linked:
    // with Google alone, the Google and guest rows show. The hint needs no link at all and an
    // unpaid reward. At most two of the four cards are on together.
    m_pRow_Guest->SetActive(!hasGoogle || !hasApple);
    m_pGuestHint->SetActive(!hasGoogle && !hasApple && !InfoManager::Instance()->UserData->IsAccountLinkRewarded());
    m_pButton_Connect_Google->SetInteractable(!hasGoogle);
    m_pButton_Connect_Apple->SetInteractable(!hasApple);
}

// For Apple the identity service runs the whole sign-in by provider id; for Google an id token is
// fetched first and then turned into a credential. Both ways arrive at OnLinkFinished.
void SettingPopupManage::OnButton_ConnectPlatform(PlatformType type) {
    if (type == PlatformType::Apple) return OnClickSignInWithAppleInAndroid();
    RequestGoogleIdToken(WhileAlive(this, &Self::OnAuthenticationFinished));
}

void SettingPopupManage::OnAuthenticationFinished(const platform::Result<std::string>& idToken) {
    if (idToken.Succeeded()) LinkInWithGoogleOnFirebase(idToken.value);
}

void SettingPopupManage::LinkInWithGoogleOnFirebase(const std::string& idToken) {
    Identity().LinkWithCredential({platform::kGoogleProviderId, idToken}, WhileAlive(this, &Self::OnLinkFinished));
}

void SettingPopupManage::OnClickSignInWithAppleInAndroid() {
    Identity().LinkWithProvider(platform::kAppleProviderId, WhileAlive(this, &Self::OnAppleLinkFinished));
}

void SettingPopupManage::OnClickSignInWithApple() {
    // The Ref is tested before use, since the popup may be gone when the credential arrives. A
    // credential that did not succeed is dropped without a message.
    RequestAppleCredential(AppleLogin::Full, GenerateRandomString(kRawNonceLength),
                           [self = Ref<Self>(this)](const auto& credential) {
                               if (self && credential.Succeeded()) self->LinkInWithIosOnFirebase(credential.value);
                           });
}

void SettingPopupManage::LinkInWithIosOnFirebase(const platform::Credential& credential) {
    Identity().LinkWithCredential(credential, WhileAlive(this, &Self::OnLinkFinished));
}

// Neither branch returns: after the log lines OnLinkFinished still gets the result, and decides
// what the player sees.
void SettingPopupManage::OnAppleLinkFinished(const UserResult& result) {
    if (result.Cancelled()) Debug::LogError("LinkInWithCredentialAsync was canceled.");
    if (result.Failed()) Debug::LogError("LinkInWithCredentialAsync encountered an error: " + result.error);
    OnLinkFinished(result);
}

void SettingPopupManage::OnLinkFinished(const UserResult& result) {
    if (result.Cancelled()) return;
    // Every failure, whatever its error, opens this same message; a cancelled link changes
    // nothing.
    if (result.Failed()) {
        CommonUIHelper::Instance()->OpenCommonPopup(CommonPopupType::OneButton, "popup_fb_already_linked_title",
                                                    "popup_fb_already_linked_desc", "button_confirm", "", true,
                                                    WhileAlive(this, &Self::OnButton_LinkFail));
        return;
    }
    // The new user is stored before the rows are refreshed, because they read it through User().
    // The reward hangs on the flag, so linking the second provider pays nothing more.
    FirebaseManager::Instance()->SetFirebaseUser(result.value);
    OnButton_HideLinkPopup();
    OnRefreshLinkAccountSection();
    if (!InfoManager::Instance()->UserData->IsAccountLinkRewarded()) LinkAccount(kLinkRewardJewels);
}

void SettingPopupManage::LinkAccount(int rewardJewels) {
    const auto user = InfoManager::Instance()->UserData;
    user->AddJewel(rewardJewels);
    // Unlinking does not clear this flag, so linking again afterwards pays no second reward.
    user->SetAccountLinkRewardTrue();
    SoundManager::Instance()->PlayOneShot("reward_jewel");
    EventDelegateManager::Instance()->RefreshCurrency();
    DataStack_InGame::Current()->CommonUIManage->RefreshAccountLinkReward();
}

void SettingPopupManage::OnButton_ShowDisconnectPopup(PlatformType type) {
    // AddUnlinkPopup pairs Index_0 with Apple's sprite and Index_1 with Google's. That is the
    // reverse of PlatformType's values (Google 0, Apple 1), so casting the type would show the
    // wrong icon.
    m_pUnlinkIcon->ChangeState(type == PlatformType::Apple ? eStateList::Index_0 : eStateList::Index_1);
    ShowSubPopup(m_pPopup_Account_Unlink);
    // One confirm button serves both providers, so its handler is set anew with the type just
    // asked about.
    m_pButton_Unlink_Confirm->onClick.Set([this, type] { OnButton_DisconnectPlatform(type); });
}

void SettingPopupManage::OnButton_DisconnectPlatform(PlatformType type) {
    if (User().IsLinked(ProviderIdOf(type)))
        Identity().Unlink(ProviderIdOf(type), WhileAlive(this, &Self::OnUnlinkFinished));
}

void SettingPopupManage::OnUnlinkFinished(const UserResult& result) {
    if (result.Cancelled()) return Debug::LogError("UnlinkAsync was canceled.");
    if (result.Failed()) return Debug::LogError("UnlinkAsync encountered an error: " + result.error);
    // Reached on success alone: after a cancel or a failure the popup stays up and the stored user
    // is unchanged.
    FirebaseManager::Instance()->SetFirebaseUser(result.value);
    OnButton_HideDisconnectPopup();
    OnRefreshLinkAccountSection();
}

// The word has to be typed afresh each time, or a single tap could delete the account.
void SettingPopupManage::OnButton_ID_Delete() {
    m_pInput_Delete->SetText("");
    ShowSubPopup(m_pPopup_Account_Delete);
}

void SettingPopupManage::OnButton_ID_Delete_Confirm() {
    // The text has to match exactly; with anything else the tap does nothing. The account is
    // forgotten from the backend's callback, not straight from the tap.
    if (m_pInput_Delete->GetText() != kDeleteWord) return;
    ServerManager::Instance()->Server_DisableAccount([](const BaseResponse&) { ForgetAccountAndQuit(); }, {});
}

void SettingPopupManage::OnButton_ID_LogOut() {
    ShowSubPopup(nullptr);
    const Action cancel = WhileAlive(this, &Self::OnAction_Cancel);
    CommonUIHelper::Instance()->OpenCommonPopup(CommonPopupType::Caution_TwoButton, "popup_account_logout_title",
                                                "popup_account_logout_desc", "popup_account_logout_confirm",
                                                "popup_account_logout_cancel", true,
                                                WhileAlive(this, &Self::OnAction_LogOut), cancel, cancel);
}

// The device is wiped only once the backend has the save. Any other end quits with the player still signed in. A disk
// that cannot take the save holds the sign-out for as long as it lasts, and the player is told so.
void SettingPopupManage::OnAction_LogOut() {
    // The quest token and the timer are cancelled first, then the data are saved and their
    // versions updated, and only then is the upload asked for. Moving UploadAndSignOut up would
    // ask for it ahead of the save.
    const auto player = InfoManager::Instance();
    player->DailyQuest->CancelToken();
    player->UserData->CancelTimer();
    MarkSignOutBegun();
    player->SaveAllLocalData();
    player->UpdateAllDataVersions();
    CommonUIHelper::Instance()->OnCreateServerLoadingPopup();
    ServerManager::Instance()->BeginSignOut();
    UploadAndSignOut();
    platform::DeviceStore::Current().EndBackOff();
}

void SettingPopupManage::UploadAndSignOut() {
    // None of these lambdas captures the popup, so the sign-out does not depend on it. The first
    // leads on to OnUpdateSaveSuccess; the last quits without a wipe.
    ServerManager::Instance()->Server_UpdateSaveData([](const BaseResponse&) { OnUpdateSaveSuccess(); }, {},
                                                     InfoManager::Instance()->ServerSaveTypeAllList,
                                                     [] { Engine::Current().Quit(); });
}

// What changed after the upload was built, such as a purchase delivered meanwhile, is not in it: the wipe waits for
// one that holds it. A guest stays signed in: there is no credential to come back with.
void SettingPopupManage::OnUpdateSaveSuccess() {
    // This can go round more than once: if a purchase arrives during the first upload, its answer
    // finds another upload owed and starts a second. Only an answer that finds nothing owed goes
    // on to the wipe.
    if (ServerManager::Instance()->OwesAnUpload()) return UploadAndSignOut();
    if (const auto board = DataStack_InGame::Current()->BoardManage) board->SetInitDoneFalse();
    if (!User().providers.empty()) Identity().SignOut();
    WipeDeviceAndQuit();
}

}  // namespace game
