/*
 * Tests who is signed in after guest sign-ins, provider sign-ins, links, unlinks and deletions.
 * The helpers turn each callback into a return value by running one frame, so steps read in order
 * and each builds on the user left by the one before. Ids are compared throughout, because they
 * tell a returning user from a new one.
 */
#include "platform/identity/Crypto.h"
#include "tests/platform/ServicesFixture.h"

namespace platform {
namespace {

class IdentityTest : public ServicesFixture {
protected:
    using UserResult = Result<IdentityUser>;

    IdentityService& Identity() { return services->Identity(); }
    UserResult SignIn(const char* provider) {
        return AnswerOf<UserResult>([&](auto done) { Identity().SignInWithProvider(provider, done); });
    }
    UserResult Link(const char* provider) {
        return AnswerOf<UserResult>([&](auto done) { Identity().LinkWithProvider(provider, done); });
    }
    UserResult Unlink(const char* provider) {
        return AnswerOf<UserResult>([&](auto done) { Identity().Unlink(provider, done); });
    }
};

TEST_F(IdentityTest, TheGuestOutlastsAWipeASignOutAndARestart) {
    const std::string guest = SignInAsGuest().id;
    // The wipe empties the store while the guest is signed in, and the same id must still be
    // current after the restart.
    services->Store().Wipe();
    Restart();
    EXPECT_EQ(Identity().CurrentUser().value().id, guest);
    Identity().SignOut();
    EXPECT_FALSE(Identity().CurrentUser());
    EXPECT_EQ(SignInAsGuest().id, guest);
}

TEST_F(IdentityTest, ACredentialHasOneOwnerUntilItIsUnlinked) {
    const std::string first = SignInAsGuest().id;
    EXPECT_TRUE(Link(kAppleProviderId).value.IsLinked(kAppleProviderId));
    Identity().SignOut();

    // The first user now has a provider, so a guest sign-in no longer leads back to it and makes a
    // second user. That one can neither take the credential nor unlink what it does not hold.
    EXPECT_NE(SignInAsGuest().id, first);
    EXPECT_TRUE(Link(kAppleProviderId).Failed());
    EXPECT_TRUE(Unlink(kAppleProviderId).Failed());

    EXPECT_EQ(SignIn(kAppleProviderId).value.id, first);
    EXPECT_TRUE(Unlink(kAppleProviderId).value.providers.empty());
    EXPECT_NE(SignIn(kAppleProviderId).value.id, first);
    // Having lost its only provider, the first user counts as a guest again, and is preferred to
    // the second one.
    EXPECT_EQ(SignInAsGuest().id, first);
}

TEST_F(IdentityTest, AGuestWhoMadeWayReturnsWhenTheNewcomerLinksOrIsDeleted) {
    const std::string guest = SignInAsGuest().id;
    const std::string newcomer = SignIn(kGoogleProviderId).value.id;
    // Without its provider the newcomer becomes the guest that an anonymous sign-in finds, ahead
    // of the older one. Linking it again gives the place back.
    Unlink(kGoogleProviderId);
    EXPECT_EQ(SignInAsGuest().id, newcomer);
    Link(kGoogleProviderId);
    EXPECT_EQ(SignInAsGuest().id, guest);

    // Signs in to the newcomer again, then unlinks it, so that the user being deleted is the one
    // standing in the older guest's way.
    SignIn(kGoogleProviderId);
    Unlink(kGoogleProviderId);
    Identity().DeleteUser();
    EXPECT_EQ(SignInAsGuest().id, guest);
}

TEST_F(IdentityTest, ACredentialCountsOnlyForItsProviderAndNonce) {
    services->Apple().SetSupported(true);
    // The provider is given the hash of the nonce, while the credential carries the nonce itself.
    // Only the pair that matches, under the right provider, is accepted.
    const auto token = AnswerOf<Result<std::string>>([&](auto done) {
                           services->Apple().LoginWithAppleId(crypto::Sha256Hex("nonce"), done);
                       }).value;
    const auto accepted = [&](const Credential& credential) {
        return AnswerOf<UserResult>([&](auto done) { Identity().SignInWithCredential(credential, done); }).Succeeded();
    };
    EXPECT_FALSE(accepted({kAppleProviderId, token, "another"}));
    EXPECT_FALSE(accepted({kGoogleProviderId, token, "nonce"}));
    EXPECT_FALSE(Identity().VerifyIdToken(token));
    EXPECT_TRUE(accepted({kAppleProviderId, token, "nonce"}));
}

TEST_F(IdentityTest, DecliningOrAFaultSignsNobodyIn) {
    player->accepts = false;
    EXPECT_TRUE(SignIn(kGoogleProviderId).Cancelled());
    player->accepts = true;
    Identity().SetFault(Fault::Fail);
    EXPECT_TRUE(SignIn(kGoogleProviderId).Failed());
    Identity().SetFault(Fault::Cancel);
    EXPECT_TRUE(SignIn(kGoogleProviderId).Cancelled());
    Identity().SetFault(Fault::Hang);
    // AnswerOf would fail here for want of an answer, so the callback is passed directly and a
    // frame gives it the chance to come.
    Identity().SignInAnonymously([](auto) { ADD_FAILURE(); });
    Frame();
    EXPECT_FALSE(Identity().CurrentUser());
}

}  // namespace
}  // namespace platform
