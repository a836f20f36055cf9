#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

/// Pixels in memory, top row first, each a premultiplied 0xAARRGGBB.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, uint32_t fill = 0);
    /// Both throw when the file cannot be read or written.
    static Bitmap LoadPng(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;

    uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y * width + x)]; }
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }

    Bitmap Halved() const;
    Bitmap Greyed() const;
    /// One pixel larger on every side, repeating the edge, so that filtering never reads a neighbour in the atlas.
    Bitmap Extruded() const;
};

}  // namespace engine
