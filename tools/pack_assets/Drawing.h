#pragma once

#include <array>
#include <set>

#include "tools/pack_assets/Files.h"

namespace packer {

/// An SVG source, and what its root element says about the sprite.
class Drawing {
public:
    /// Throws when the size or the slices make no sense.
    explicit Drawing(const Path& file);

    /// The bytes of its PixelFile.
    std::string Render() const;
    /// The width and height of its PixelFile.
    std::array<int, 2> Texels() const;
    /// Its own file, and those that it embeds at any depth: an `<image>` may name another SVG of the same folder.
    std::set<Path> Sources() const;

    float width = 0, height = 0;
    /// Raster pixels for each logical one.
    float density = 1;
    /// Left, top, right, bottom.
    std::array<float, 4> slices{};

private:
    Path file_;
};

}  // namespace packer
