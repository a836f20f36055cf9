#include "platform/identity/AccountChooser.h"

#include "platform/Presenter.h"
#include "platform/identity/Crypto.h"
#include "platform/identity/TokenSigner.h"

namespace platform {

void AccountChooser::Choose(const std::string& providerId, const std::string& hashedNonce,
                            std::function<void(const Result<std::string>&)> done) const {
    using TokenResult = Result<std::string>;
    if (!presenter_) return done(TokenResult::Failure("there is no screen to choose an account on"));

    presenter_->ShowSignIn(providerId, [this, providerId, hashedNonce, done = std::move(done)](bool accepted) {
        if (!accepted) return done(TokenResult::Cancellation());
        done(TokenResult::Success(signer_.Sign(providerId, hashedNonce)));
    });
}

bool AccountChooser::IsGenuine(const Credential& credential) const {
    const std::string hashedNonce = credential.rawNonce.empty() ? "" : crypto::Sha256Hex(credential.rawNonce);
    return signer_.Verify(credential.providerId, credential.idToken) == hashedNonce;
}

}  // namespace platform
