/*
 * Drives the title from the first frame to the server login. StartUp sets the language, loads the
 * managers behind the bar and then asks the identity service whether it can run. The answer leads
 * either to an automatic login or to the buttons, and each sign-in road ends in GetUserIDToken.
 * From there the user's token goes to ServerManager, which takes over. Most steps are callbacks,
 * so the order is held by each one starting the next, with `m_pUser` carrying the user between
 * them.
 */
#include "game/online/title/Scene_Init.h"

#include <map>

#include "engine/assets/Assets.h"
#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "game/boot/AppInstance.h"
#include "game/core/Application.h"
#include "game/core/Debug.h"
#include "game/core/SoundManager.h"
#include "game/core/assets/SpriteManager.h"
#include "game/online/AdjustManager.h"
#include "game/online/CrashReportHelper.h"
#include "game/online/FaceBookManager.h"
#include "game/online/FirebaseCloudMessagingManage.h"
#include "game/online/FirebaseManager.h"
#include "game/online/ServerManager.h"
#include "game/online/WhileAlive.h"
#include "game/online/title/ConnectionErrorPopup.h"
#include "game/online/title/ProviderSignIn.h"
#include "game/online/title/SaveConflictPopups.h"
#include "game/online/title/StorageAlerts.h"
#include "game/player/InfoManager.h"
#include "game/ui/gauges/ProgressBar.h"
#include "platform/Services.h"

