#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

/// The side from which a filled image grows; the radial fills start at the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

/// Shows a sprite, or without one a solid colour, in its node's rectangle: `node.Add<Image>("panel_card")`.
class Image : public Graphic, public ILayoutSource {
public:
    enum class Type {
        /// By its nine slices when the sprite has them, or else like Simple.
        Sliced,
        Simple,
        /// Repeated at its own size from the lower left corner.
        Tiled,
    };

    explicit Image(Color color = {}) : Image(Sprite(), color) {}
    explicit Image(std::string_view spriteName, Color color = {}) : Image(Sprite::Named(spriteName), color) {}
    explicit Image(Sprite sprite, Color color = {});

    const Sprite& GetSprite() const { return sprite_; }
    Image& SetSprite(const Sprite& sprite);
    Image& SetType(Type type);
    /// Keeps the sprite's proportions, centred in the rectangle.
    Image& SetPreserveAspect(bool preserve = true);
    /// Draws the nine-slice borders, or the tiles, at this multiple of their size.
    Image& SetBorderScale(float scale);

    /// An image of any type is cut off at its fill amount, which is clamped to 0..1 and is 1 at first.
    Image& SetFill(FillFrom from, float amount = 1);
    bool IsFilled() const { return filled_; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    std::optional<LayoutSize> Measure(Axis axis) const override;
    bool StaysInRect() const override { return true; }

protected:
    void PopulateMesh(Mesh& mesh) override;

private:
    bool IsSliced() const { return type_ == Type::Sliced && !sprite_.Border().IsEmpty(); }
    Rect DrawnRect() const;
    void AddTiles(Mesh& mesh, const Rect& rect) const;
    void CutToFill(Mesh& mesh, const Rect& rect) const;

    Sprite sprite_;
    Type type_ = Type::Sliced;
    FillFrom fillFrom_ = FillFrom::Left;
    float fillAmount_ = 1;
    float borderScale_ = 1;
    bool filled_ = false;
    bool preserveAspect_ = false;
};

}  // namespace engine
