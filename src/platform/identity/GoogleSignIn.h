#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Service.h"

namespace platform {

class AccountChooser;

struct GoogleSignInConfiguration {
    std::string webClientId;
    bool requestEmail = false;
    bool requestIdToken = false;
    bool useGameSignIn = false;
};

/// The Google sign-in bridge: lets the player choose an account and yields its ID token.
class GoogleSignIn : public Service {
public:
    GoogleSignIn(AnswerQueue& answers, const AccountChooser& chooser) : Service(answers), chooser_(chooser) {}

    /// Fails unless the configuration asks for an ID token.
    void SignIn(std::function<void(const Result<std::string>&)> done);

    std::optional<GoogleSignInConfiguration> configuration;

private:
    const AccountChooser& chooser_;
};

}  // namespace platform
