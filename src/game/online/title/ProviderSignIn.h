#pragma once

#include <functional>
#include <string>

#include "platform/Outcome.h"
#include "platform/identity/Identity.h"

// Asking Google or Apple who the player is; shared by the title's sign-in and the settings' linking.
namespace game {

/// Lets the player choose a Google account and yields its ID token. Sets the bridge up on first use.
void RequestGoogleIdToken(std::function<void(const platform::Result<std::string>&)> done);

/// A quick login asks no question, and succeeds only where the player has consented before.
enum class AppleLogin : int { Full, Quick };
/// Logs in through the native Apple bridge and yields a credential bound to `rawNonce`.
void RequestAppleCredential(AppleLogin login, const std::string& rawNonce,
                            std::function<void(const platform::Result<platform::Credential>&)> done);

inline constexpr int kRawNonceLength = 32;
/// From the secure generator.
std::string GenerateRandomString(int length);
/// In lower-case hexadecimal.
std::string GenerateSHA256NonceFromRawNonce(const std::string& rawNonce);

}  // namespace game
