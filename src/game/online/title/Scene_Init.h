#pragma once

#include <string>

#include "engine/ui/UiFwd.h"
#include "game/core/scene/CScene.h"
#include "game/player/enums/LoginType.h"
#include "platform/Outcome.h"
#include "platform/identity/Identity.h"

namespace game {

class ProgressBar;

/// The root of the title scene. It starts the app behind a loading bar, signs a remembered player in or offers the
/// ways to sign in, and hands the user's token to ServerManager, whose chain loads the game.
class Scene_Init : public CScene {
public:
    void Login(LoginType type);
    /// The native Apple road that first tries to get by without a question.
    Task<> AppleLoginProcess();

    Ref<Image> _logo;
    Ref<Node> m_pObject_TouchText;
    Ref<Text> m_pText_TouchText;
    Ref<Node> m_pObject_Button;
    Ref<Button> m_pButton_PlayStart, m_pButton_Account;
    Ref<Text> m_pText_PlayButton, m_pText_Account;
    Ref<Node> m_pObject_Account_Link;
    Ref<Text> m_pText_Account_Title, m_pText_Account_Desc;
    Ref<Button> m_pButton_Google, m_pButton_Apple, m_pButton_Account_Close;
    Ref<Node> m_pObject_UserID;
    Ref<Text> m_pText_UserID, m_pText_Version;
    Ref<ProgressBar> m_pProgressBar;
    Ref<Image> m_pSlicedFilledImage;

protected:
    void Awake() override;
    void Initialize() override { StartUp(); }
    // The services deliver their answers by themselves, so the title has no work of its own in a frame or at its end.
    void Destroy() override {}
    void Inner_Update() override {}
    void Inner_FixedUpdate() override {}

private:
    using UserResult = platform::Result<platform::IdentityUser>;
    using TokenResult = platform::Result<std::string>;

    Task<> StartUp();
    Task<> SetClientSettings();
    Task<> LoadBehindBar();
    void ShowLogo();
    void ShowStatus(const std::string& key);
    void SetUpButtons();
    void ReportException(const std::exception& error, const std::string& where);

    void CheckFirebaseDependencies();
    void OnDependenciesChecked(const platform::Outcome& outcome);
    void StartSdkManagers();
    void BeginLogin();
    void LoginProcess();
    void LoginProcess_WithButton();
    void ShowButtons();
    void HideButtons();

    void OnButton_Play();
    void OnButton_Account() { m_pObject_Account_Link->SetActive(true); }
    void OnButton_Account_Close() { m_pObject_Account_Link->SetActive(false); }
    void OnButton_SignInGoogle();
    void OnButton_SignInApple();

    void OnGuestSignedIn(const UserResult& result);
    void OnAuthenticationFinished(const TokenResult& idToken);
    void SignInWithGoogleOnFirebase(const std::string& idToken);
    void OnGoogleSignedIn(const UserResult& result);
    void OnClickSignInWithAppleInAndroid();
    void OnClickSignInWithApple();
    void OnAppleCredential(const platform::Result<platform::Credential>& credential);
    void OnAppleSignedIn(const UserResult& result);

    void GetUserIDToken();
    void OnUserIDToken(const TokenResult& token);

    platform::IdentityUser m_pUser;
    std::string m_strClient_Version;
    /// The save lost the mark of an owner whom nobody can sign in as any more, and the player is yet to be told.
    bool m_isSignInReset = false;
};

}  // namespace game
