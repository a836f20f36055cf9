#pragma once

#include <optional>
#include <string>

namespace platform {

/// Makes and checks expiring tokens signed with this installation's key. Safe to use from any thread.
class TokenSigner {
public:
    explicit TokenSigner(std::string key) : key_(std::move(key)) {}

    /// A token that names `subject` to `audience` for one hour.
    std::string Sign(const std::string& audience, const std::string& subject) const;
    /// The token's subject; nothing when it is malformed, forged, meant for another audience or expired.
    std::optional<std::string> Verify(const std::string& audience, const std::string& token) const;

private:
    std::string Signature(const std::string& audience, const std::string& claims) const;

    std::string key_;
};

}  // namespace platform
