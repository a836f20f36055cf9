/*
 * Makes tokens that carry their own subject and expiry, so checking one needs the key and the
 * clock but no stored state. `Sign` and `Verify` both go through `Signature`, which must see the
 * same audience and claims to give the same result.
 */
#include "platform/identity/TokenSigner.h"

#include <charconv>

#include "engine/base/DateTime.h"
#include "platform/identity/Crypto.h"

// A token reads "<subject>.<expiry in ticks>.<signature>".
namespace platform {
namespace {

constexpr double kLifetimeHours = 1;

}  // namespace

std::string TokenSigner::Sign(const std::string& audience, const std::string& subject) const {
    const std::string claims = subject + "." + std::to_string(engine::DateTime::Now().AddHours(kLifetimeHours).Ticks());
    return claims + "." + Signature(audience, claims);
}

std::optional<std::string> TokenSigner::Verify(const std::string& audience, const std::string& token) const {
    // Splitting from the right lets a subject contain dots: "a.b.99.ff" gives the claims "a.b.99"
    // and then the subject "a.b".
    const std::size_t claimsEnd = token.rfind('.');
    if (claimsEnd == std::string::npos) return std::nullopt;
    const std::string claims = token.substr(0, claimsEnd);
    // Comes before the claims are parsed, so the code below reads only text that was signed with
    // this key.
    if (!crypto::SecureEquals(token.substr(claimsEnd + 1), Signature(audience, claims))) return std::nullopt;

    const std::size_t subjectEnd = claims.rfind('.');
    // A failed parse leaves 0, which counts as long expired.
    std::int64_t expiry = 0;
    std::from_chars(claims.data() + (subjectEnd + 1), claims.data() + claims.size(), expiry);
    if (engine::DateTime::Now().Ticks() >= expiry) return std::nullopt;
    return claims.substr(0, subjectEnd);
}

std::string TokenSigner::Signature(const std::string& audience, const std::string& claims) const {
    // The audience is signed but not written in the token. The line break keeps audience "ab" with
    // claims "c" apart from "a" with "bc".
    return crypto::HmacSha256Hex(key_, audience + "\n" + claims);
}

}  // namespace platform
