#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/render/Picture.h"

namespace engine {

/// The margins of a nine-slice picture that keep their size when it is stretched, in logical pixels.
struct SpriteBorder {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool IsEmpty() const { return left + top + right + bottom <= 0; }
};

/// What the catalogue knows of one image file.
class SpritePicture final : public Picture {
public:
    int LevelFor(Vec2 displaySize) const override;
    Bitmap Rasterize(int level) const override;
    Later RasterizeLater(int level) const override;

    std::string name;
    std::filesystem::path file;
    Vec2 size{0, 0};
    SpriteBorder border;
    /// Pixels of the file for each logical pixel.
    float density = 1;
    /// The file's width and height as the catalogue lists them, so that a place is made without opening it; 0 when
    /// unknown, and then its header is read.
    glm::ivec2 texels{0, 0};
};

/// A cheap handle to a picture of the catalogue, passed by value. It may be empty; an empty one has no name and no
/// size.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::nullptr_t) {}
    explicit Sprite(const SpritePicture& picture) : picture_(picture) {}
    /// By file name without folder and extension: `Sprite::Named("panel_card")`. An unknown name gives an empty sprite
    /// and a warning; the empty name gives one silently.
    static Sprite Named(std::string_view name);

    explicit operator bool() const { return static_cast<bool>(picture_); }
    std::string Name() const { return picture_ ? picture_->name : std::string(); }
    /// In logical pixels.
    Vec2 Size() const { return picture_ ? picture_->size : Vec2(0); }
    SpriteBorder Border() const { return picture_ ? picture_->border : SpriteBorder(); }
    Ptr<const Picture> GetPicture() const { return picture_.Get(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;

private:
    Ref<const SpritePicture> picture_;
};

}  // namespace engine
