/*
 * Turns sign-ins into changes of a few string records and answers with the user those records then
 * describe. One key names the current user, one the remembered guest and one per provider its
 * owner; a user has no record beyond these ids, so linking, unlinking and deleting only move or
 * erase ids. Each successful sign-in, link or unlink edits those keys first and ends in `Enter`,
 * which builds its answer from them. Logins by provider go through the account chooser and come
 * back to the same credential methods.
 */
#include "platform/identity/IdentityService.h"

#include <algorithm>

#include "engine/base/DateTime.h"
#include "platform/identity/AccountChooser.h"
#include "platform/identity/Crypto.h"
#include "platform/identity/TokenSigner.h"
#include "platform/storage/DeviceStore.h"

namespace platform {
namespace {

constexpr const char* kCurrentUserKey = "identity/current";
constexpr const char* kGuestKey = "identity/guest";
constexpr const char* kUserCountKey = "identity/user_count";
constexpr const char* kDisplacedGuestPrefix = "identity/displaced_by/";
constexpr const char* kBackendAudience = "backend";
constexpr std::size_t kUserIdLength = 20;

// With an empty provider id this is the common prefix of the owner keys, which `RemembersAnyone`
// uses to list them.
std::string OwnerKey(const std::string& providerId) {
    return "identity/owner/" + providerId;
}

/// Names the guest whose place this user took by unlinking.
std::string DisplacedGuestKey(const std::string& userId) {
    return kDisplacedGuestPrefix + userId;
}

}  // namespace

IdentityService::IdentityService(AnswerQueue& answers, DeviceStore& records, const TokenSigner& signer,
                                 const AccountChooser& chooser)
    : Service(answers), records_(records), signer_(signer), chooser_(chooser) {}

void IdentityService::CheckDependencies(std::function<void(const Outcome&)> done) {
    if (!AnswerFault(done)) Answer(std::move(done), Outcome{});
}

std::optional<IdentityUser> IdentityService::CurrentUser() const {
    const auto userId = records_.Find(kCurrentUserKey);
    if (!userId) return std::nullopt;
    return Describe(*userId);
}

// A guest who had to make way for another can come back, so it counts as well.
std::optional<IdentityUser> IdentityService::FindUser(const std::string& userId) const {
    // `Describe` builds a user from whatever id it is given, so unknown ids have to be turned away
    // here and by the check below.
    if (userId.empty()) return std::nullopt;
    IdentityUser user = Describe(userId);
    const bool isKnown = !user.providers.empty() || records_.Find(kCurrentUserKey) == userId ||
                         records_.Find(kGuestKey) == userId ||
                         std::ranges::any_of(records_.Keys(kDisplacedGuestPrefix),
                                             [&](const std::string& key) { return records_.Find(key) == userId; });
    if (!isKnown) return std::nullopt;
    return user;
}

bool IdentityService::RemembersAnyone() const {
    return records_.HasKey(kGuestKey) || !records_.Keys(OwnerKey("")).empty();
}

// Creates a guest only when none is remembered, so signing out and in again leads back to the same
// user.
void IdentityService::SignInAnonymously(UserCallback done) {
    if (AnswerFault(done)) return;
    if (!records_.HasKey(kGuestKey)) records_.SetString(kGuestKey, NewUserId());
    Enter(records_.GetString(kGuestKey), std::move(done));
}

void IdentityService::SignInWithCredential(const Credential& credential, UserCallback done) {
    if (AnswerFault(done)) return;
    // Has to come before the owner record is written, or a refused credential would still leave a
    // new user behind.
    if (!chooser_.IsGenuine(credential)) return Refuse("the credential is not valid", std::move(done));

    const std::string ownerKey = OwnerKey(credential.providerId);
    if (!records_.HasKey(ownerKey)) records_.SetString(ownerKey, NewUserId());
    Enter(records_.GetString(ownerKey), std::move(done));
}

void IdentityService::SignInWithProvider(const std::string& providerId, UserCallback done) {
    WithProviderCredential(providerId, &IdentityService::SignInWithCredential, std::move(done));
}

// Forgets only who is current. The guest and owner records stay, so the same user can sign in
// again.
void IdentityService::SignOut() {
    records_.DeleteKey(kCurrentUserKey);
}

void IdentityService::DeleteUser() {
    // A copy taken before the deletions: its provider list is read from the very owner keys that
    // the loop removes.
    const auto user = CurrentUser();
    if (!user) return;
    for (const std::string& providerId : user->providers) records_.DeleteKey(OwnerKey(providerId));
    // Does nothing unless this user is the remembered guest; if it is, a guest it displaced gets
    // the place back.
    LeaveGuestPlace(user->id);
    SignOut();
}

void IdentityService::LinkWithCredential(const Credential& credential, UserCallback done) {
    if (AnswerFault(done)) return;
    const auto user = CurrentUser();
    if (!user) return Refuse("nobody is signed in", std::move(done));
    if (!chooser_.IsGenuine(credential)) return Refuse("the credential is not valid", std::move(done));
    // Only the key's presence counts, so this also refuses a provider that the current user has
    // linked already. Each provider has at most one owner on this machine.
    if (records_.HasKey(OwnerKey(credential.providerId)))
        return Refuse("the credential is already in use", std::move(done));

    records_.SetString(OwnerKey(credential.providerId), user->id);
    // A linked user can return through the provider and gives up the guest place; otherwise the
    // next anonymous sign-in would enter this account.
    LeaveGuestPlace(user->id);
    Enter(user->id, std::move(done));
}

void IdentityService::LinkWithProvider(const std::string& providerId, UserCallback done) {
    WithProviderCredential(providerId, &IdentityService::LinkWithCredential, std::move(done));
}

void IdentityService::Unlink(const std::string& providerId, UserCallback done) {
    if (AnswerFault(done)) return;
    const auto user = CurrentUser();
    if (!user || !user->IsLinked(providerId)) return Refuse("that provider is not linked", std::move(done));

    // `user` was read before this deletion, so a provider count of 1 below means that the one
    // removed here was the last.
    records_.DeleteKey(OwnerKey(providerId));
    // Without its last provider, playing as a guest is the only way back into this account.
    if (user->providers.size() == 1) TakeGuestPlace(user->id);
    Enter(user->id, std::move(done));
}

void IdentityService::GetIdToken(TokenCallback done) {
    if (AnswerFault(done)) return;
    const auto user = CurrentUser();
    if (!user) return Answer(std::move(done), Result<std::string>::Failure("nobody is signed in"));
    Answer(std::move(done), Result<std::string>::Success(signer_.Sign(kBackendAudience, user->id)));
}

// Looks at the signature and the expiry alone, not at the records; `FindUser` tells whether they
// still know the user.
std::optional<std::string> IdentityService::VerifyIdToken(const std::string& token) const {
    return signer_.Verify(kBackendAudience, token);
}

// Shared by sign-in and link, which differ only in the member function `use` that receives the
// credential. The lambda copies its arguments because the chooser gets it as a callback.
void IdentityService::WithProviderCredential(const std::string& providerId, CredentialUse use, UserCallback done) {
    if (AnswerFault(done)) return;
    chooser_.Choose(providerId, "", [this, providerId, use, done](const Result<std::string>& token) {
        // Passes the status and error on as they came, so the caller sees how the choice ended and
        // no record changes.
        if (!token.Succeeded()) return Answer(done, Result<IdentityUser>{{token.status, token.error}});
        (this->*use)({.providerId = providerId, .idToken = token.value}, done);
    });
}

// Derives the links by asking each provider's owner key for this id, so a new provider must be
// added to this list to show up in `IdentityUser::providers`.
IdentityUser IdentityService::Describe(const std::string& userId) const {
    IdentityUser user{.id = userId};
    for (const char* providerId : {kGoogleProviderId, kAppleProviderId}) {
        if (records_.Find(OwnerKey(providerId)) == userId) user.providers.emplace_back(providerId);
    }
    return user;
}

// An id is no secret, so it need not be random; this way a replayed run shows the same one.
std::string IdentityService::NewUserId() {
    // The stored count goes up with each id, so two users made within the same tick still get
    // different seeds: "1/..." and "2/..." with equal ticks.
    const int number = records_.GetInt(kUserCountKey) + 1;
    records_.SetInt(kUserCountKey, number);
    const std::string seed = std::to_string(number) + "/" + std::to_string(engine::DateTime::Now().Ticks());
    return crypto::Sha256Hex(seed).substr(0, kUserIdLength);
}

// Example: G is the guest when U unlinks its last provider. "displaced_by/U" then holds G, and U
// becomes the guest. If V does the same later, it stores U in turn, so displaced guests form a
// chain.
void IdentityService::TakeGuestPlace(const std::string& userId) {
    if (const auto guest = records_.Find(kGuestKey)) records_.SetString(DisplacedGuestKey(userId), *guest);
    records_.SetString(kGuestKey, userId);
}

// Undoes `TakeGuestPlace`: with U as guest and G stored under U, G becomes the guest again and U's
// entry goes. Without a stored guest the place stays empty, and the next anonymous sign-in makes a
// new user.
void IdentityService::LeaveGuestPlace(const std::string& userId) {
    // An absent guest compares unequal to any id, so this also returns when nobody holds the
    // place.
    if (records_.Find(kGuestKey) != userId) return;
    records_.DeleteKey(kGuestKey);
    if (const auto guest = records_.Find(DisplacedGuestKey(userId))) records_.SetString(kGuestKey, *guest);
    records_.DeleteKey(DisplacedGuestKey(userId));
}

// Callers must finish their changes to owner and guest keys first, since the answer describes the
// records as they are now.
void IdentityService::Enter(const std::string& userId, UserCallback done) {
    records_.SetString(kCurrentUserKey, userId);
    Answer(std::move(done), Result<IdentityUser>::Success(Describe(userId)));
}

void IdentityService::Refuse(std::string error, UserCallback done) {
    Answer(std::move(done), Result<IdentityUser>::Failure(std::move(error)));
}

}  // namespace platform
