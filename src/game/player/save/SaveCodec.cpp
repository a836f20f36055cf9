/*
 * Packs text as gzip inside Base64 and unpacks it again, and writes the board as JSON through
 * RecordToJson. Packing runs Gzip and then ToBase64; unpacking runs FromBase64 and then Gunzip,
 * and finally drops a leading byte order mark. Input that fails to decode ends in SaveFormatError,
 * while a zlib stream that cannot be set up ends in std::bad_alloc. Nothing is kept between calls.
 */
#include "game/player/save/SaveCodec.h"

#include <openssl/evp.h>
#include <zlib.h>
#include <array>
#include <memory>
#include <string_view>

#include "game/player/save/RecordJson.h"
#include "game/player/save/SaveFormatError.h"

namespace game {

namespace {

/// The largest window, plus 16 for a gzip frame instead of a zlib one.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

using StreamEnd = std::unique_ptr<z_stream, int (*)(z_streamp)>;

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}
const unsigned char* Bytes(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// The stream only points into the input, so the input must outlive it. Call this before the Init
// functions: zlib's state keeps a pointer to its z_stream, which must not move afterwards.
z_stream StreamOver(const std::string& input) {
    z_stream stream{};
    stream.next_in = const_cast<unsigned char*>(Bytes(input));
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

std::string Gzip(const std::string& text) {
    z_stream stream = StreamOver(text);
    // Speed over size: all ten parts are packed on every tap of a generator.
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    // Made only once the setup has succeeded; from here on a throw also frees zlib's state.
    const StreamEnd end(&stream, deflateEnd);
    // deflateBound gives the worst case, so a single Z_FINISH call has room for everything and
    // must reach the end of the stream.
    std::string packed(deflateBound(&stream, text.size()), '\0');
    stream.next_out = Bytes(packed);
    stream.avail_out = static_cast<uInt>(packed.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("gzip failed");
    packed.resize(stream.total_out);
    return packed;
}

std::string Gunzip(const std::string& packed) {
    z_stream stream = StreamOver(packed);
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw std::bad_alloc();
    const StreamEnd end(&stream, inflateEnd);
    std::string text;
    std::array<unsigned char, 16 * 1024> chunk;
    // Each round yields up to 16 KiB: a text of 40000 bytes comes as 16384, 16384 and 7232. Input
    // that stops early makes inflate report that it cannot go on, which is thrown below, so the
    // loop cannot spin.
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) throw SaveFormatError("not a complete gzip stream");
        // Tested before the append, so the text itself never grows past the limit.
        if (stream.total_out > SaveCodec::kMaxTextSize) throw SaveFormatError("the gzip stream is too large");
        text.append(chunk.begin(), chunk.end() - stream.avail_out);
    }
    return text;
}

std::string ToBase64(const std::string& bytes) {
    // One more for the terminator that OpenSSL writes.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    // The returned length leaves out the terminator, so this cuts it off: 10 bytes get a buffer of
    // 17 and end as 16 characters.
    text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

/// Padding comes out as zero bytes, which lie past the end of the gzip stream and are never read.
std::string FromBase64(const std::string& text) {
    // Tested before the buffer is allocated; it also keeps the length within the int that OpenSSL
    // takes.
    if (text.size() > 2 * SaveCodec::kMaxTextSize) throw SaveFormatError("the packed text is too large");
    std::string bytes(text.size(), '\0');
    const int size = EVP_DecodeBlock(Bytes(bytes), Bytes(text), static_cast<int>(text.size()));
    if (size < 0) throw SaveFormatError("not Base64");
    bytes.resize(size);
    return bytes;
}

}  // namespace

std::string SaveCodec::ToJson_Board(const BoardDataItem& pData) {
    return RecordToJson(pData);
}

std::string SaveCodec::Compression(const std::string& str) {
    return ToBase64(Gzip(str));
}

std::string SaveCodec::DeCompression(const std::string& compressedStr) {
    std::string text = Gunzip(FromBase64(compressedStr));
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return text;
}

}  // namespace game
