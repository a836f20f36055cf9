#pragma once

#include <functional>
#include <string>

#include "platform/Service.h"

namespace platform {

class AccountChooser;

/// The native Sign in with Apple bridge. Both logins yield an identity token bound to the nonce.
class AppleSignIn : public Service {
public:
    using Callback = std::function<void(const Result<std::string>&)>;

    AppleSignIn(AnswerQueue& answers, const AccountChooser& chooser) : Service(answers), chooser_(chooser) {}

    /// False on a desktop, unless a test says otherwise.
    bool IsSupported() const { return supported_; }
    void SetSupported(bool supported) { supported_ = supported; }

    /// The login that needs no question. A desktop remembers no consent, so it fails and the full login must follow.
    void QuickLogin(const std::string& hashedNonce, Callback done);
    void LoginWithAppleId(const std::string& hashedNonce, Callback done);

private:
    const AccountChooser& chooser_;
    bool supported_ = false;
};

}  // namespace platform
