#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The few cryptographic primitives that sign-in needs.
namespace platform::crypto {

/// Bytes from the system's secure generator.
std::string RandomBytes(std::size_t count);
/// Lower case, two digits a byte.
std::string ToHex(std::string_view bytes);
std::string Sha256Hex(std::string_view text);
std::string HmacSha256Hex(std::string_view key, std::string_view text);
/// Compares in a time that does not tell where the texts differ.
bool SecureEquals(std::string_view a, std::string_view b);

}  // namespace platform::crypto
