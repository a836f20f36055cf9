#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A packed picture: its width and height, then its pixels just as the renderer wants them, compressed with Zstandard.
/// It unpacks several times faster than a PNG, which lets a picture be read within the frame that first draws it.
struct PixelFile {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    /// The bytes of the file for rows of this width.
    static std::string Pack(int width, std::span<const uint32_t> pixels);
    /// Throws when the file is missing or damaged.
    static PixelFile Read(const std::filesystem::path& file);
    /// Only the width and the height, without the pixels. Throws when the file is missing, too short or no picture.
    static PixelFile ReadSize(const std::filesystem::path& file);
};

}  // namespace engine
