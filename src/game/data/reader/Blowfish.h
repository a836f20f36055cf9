#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

namespace game {

/// The Blowfish block cipher in ECB mode with big-endian blocks, which keeps the packed tables from casual eyes.
/// The text forms carry the ciphertext as Base64. There is no padding: data that does not fill whole blocks is refused
/// with std::invalid_argument, and so is text that is not Base64.
class Blowfish {
public:
    static constexpr std::size_t kBlockSize = 8;

    explicit Blowfish(std::string_view key);
    explicit Blowfish(std::span<const std::uint8_t> key);
    ~Blowfish();

    void Encipher(std::uint32_t& left, std::uint32_t& right) const;
    void Decipher(std::uint32_t& left, std::uint32_t& right) const;

    /// In place, on the first `length` bytes.
    void Encipher(std::span<std::uint8_t> data, std::size_t length) const;
    void Decipher(std::span<std::uint8_t> data, std::size_t length) const;

    std::string Encipher(std::string_view text) const;
    std::string Decipher(std::string_view base64) const;

    /// The text forms on a stream's contents, less any trailing NUL characters.
    std::stringstream Encipher(const std::stringstream& stream) const;
    std::stringstream Decipher(const std::stringstream& stream) const;

private:
    struct Schedule;

    void Transform(std::span<std::uint8_t> data, std::size_t length, int direction) const;

    std::unique_ptr<Schedule> m_schedule;
};

}  // namespace game
