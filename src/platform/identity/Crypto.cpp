/*
 * Wraps OpenSSL so that callers deal in strings alone: digests come back as lower-case hex, and a
 * failed library call throws instead of yielding a half-made value.
 */
#include "platform/identity/Crypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace platform::crypto {
namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // OpenSSL reports success as exactly 1; without this check a failure could hand out the zero
    // bytes that the string was filled with.
    if (RAND_bytes(Buffer(bytes), static_cast<int>(count)) != 1) throw std::runtime_error("no secure random bytes");
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string hex;
    // The bytes must be unsigned: 0xff then prints as "ff", where a signed char would print as a
    // negative number.
    for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
    return hex;
}

std::string Sha256Hex(std::string_view text) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    if (!SHA256(Bytes(text), text.size(), Buffer(digest))) throw std::runtime_error("SHA-256 failed");
    return ToHex(digest);
}

std::string HmacSha256Hex(std::string_view key, std::string_view text) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Bytes(text), text.size(), Buffer(digest),
              nullptr)) {
        throw std::runtime_error("HMAC failed");
    }
    return ToHex(digest);
}

bool SecureEquals(std::string_view a, std::string_view b) {
    // The sizes must match first, because `CRYPTO_memcmp` reads `a.size()` bytes from both texts.
    // Only the contents are compared in constant time, not the lengths.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace platform::crypto
