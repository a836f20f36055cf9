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

    AppleSignIn(AnswerQueue& answers, const AccountChooser& chooser) : Service(answers), m_chooser(chooser) {}

    /// False on a desktop, unless a test says otherwise.
    bool IsSupported() const { return m_supported; }
    void SetSupported(bool supported) { m_supported = supported; }

    /// The login that needs no question. A desktop remembers no consent, so it fails and the full login must follow.
    void QuickLogin(const std::string& hashedNonce, Callback done);
    void LoginWithAppleId(const std::string& hashedNonce, Callback done);

private:
    const AccountChooser& m_chooser;
    bool m_supported = false;
};

}  // namespace platform
