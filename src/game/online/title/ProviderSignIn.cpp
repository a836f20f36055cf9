/*
 * Gets proof of the player's identity from the Google and Apple bridges and hands it to a
 * callback. A Google token is passed on as it comes, while an Apple token is packed into a
 * credential with its raw nonce.
 */
#include "game/online/title/ProviderSignIn.h"

#include <string_view>

#include "game/player/InfoManager.h"
#include "platform/Services.h"
#include "platform/identity/Crypto.h"

namespace game {

void RequestGoogleIdToken(std::function<void(const platform::Result<std::string>&)> done) {
    platform::GoogleSignIn& bridge = platform::Services::Current().Google();
    if (!bridge.configuration) {
        bridge.configuration = {
            .webClientId = InfoManager::Instance()->GetWebClientID(), .requestEmail = true, .requestIdToken = true};
    }
    bridge.SignIn(std::move(done));
}

void RequestAppleCredential(AppleLogin login, const std::string& rawNonce,
                            std::function<void(const platform::Result<platform::Credential>&)> done) {
    platform::AppleSignIn& bridge = platform::Services::Current().Apple();
    // The bridge is given only the hash, while the raw value travels in the credential, so that
    // the two can be matched when the token is checked.
    const std::string hashedNonce = GenerateSHA256NonceFromRawNonce(rawNonce);
    const auto onToken = [rawNonce, done](const platform::Result<std::string>& token) {
        done({{token.status, token.error}, {platform::kAppleProviderId, token.value, rawNonce}});
    };
    login == AppleLogin::Quick ? bridge.QuickLogin(hashedNonce, onToken)
                               : bridge.LoginWithAppleId(hashedNonce, onToken);
}

std::string GenerateRandomString(int length) {
    constexpr std::string_view kCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    constexpr std::size_t kBatchSize = 16;
    std::string text;
    while (std::ssize(text) < length) {
        for (const unsigned char byte : platform::crypto::RandomBytes(kBatchSize)) {
            // The alphabet has 64 characters, so bytes from 64 up are dropped and each character
            // matches exactly one byte value. About 4 bytes of a batch of 16 are kept, so 32
            // characters take about 8 batches. A length of zero or less gives an empty string.
            if (byte < kCharacters.size() && std::ssize(text) < length) text += kCharacters[byte];
        }
    }
    return text;
}

std::string GenerateSHA256NonceFromRawNonce(const std::string& rawNonce) {
    return platform::crypto::Sha256Hex(rawNonce);
}

}  // namespace game
