/*
 * Relays a full Apple login to the account chooser and passes its token back through `Answer`. The
 * quick login never opens the chooser.
 */
#include "platform/identity/AppleSignIn.h"

#include "platform/identity/AccountChooser.h"

namespace platform {

void AppleSignIn::QuickLogin(const std::string&, Callback done) {
    if (!AnswerFault(done)) Answer(std::move(done), Result<std::string>::Failure("no consent is remembered"));
}

void AppleSignIn::LoginWithAppleId(const std::string& hashedNonce, Callback done) {
    if (AnswerFault(done)) return;
    // Checked before the chooser opens, so an unsupported device answers without a question to the
    // player.
    if (!supported_) return Answer(std::move(done), Result<std::string>::Failure("not supported on this device"));
    chooser_.Choose(kAppleProviderId, hashedNonce,
                    [this, done](const Result<std::string>& token) { Answer(done, token); });
}

}  // namespace platform
