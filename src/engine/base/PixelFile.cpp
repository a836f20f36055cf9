/*
 * Packs pixels into a small header followed by one Zstandard frame, and reads them back. Both
 * readers check the size that the frame declares against the header's width and height before
 * trusting either, and report a missing file and a damaged one with the same error.
 */
#include "engine/base/PixelFile.h"

#include <zstd.h>

#include <cstring>
#include <fstream>
#include <stdexcept>

#include "engine/base/TextFile.h"

namespace engine {
namespace {

constexpr int kCompressionLevel = 9;
/// The most bytes that a Zstandard frame's header takes.
constexpr size_t kLongestFrameHeader = 18;

// Copied to and from the file byte for byte, so its layout is the file format. Neither side can
// exceed 65535.
struct Header {
    uint16_t width = 0, height = 0;
};

}  // namespace

std::string PixelFile::Pack(int width, std::span<const uint32_t> pixels) {
    // The height follows from the pixel count: 6 pixels at width 3 give 2 rows.
    const Header header{static_cast<uint16_t>(width), static_cast<uint16_t>(std::ssize(pixels) / width)};
    // Sized for the worst case, then cut to the real size after compression.
    std::string bytes(sizeof header + ZSTD_compressBound(pixels.size_bytes()), '\0');
    std::memcpy(bytes.data(), &header, sizeof header);
    const size_t size = ZSTD_compress(bytes.data() + sizeof header, bytes.size() - sizeof header, pixels.data(),
                                      pixels.size_bytes(), kCompressionLevel);
    if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
    bytes.resize(sizeof header + size);
    return bytes;
}

PixelFile PixelFile::Read(const std::filesystem::path& file) {
    const auto damaged = [&] { return std::runtime_error("Cannot read the picture " + file.string()); };
    // No contents become an empty string, which the length check below refuses.
    const std::string bytes = ReadFile(file).value_or("");
    Header header;
    if (bytes.size() < sizeof header) throw damaged();
    std::memcpy(&header, bytes.data(), sizeof header);

    const std::string_view packed = std::string_view(bytes).substr(sizeof header);
    // Widened before multiplying, as 65535 * 65535 does not fit in an int. A 2 by 3 picture has 6
    // pixels and 24 bytes.
    const size_t count = size_t{header.width} * header.height, size = count * sizeof(uint32_t);
    // Zstandard's values for an unknown size or an error are too large to equal any size from this
    // header.
    if (count == 0 || ZSTD_getFrameContentSize(packed.data(), packed.size()) != size) throw damaged();
    PixelFile picture{header.width, header.height, std::vector<uint32_t>(count)};
    if (ZSTD_decompress(picture.pixels.data(), size, packed.data(), packed.size()) != size) throw damaged();
    return picture;
}

PixelFile PixelFile::ReadSize(const std::filesystem::path& file) {
    // The start of the packed pixels tells their size too, so that a file that only looks like a picture is refused
    // before a place is made for it.
    char start[sizeof(Header) + kLongestFrameHeader];
    std::ifstream in(file, std::ios::binary);
    in.read(start, sizeof start);
    Header header;
    // A short file ends the read early, so the count of bytes read decides, not the stream's
    // state.
    if (in.gcount() < static_cast<std::streamsize>(sizeof header))
        throw std::runtime_error("Cannot read the picture " + file.string());
    std::memcpy(&header, start, sizeof header);
    const size_t size = size_t{header.width} * header.height * sizeof(uint32_t);
    if (size == 0 || ZSTD_getFrameContentSize(start + sizeof header, in.gcount() - sizeof header) != size)
        throw std::runtime_error("Cannot read the picture " + file.string());
    return {header.width, header.height, {}};
}

}  // namespace engine