namespace game {
namespace {

constexpr double kLogoSeconds = 2;

platform::IdentityService& Identity() {
    return platform::Services::Current().Identity();
}

// A language without an entry falls back to the English logo: "Korean" gives
// NoAtlas/title_logo_KR.png, and a language missing from the table gives
// NoAtlas/title_logo_EN.png.
std::string LogoAddress(const std::string& language) {
    static const std::map<std::string, std::string> kRegions = {{"Indonesian", "IN"}, {"Japanese", "JP"},
                                                                {"Korean", "KR"},     {"Thai", "TH"},
                                                                {"Vietnamese", "VN"}, {"ChineseTraditional", "TW"}};
    const auto region = kRegions.find(language);
    return fmt::format("NoAtlas/title_logo_{}.png", region == kRegions.end() ? "EN" : region->second);
}

void PlayTitleMusic() {
    const auto sound = SoundManager::CreateInstance();
    sound->Init();
    // The stored volume is applied before the music starts, so that it does not begin at another
    // level.
    sound->SetSoundVolumeFromLocal();
    sound->Play("BGM_Title", SoundType::BGM);
}

}  // namespace

void Scene_Init::Awake() {
    m_pText_Version->SetText("version : " + Application::Version());
    // Before anyone signs in, so that the first user to do so gets the save of an owner whom nobody can sign in as.
    m_isSignInReset = InfoManager::ForgetLostSaveOwner();
}

// Initialize drops the returned task, so no caller could receive an exception from it. Errors are
// therefore caught here, shown in the status line and reported.
Task<> Scene_Init::StartUp() {
    try {
        m_pProgressBar->GetNode().SetActive(false);
        m_pProgressBar->SetImageComplete(false);
        co_await SetClientSettings();
        if (AppInstance::Instance()->HasStartupFailed()) co_return;
        // OnUserIDToken sends this version to the server, so it must be set before the dependency
        // check, which can lead straight to a login.
        m_strClient_Version = Application::Version();
        SetUpButtons();
        WatchDeviceStore();
        CheckFirebaseDependencies();
    } catch (const std::exception& error) {
        m_pProgressBar->GetNode().SetActive(false);
        ShowStatus("title_start_failed");
        ReportException(error, "Scene_Init::Initialize");
    }
}

// The localization comes before the logo and the status line, because both are chosen by language.
// The pause then holds the logo for two seconds before loading starts, however fast the loading
// is.
Task<> Scene_Init::SetClientSettings() {
    PlayTitleMusic();
    AppInstance::CreateInstance()->SetLocalization();
    ShowLogo();
    ShowStatus("title_checking_current_user");
    co_await Delay(kLogoSeconds);
    co_await LoadBehindBar();

    // A failed start shows its own screen, above the title.
    const auto app = AppInstance::Instance();
    while (!app->GetCreateManagerDone() && !app->HasStartupFailed()) co_await NextFrame();
    if (app->HasStartupFailed()) co_return;

    // Only now are the tokens of these events loaded, and is it known whether this is the first session.
    AdjustManager::LogEvent("aj_app_open");
    if (FirebaseManager::IsFirstSession()) AdjustManager::LogEvent("aj_first_open");
}

Task<> Scene_Init::LoadBehindBar() {
    Image& bar = *m_pSlicedFilledImage;
    m_pProgressBar->GetNode().SetActive(true);
    bar.SetFillAmount(0);
    co_await NextFrame();

    bar.SetFillAmount(0.2f);
    AppInstance::Instance()->Init();
    AdjustManager::CreateInstance();
    bar.SetFillAmount(0.3f);
    co_await NextFrame();

    const auto sprites = SpriteManager::CreateInstance();
    bar.SetFillAmount(0.5f);
    co_await sprites->LoadErrorSprite();
    bar.SetFillAmount(0.55f);
    co_await sprites->LoadSpritePaths();
    bar.SetFillAmount(0.7f);
    co_await NextFrame();
    bar.SetFillAmount(0.75f);
    co_await NextFrame();

    FaceBookManager::CreateInstance();
    bar.SetFillAmount(0.9f);
}

void Scene_Init::ShowLogo() {
    _logo->SetSprite(Assets::LoadSprite(LogoAddress(Localization::Language())));
    _logo->GetNode().SetActive(true);
}

void Scene_Init::ShowStatus(const std::string& key) {
    m_pObject_TouchText->SetActive(true);
    m_pText_TouchText->SetText(Localization::Get(key));
}

// Texts can be set only now that the language is known. The handlers of the play and account
// buttons are left to ShowButtons, which sets them whenever the buttons are offered.
void Scene_Init::SetUpButtons() {
    m_pObject_Button->SetActive(false);
    m_pText_PlayButton->SetText(Localization::Get("title_button_guest_play"));
    m_pText_Account->SetText(Localization::Get("title_button_platform_login"));
    m_pText_Account_Title->SetText(Localization::Get("popup_login_select_title"));
    m_pText_Account_Desc->SetText(Localization::Get("popup_login_select_desc"));
    m_pButton_Apple->onClick.Set(this, &Scene_Init::OnButton_SignInApple);
    m_pButton_Google->onClick.Set(this, &Scene_Init::OnButton_SignInGoogle);
    m_pButton_Account_Close->onClick.Set(this, &Scene_Init::OnButton_Account_Close);
}

void Scene_Init::ReportException(const std::exception& error, const std::string& where) {
    Debug::LogErrorFormat("{}: {}", where, error.what());
    CrashReportHelper::Instance()->OnLogException(error.what(), where, LogLevel::Exception);
}

void Scene_Init::CheckFirebaseDependencies() {
    Identity().CheckDependencies(WhileAlive(this, &Scene_Init::OnDependenciesChecked));
}

// Without the identity service no sign-in is possible, so a failure ends in the quit popup.
// Otherwise the remembered user is read first and the managers are created next, since the login
// steps that follow use them.
void Scene_Init::OnDependenciesChecked(const platform::Outcome& outcome) {
    if (!outcome.Succeeded()) {
        Debug::LogError("The identity service is not available: " + outcome.error);
        return OpenConnectionErrorPopup();
    }
    platform::Services& services = platform::Services::Current();
    m_pProgressBar->GetNode().SetActive(false);
    services.Analytics().SetCollectionEnabled(true);
    // With nobody signed in, this is a default user, which must not count as valid, because
    // BeginLogin decides by that.
    m_pUser = Identity().CurrentUser().value_or(platform::IdentityUser());
    InfoManager::Instance()->SetRememberedUser(m_pUser.id);
    // The action is empty because the sign-in does not wait for this popup: it goes on through
    // AfterCommit below, whether or not the player has confirmed.
    if (m_isSignInReset) OpenSignInResetPopup({});
    StartSdkManagers();
    if (m_isSignInReset) {
        // Nobody signs in before the lost owner's mark is off the disk, or records that know the new user could meet
        // that mark at the next start and set the cafe aside. On a full disk this waits for room, under "Cannot Save".
        services.Store().AfterCommit(WhileAlive(this, &Scene_Init::BeginLogin));
    } else {
        BeginLogin();
    }
    services.CrashLog().SetReportUncaughtExceptionsAsFatal(true);
}

void Scene_Init::BeginLogin() {
    m_pUser.IsValid() ? LoginProcess() : LoginProcess_WithButton();
}

void Scene_Init::StartSdkManagers() {
    FirebaseManager::CreateInstance()->SetFirebaseAuth(&Identity());
    FirebaseCloudMessagingManage::CreateInstance();
    FirebaseManager::LogLaunchStep("FireBase Login");
    FirebaseManager::LogLoginStep("Firebase Login");
}

// A valid user is not enough for an automatic login: the stored login type must also be set, or
// the player is asked again. The identity service is then asked once more, since BeginLogin may
// have been held back after `m_pUser` was read.
void Scene_Init::LoginProcess() {
    m_pSlicedFilledImage->SetFillAmount(1);
    m_pProgressBar->GetNode().SetActive(false);
    FirebaseManager::LogLoginStep("Login Process");
    if (InfoManager::Instance()->Client->GetLoginType() == LoginType::None) return LoginProcess_WithButton();

    FirebaseManager::LogLoginStep("Auto Login");
    Identity().CurrentUser() ? GetUserIDToken() : ShowButtons();
}

void Scene_Init::LoginProcess_WithButton() {
    ShowButtons();
    FirebaseManager::LogLoginStep("Show Button");
}

// Sign-in callbacks come back here when they do not succeed, so the player can try again or choose
// another way. The status line is hidden because it would still show an earlier step.
void Scene_Init::ShowButtons() {
    m_pObject_TouchText->SetActive(false);
    m_pObject_Button->SetActive(true);
    m_pButton_PlayStart->onClick.Set(this, &Scene_Init::OnButton_Play);
    m_pButton_Account->onClick.Set(this, &Scene_Init::OnButton_Account);
}

// The account panel goes too, or a second sign-in could start beside the first.
void Scene_Init::HideButtons() {
    m_pObject_Button->SetActive(false);
    m_pObject_Account_Link->SetActive(false);
}

// The buttons go before the request starts, so a second press cannot begin another login while the
// first is waiting.
void Scene_Init::OnButton_Play() {
    HideButtons();
    FirebaseManager::LogLaunchStep("Play Button Touched");
    FirebaseManager::LogLoginStep("Click Button Guest");
    Login(LoginType::Guest);
}

void Scene_Init::OnButton_SignInGoogle() {
    FirebaseManager::LogLoginStep("Click Button Google");
    HideButtons();
    Login(LoginType::Android);
}

void Scene_Init::OnButton_SignInApple() {
    FirebaseManager::LogLoginStep("Click Button Apple");
    HideButtons();
    Login(LoginType::IOS_inAndroid);
}

// The type is stored before the result is known, and a failed attempt does not reset it.
// LoginProcess therefore checks for a current user as well as the type. A type without a case
// here, such as None, quits the game.
void Scene_Init::Login(LoginType type) {
    InfoManager::Instance()->Client->SetLoginType(type);
    switch (type) {
        case LoginType::Android:
        case LoginType::Android_inIOS:
            return RequestGoogleIdToken(WhileAlive(this, &Scene_Init::OnAuthenticationFinished));
        case LoginType::IOS_inAndroid: return OnClickSignInWithAppleInAndroid();
        case LoginType::IOS_inIOS:
            if (platform::Services::Current().Apple().IsSupported()) OnClickSignInWithApple();
            return;
        case LoginType::Guest: return Identity().SignInAnonymously(WhileAlive(this, &Scene_Init::OnGuestSignedIn));
        default: return Engine::Current().Quit();
    }
}

// The guest's ID is also given to the client data here, in addition to the places that
// GetUserIDToken fills for all kinds of login.
void Scene_Init::OnGuestSignedIn(const UserResult& result) {
    if (!result.Succeeded()) return ShowButtons();
    InfoManager::Instance()->Client->SetFirebaseUID(result.value.id);
    GetUserIDToken();
}

void Scene_Init::OnAuthenticationFinished(const TokenResult& idToken) {
    idToken.Succeeded() ? SignInWithGoogleOnFirebase(idToken.value) : ShowButtons();
}

// Google takes two steps: the bridge yields an ID token, and the identity service turns it into a
// user. No nonce is passed, unlike in the Apple credential.
void Scene_Init::SignInWithGoogleOnFirebase(const std::string& idToken) {
    Identity().SignInWithCredential({platform::kGoogleProviderId, idToken},
                                    WhileAlive(this, &Scene_Init::OnGoogleSignedIn));
}

void Scene_Init::OnGoogleSignedIn(const UserResult& result) {
    if (!result.Succeeded()) return ShowButtons();
    GetUserIDToken();
    FirebaseManager::LogLaunchStep("Google Login");
}

// Here the identity service runs the whole Apple login itself, so neither the native bridge nor a
// nonce is involved. The answer still ends in OnAppleSignedIn, as on the native road.
void Scene_Init::OnClickSignInWithAppleInAndroid() {
    Identity().SignInWithProvider(platform::kAppleProviderId, WhileAlive(this, &Scene_Init::OnAppleSignedIn));
}

void Scene_Init::OnClickSignInWithApple() {
    RequestAppleCredential(AppleLogin::Full, GenerateRandomString(kRawNonceLength),
                           WhileAlive(this, &Scene_Init::OnAppleCredential));
}

// Tries the quick login first and the full one only if that does not succeed, both with the same
// nonce. The bridge answers through a callback, so the coroutine looks once a frame whether the
// shared answer has been filled. The callback owns a share of it and can still write to it after
// the coroutine has ended.
Task<> Scene_Init::AppleLoginProcess() {
    using CredentialResult = platform::Result<platform::Credential>;
    try {
        const std::string rawNonce = GenerateRandomString(kRawNonceLength);
        const auto answer = std::make_shared<std::optional<CredentialResult>>();
        for (const AppleLogin login : {AppleLogin::Quick, AppleLogin::Full}) {
            // Clears the quick login's answer, or the wait below would end at once on that old
            // result and never see the full login's.
            answer->reset();
            RequestAppleCredential(login, rawNonce,
                                   [answer](const CredentialResult& credential) { *answer = credential; });
            while (!*answer) co_await NextFrame();
            if (answer->value().Succeeded()) break;
        }
        // This is the last answer received, so if both attempts fail, the full login's result
        // leads back to the buttons.
        OnAppleCredential(answer->value());
    } catch (const std::exception& error) {
        ShowButtons();
        ReportException(error, "Scene_Init::AppleLoginProcess");
    }
}

void Scene_Init::OnAppleCredential(const platform::Result<platform::Credential>& credential) {
    if (!credential.Succeeded()) return ShowButtons();
    Identity().SignInWithCredential(credential.value, WhileAlive(this, &Scene_Init::OnAppleSignedIn));
}

// Success and failure are tested separately: a result that is neither returns to the buttons
// without an error in the log.
void Scene_Init::OnAppleSignedIn(const UserResult& result) {
    if (result.Failed()) Debug::LogError("The Apple sign-in failed: " + result.error);
    if (!result.Succeeded()) return ShowButtons();
    FirebaseManager::LogLaunchStep("Apple Login");
    GetUserIDToken();
}

// All sign-in roads meet here. The user is read again because `m_pUser` dates from the start-up
// and may be empty or belong to an earlier state. Both managers learn the user before the token is
// requested, so they are ready when the answer starts the server login.
void Scene_Init::GetUserIDToken() {
    ShowStatus("title_signin_to_server");
    m_pUser = Identity().CurrentUser().value_or(platform::IdentityUser());
    FirebaseManager::Instance()->SetFirebaseUser(m_pUser);
    InfoManager::Instance()->SetFirebaseUID(m_pUser.id);
    Identity().GetIdToken(WhileAlive(this, &Scene_Init::OnUserIDToken));
}

// The user ID is shown before the token is checked, so it can be read even when the connection
// popup opens. On success the server manager must receive the token and version through Init
// before Login is called.
void Scene_Init::OnUserIDToken(const TokenResult& token) {
    m_pObject_UserID->SetActive(true);
    m_pText_UserID->SetText("UID : " + m_pUser.id);
    if (!token.Succeeded()) return OpenConnectionErrorPopup();

    ServerManager::Instance()->Init(token.value, m_strClient_Version);
    FirebaseManager::LogLoginStep("Get Firebase Token");
    ServerManager::Instance()->Login();
}

}  // namespace game
