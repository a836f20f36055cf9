#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

/// Makes and checks expiring tokens signed with this installation's key. Safe to use from any thread.
class TokenSigner {
public:
    explicit TokenSigner(std::string key) : m_key(std::move(key)) {}

    /// A token that names `subject` to `audience` for one hour from `nowTicks`.
    std::string Sign(const std::string& audience, const std::string& subject, std::int64_t nowTicks) const;
    /// The token's subject; nothing when it is malformed, forged, meant for another audience or expired.
    std::optional<std::string> Verify(const std::string& audience, const std::string& token,
                                      std::int64_t nowTicks) const;

private:
    std::string Signature(const std::string& audience, const std::string& claims) const;

    std::string m_key;
};

}  // namespace platform
