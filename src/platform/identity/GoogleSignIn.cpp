/*
 * Asks the account chooser for a Google ID token and relays its result, once `configuration` is
 * set and requests such a token.
 */
#include "platform/identity/GoogleSignIn.h"

#include "platform/identity/AccountChooser.h"

namespace platform {

void GoogleSignIn::SignIn(std::function<void(const Result<std::string>&)> done) {
    if (AnswerFault(done)) return;
    if (!configuration || !configuration->requestIdToken) {
        return Answer(std::move(done), Result<std::string>::Failure("the bridge is not set up to request an ID token"));
    }
    chooser_.Choose(kGoogleProviderId, "", [this, done](const Result<std::string>& token) { Answer(done, token); });
}

}  // namespace platform
