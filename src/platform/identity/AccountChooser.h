#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Outcome.h"
#include "platform/identity/Identity.h"

namespace platform {

class Presenter;
class TokenSigner;

/// Stands in for the identity providers: each has one local account, which the player confirms on a sheet.
class AccountChooser {
public:
    AccountChooser(const TokenSigner& signer, const std::shared_ptr<Presenter>& presenter)
        : signer_(signer), presenter_(presenter) {}

    /// Shows the sheet and yields the provider's ID token, bound to `hashedNonce` when there is one.
    void Choose(const std::string& providerId, const std::string& hashedNonce,
                std::function<void(const Result<std::string>&)> done) const;
    /// Whether the credential's token came from `Choose`, for that provider and nonce, and has not expired.
    bool IsGenuine(const Credential& credential) const;

private:
    const TokenSigner& signer_;
    const std::shared_ptr<Presenter>& presenter_;
};

}  // namespace platform
