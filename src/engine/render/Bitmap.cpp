/*
 * Loads, saves and derives pictures. Loading and saving go through Cairo surfaces that work on a
 * bitmap's own memory. The derived pictures are new bitmaps, so the source stays as it was.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/Cairo.h"

namespace engine {
namespace {

/// Averages two channels at a time, in the alternate bytes of a word.
uint32_t Average(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    constexpr uint32_t kMask = 0x00FF00FF, kRounding = 0x00020002;
    const auto pair = [&](int shift) {
        // A channel's sum is at most 4 * 255 = 1020, which spills only into the empty byte above
        // it, so the two never mix. The rounding adds 2 before the shift: 1, 2, 2 and 2 give 9 >>
        // 2 = 2.
        const uint32_t sum = (a >> shift & kMask) + (b >> shift & kMask) + (c >> shift & kMask) + (d >> shift & kMask);
        return ((sum + kRounding) >> 2 & kMask) << shift;
    };
    return pair(0) | pair(8);
}

}  // namespace

Bitmap::Bitmap(int width, int height, uint32_t fill)
    : width(width), height(height), pixels(static_cast<size_t>(width * height), fill) {}

Bitmap Bitmap::LoadPng(const std::filesystem::path& file) {
    const CairoSurface source(cairo_image_surface_create_from_png(file.c_str()));
    if (cairo_surface_status(source.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("Cannot read the picture " + file.string());
    }
    Bitmap bitmap(cairo_image_surface_get_width(source.get()), cairo_image_surface_get_height(source.get()));
    const CairoContext cairo(cairo_create(SurfaceOver(bitmap).get()));
    // Replaces the pixels instead of blending with them, while Cairo converts the file's own
    // format to the bitmap's.
    cairo_set_operator(cairo.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cairo.get(), source.get(), 0, 0);
    cairo_paint(cairo.get());
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // SurfaceOver needs a bitmap it may write to, and this one is const.
    Bitmap copy = *this;
    if (cairo_surface_write_to_png(SurfaceOver(copy).get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("Cannot write the picture " + file.string());
    }
}

Bitmap Bitmap::Halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const int top = 2 * y, bottom = std::min(top + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            // In a picture 5 wide, the last of the 3 columns has left = right = 4 and counts the
            // edge twice.
            const int left = 2 * x, right = std::min(left + 1, width - 1);
            half.At(x, y) = Average(At(left, top), At(right, top), At(left, bottom), At(right, bottom));
        }
    }
    return half;
}

Bitmap Bitmap::Greyed() const {
    Bitmap grey = *this;
    for (uint32_t& pixel : grey.pixels) {
        // The weights add up to 256, so white stays 255, and the result never exceeds the largest
        // channel, which keeps the pixel properly premultiplied.
        const uint32_t luminance = (77 * (pixel >> 16 & 0xFF) + 151 * (pixel >> 8 & 0xFF) + 28 * (pixel & 0xFF)) >> 8;
        pixel = (pixel & 0xFF000000) | luminance * 0x010101;
    }
    return grey;
}

Bitmap Bitmap::Extruded() const {
    Bitmap larger(width + 2, height + 2);
    for (int y = 0; y < larger.height; ++y) {
        // For a height of 4, rows 0 and 1 both read row 0, and rows 4 and 5 both read row 3.
        const int row = std::clamp(y - 1, 0, height - 1);
        std::copy_n(pixels.begin() + row * width, width, &larger.At(1, y));
        larger.At(0, y) = At(0, row);
        larger.At(width + 1, y) = At(width - 1, row);
    }
    return larger;
}

}  // namespace engine
