/*
 * Turns a sprite or a plain colour into triangles and reports the sprite's size to the layout.
 * PopulateMesh first builds the complete image, sliced, tiled or simple, and then cuts away what
 * lies beyond the fill amount, so every type can be filled in the same way. Setters go through
 * Change, which marks the mesh dirty only when a value differs.
 */
#include "engine/ui/Image.h"

#include "engine/ui/MeshCut.h"

namespace engine {
namespace {

// Keeps the steps in AddTiles above zero, so that its loops end, and limits the number of tiles.
constexpr float kMinTileSize = 4;

/// Keeps the sector that a hand sweeps from twelve o'clock; `sense` is 1 for clockwise and -1 against it.
void CutToSector(Mesh& mesh, Vec2 center, float turns, float sense) {
    const float angle = 2 * kPi * turns;
    // Clockwise, a quarter turn points the hand at (1, 0), three o'clock.
    const Vec2 hand{sense * std::sin(angle), std::cos(angle)};
    // One straight cut can't leave more than half a turn, so the halves are handled apart.
    // Clockwise, the mesh keeps the right half and this takes the left.
    Mesh secondHalf = CutOffRight(mesh, center, {0, -sense});
    if (turns <= 0.5f) {
        CutOffRight(mesh, center, hand * sense);
        return;
    }
    // Past half a turn the first half stays complete and the hand cuts the second: at 0.75
    // clockwise, six to nine o'clock is added.
    CutOffRight(secondHalf, center, hand * sense);
    mesh.vertices.insert(mesh.vertices.end(), secondHalf.vertices.begin(), secondHalf.vertices.end());
}

}  // namespace

Image::Image(Sprite sprite, Color color) : sprite_(std::move(sprite)) {
    SetColor(color);
    SetRaycastTarget(true);
}

Image& Image::SetSprite(const Sprite& sprite) {
    // Compared before Change overwrites the old sprite. The layout depends on the sprite's size
    // alone, not on its picture.
    const bool resized = sprite.Size() != sprite_.Size();
    if (Change(sprite_, sprite) && resized) Layout::MarkDirty(GetNode());
    return *this;
}

Image& Image::SetType(Type type) {
    Change(type_, type);
    return *this;
}

Image& Image::SetPreserveAspect(bool preserve) {
    Change(preserveAspect_, preserve);
    return *this;
}

Image& Image::SetBorderScale(float scale) {
    Change(borderScale_, scale);
    return *this;
}

Image& Image::SetFill(FillFrom from, float amount) {
    Change(fillFrom_, from);
    SetFillAmount(amount);
    return *this;
}

void Image::SetFillAmount(float amount) {
    filled_ = true;
    // A NaN would pass both fill checks in PopulateMesh and show the complete image, so it counts
    // as empty.
    Change(fillAmount_, std::isnan(amount) ? 0 : Clamp01(amount));
}

std::optional<LayoutSize> Image::Measure(Axis axis) const {
    // Sliced and tiled images fit any size, so they ask for none.
    if (!sprite_ || IsSliced() || type_ == Type::Tiled) return std::nullopt;
    return LayoutSize{.preferred = sprite_.Size()[axis]};
}

Rect Image::DrawnRect() const {
    const Rect rect = GetNode().LocalRect();
    if (!preserveAspect_ || !sprite_) return rect;
    // The smaller scale fits both ways: a 200 x 100 sprite in a 100 x 100 rectangle gets min(0.5,
    // 1) and is drawn at 100 x 50.
    const Vec2 scale = rect.Size() / sprite_.Size();
    return Rect::FromCenter(rect.Center(), sprite_.Size() * std::min(scale.x, scale.y));
}

void Image::PopulateMesh(Mesh& mesh) {
    const Rect rect = DrawnRect();
    if (rect.IsEmpty() || fillAmount_ <= 0) return;
    if (IsSliced()) {
        mesh.AddSliced(sprite_, rect, GetColor(), borderScale_);
    } else if (type_ == Type::Tiled && sprite_) {
        AddTiles(mesh, rect);
    } else {
        mesh.AddSprite(sprite_, rect, GetColor());
    }
    if (fillAmount_ < 1) CutToFill(mesh, rect);
}

void Image::AddTiles(Mesh& mesh, const Rect& rect) const {
    const Vec2 tile = glm::max(sprite_.Size() * borderScale_, kMinTileSize);
    for (float y = 0; y < rect.height; y += tile.y) {
        for (float x = 0; x < rect.width; x += tile.x) {
            // The last tile of a row or column is cut short, and its picture with it: tiles of 40
            // across 100 end with one 20 wide that shows half the sprite.
            const Vec2 size = glm::min(tile, rect.Size() - Vec2(x, y));
            mesh.AddRect({rect.x + x, rect.y + y, size.x, size.y}, GetColor(), sprite_.GetPicture(),
                         Rect::FromCorners({0, 0}, size / tile));
        }
    }
}

void Image::CutToFill(Mesh& mesh, const Rect& rect) const {
    // For x from 10 to 110 and an amount of 0.3, fromLow.x is 40 and fromHigh.x is 80. Each
    // direction below is chosen so that the kept side lies to its left.
    const Vec2 fromLow = rect.Min() + rect.Size() * fillAmount_, fromHigh = rect.Max() - rect.Size() * fillAmount_;
    switch (fillFrom_) {
        case FillFrom::Left: CutOffRight(mesh, fromLow, {0, 1}); break;
        case FillFrom::Right: CutOffRight(mesh, fromHigh, {0, -1}); break;
        case FillFrom::Bottom: CutOffRight(mesh, fromLow, {-1, 0}); break;
        case FillFrom::Top: CutOffRight(mesh, fromHigh, {1, 0}); break;
        case FillFrom::Clockwise: CutToSector(mesh, rect.Center(), fillAmount_, 1); break;
        case FillFrom::CounterClockwise: CutToSector(mesh, rect.Center(), fillAmount_, -1); break;
    }
}

}  // namespace engine
