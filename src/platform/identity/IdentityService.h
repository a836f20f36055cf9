#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Service.h"
#include "platform/identity/Identity.h"

namespace platform {

class AccountChooser;
class DeviceStore;
class TokenSigner;

/// Knows who is playing: a guest, or the owner of this machine's one local account per provider. Its records lie
/// outside the device store, so they outlast a log-out.
class IdentityService : public Service {
public:
    using UserCallback = std::function<void(const Result<IdentityUser>&)>;
    using TokenCallback = std::function<void(const Result<std::string>&)>;

    IdentityService(AnswerQueue& answers, DeviceStore& records, const TokenSigner& signer,
                    const AccountChooser& chooser);

    /// Whether the service can run on this device.
    void CheckDependencies(std::function<void(const Outcome&)> done);

    /// The signed-in user, remembered from run to run.
    std::optional<IdentityUser> CurrentUser() const;
    /// The user as these records know it, if anyone can still sign in as it or it is signed in.
    std::optional<IdentityUser> FindUser(const std::string& userId) const;
    /// Whether anyone known to these records can sign in again: the guest, or the owner of a provider's credential.
    /// Records made afresh, because the file was missing, empty or damaged, know nobody until someone signs in.
    bool RemembersAnyone() const;
    /// Signs in the remembered guest, or a new one.
    void SignInAnonymously(UserCallback done);
    /// Signs in the credential's owner, or a new user who then owns it.
    void SignInWithCredential(const Credential& credential, UserCallback done);
    /// The same, asking the provider for the credential first.
    void SignInWithProvider(const std::string& providerId, UserCallback done);
    void SignOut();
    /// Signs the current user out for good, and frees that user's credentials for another to link.
    void DeleteUser();

    /// Gives the credential to the current user. Fails when it has an owner already.
    void LinkWithCredential(const Credential& credential, UserCallback done);
    void LinkWithProvider(const std::string& providerId, UserCallback done);
    void Unlink(const std::string& providerId, UserCallback done);

    /// A fresh token of the current user, for the backend.
    void GetIdToken(TokenCallback done);
    /// The user behind a token of `GetIdToken`; nothing when it is forged or expired. Safe from any thread.
    std::optional<std::string> VerifyIdToken(const std::string& token) const;

private:
    using CredentialUse = void (IdentityService::*)(const Credential&, UserCallback);

    void WithProviderCredential(const std::string& providerId, CredentialUse use, UserCallback done);
    IdentityUser Describe(const std::string& userId) const;
    std::string NewUserId();
    /// There is one remembered guest. One who has to make way returns when the newcomer links again or is deleted.
    void TakeGuestPlace(const std::string& userId);
    void LeaveGuestPlace(const std::string& userId);
    void Enter(const std::string& userId, UserCallback done);
    void Refuse(std::string error, UserCallback done);

    DeviceStore& records_;
    const TokenSigner& signer_;
    const AccountChooser& chooser_;
};

}  // namespace platform
