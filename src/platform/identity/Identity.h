#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace platform {

inline constexpr const char* kGoogleProviderId = "google.com";
inline constexpr const char* kAppleProviderId = "apple.com";

/// A user of the identity service, as of the call that returned it.
struct IdentityUser {
    std::string id;
    /// The ids of the linked identity providers; none for a guest.
    std::vector<std::string> providers;

    bool IsValid() const { return !id.empty(); }
    bool IsLinked(const std::string& providerId) const { return std::ranges::count(providers, providerId) > 0; }
};

/// An identity provider's word that the player holds an account with it.
struct Credential {
    std::string providerId;
    std::string idToken;
    /// Apple only: the text whose SHA-256 the token was asked for with.
    std::string rawNonce;
};

}  // namespace platform
