/*
 * Enciphers and deciphers with OpenSSL's Blowfish, each block on its own (ECB). The constructor
 * expands the key once into m_schedule, and later calls only read it. Span, text and stream
 * overloads all end in Transform, while the two-word overloads call the cipher directly. Text is
 * Base64 on its enciphered side only. No padding is added, so the bytes must already fill whole
 * blocks.
 */
#include "game/data/reader/Blowfish.h"

// OpenSSL's newer interface offers this cipher only through a provider module that may not be installed.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/blowfish.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kBase64GroupLetters = 4;
constexpr std::size_t kBase64GroupBytes = 3;

Bytes BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string ToBase64(const Bytes& bytes) {
    // Leaves room for a partial group and for the zero that EVP_EncodeBlock writes at the end: 8
    // bytes get (8 / 3 + 1) * 4 + 1 = 13 places, of which 12 are letters.
    Bytes letters((bytes.size() / kBase64GroupBytes + 1) * kBase64GroupLetters + 1);
    const int length = EVP_EncodeBlock(letters.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {letters.begin(), letters.begin() + length};
}

Bytes FromBase64(std::string_view text) {
    Bytes letters = BytesOf(text);
    // White space goes first, so that the padding test and the decoder see only Base64 letters.
    std::erase_if(letters, [](std::uint8_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (letters.empty()) return {};

    const auto padding = std::ranges::count(letters, '=');
    const bool paddingAtEnd = padding <= 2 && std::count(letters.end() - padding, letters.end(), '=') == padding;
    Bytes bytes(letters.size());
    const int length = EVP_DecodeBlock(bytes.data(), letters.data(), static_cast<int>(letters.size()));
    // A failed decode returns -1, which is below any padding count.
    if (length < padding || !paddingAtEnd) throw std::invalid_argument("Invalid Base64");
    // EVP_DecodeBlock counts padding as zero bytes, so these are cut off: QQ== decodes to length
    // 3, and 3 - 2 leaves 1 byte.
    bytes.resize(length - padding);
    return bytes;
}

std::string ContentsOf(const std::stringstream& stream) {
    std::string text = stream.str();
    // If the text holds nothing but zeros, find_last_not_of gives npos, npos + 1 wraps to 0 and
    // the whole text is erased.
    text.erase(text.find_last_not_of('\0') + 1);
    return text;
}

}  // namespace

struct Blowfish::Schedule {
    BF_KEY key;
};

Blowfish::Blowfish(std::string_view key) : Blowfish(BytesOf(key)) {}

Blowfish::Blowfish(std::span<const std::uint8_t> key) : m_schedule(std::make_unique<Schedule>()) {
    if (key.empty()) throw std::invalid_argument("The cipher key is empty");
    BF_set_key(&m_schedule->key, static_cast<int>(key.size()), key.data());
}

// Defaulted here rather than in the class, because destroying m_schedule needs the complete
// Schedule type.
Blowfish::~Blowfish() = default;

void Blowfish::Encipher(std::uint32_t& left, std::uint32_t& right) const {
    // BF_encrypt changes two adjacent words in place, so the halves are copied into an array and
    // back.
    std::array<BF_LONG, 2> block{left, right};
    BF_encrypt(block.data(), &m_schedule->key);
    std::tie(left, right) = std::tuple_cat(block);
}

void Blowfish::Decipher(std::uint32_t& left, std::uint32_t& right) const {
    std::array<BF_LONG, 2> block{left, right};
    BF_decrypt(block.data(), &m_schedule->key);
    std::tie(left, right) = std::tuple_cat(block);
}

void Blowfish::Encipher(std::span<std::uint8_t> data, std::size_t length) const {
    Transform(data, length, BF_ENCRYPT);
}

void Blowfish::Decipher(std::span<std::uint8_t> data, std::size_t length) const {
    Transform(data, length, BF_DECRYPT);
}

std::string Blowfish::Encipher(std::string_view text) const {
    Bytes bytes = BytesOf(text);
    Encipher(bytes, bytes.size());
    return ToBase64(bytes);
}

std::string Blowfish::Decipher(std::string_view base64) const {
    Bytes bytes = FromBase64(base64);
    // Throws if the decoded bytes do not fill whole blocks.
    Decipher(bytes, bytes.size());
    return {bytes.begin(), bytes.end()};
}

std::stringstream Blowfish::Encipher(const std::stringstream& stream) const {
    return std::stringstream(Encipher(ContentsOf(stream)));
}

std::stringstream Blowfish::Decipher(const std::stringstream& stream) const {
    return std::stringstream(Decipher(ContentsOf(stream)));
}

void Blowfish::Transform(std::span<std::uint8_t> data, std::size_t length, int direction) const {
    // Tested before the loop, so a refused length leaves data untouched. A length below
    // data.size() is allowed and leaves the rest as it is; 0 does nothing.
    if (length % kBlockSize != 0 || length > data.size()) throw std::invalid_argument("Invalid Length");
    for (std::size_t offset = 0; offset < length; offset += kBlockSize) {
        const auto block = data.subspan(offset, kBlockSize);
        // Input and output are the same block, so the data is converted in place.
        BF_ecb_encrypt(block.data(), block.data(), &m_schedule->key, direction);
    }
}

}  // namespace game
