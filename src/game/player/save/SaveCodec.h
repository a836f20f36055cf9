#pragma once

#include <cstddef>
#include <string>

namespace game {

struct BoardDataItem;

/// Packs a part's text for the backend: gzip, then Base64.
class SaveCodec {
public:
    /// No real part comes near this size; it stops a crafted stream from swelling without end.
    static constexpr std::size_t kMaxTextSize = 4 * 1024 * 1024;

    /// The board's text: its slots in ascending order, then the three counters.
    static std::string ToJson_Board(const BoardDataItem& pData);

    static std::string Compression(const std::string& str);
    /// Throws SaveFormatError for anything but one complete gzip member of at most kMaxTextSize bytes of text.
    static std::string DeCompression(const std::string& compressedStr);
};

}  // namespace game
