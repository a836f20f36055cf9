/*
 * Shapes a text when its layout or size is asked for, and keeps the results. Text and style
 * changes go through Restyle, which drops the layout and both preferred sizes and marks the node's
 * layout dirty. The material, colour and vertical anchor come in only when the mesh is filled, so
 * changing them leaves the shaped layout alone.
 */
#include "engine/ui/Text.h"

#include <glm/vector_relational.hpp>

namespace engine {

Text::Text(std::string text, float fontSize, Color color) : text_(std::move(text)), style_{.size = fontSize} {
    SetColor(color);
}

// `field` has to be a member that the mesh depends on. An equal value returns early and keeps all
// that was measured.
template <class T>
Text& Text::Restyle(T& field, const T& value) {
    if (!Change(field, value)) return *this;
    layout_ = nullptr;
    preferredWidth_.reset();
    preferredHeight_.reset();
    Layout::MarkDirty(GetNode());
    return *this;
}

Text& Text::SetText(std::string text) {
    return Restyle(text_, text);
}

Text& Text::SetStyle(const TextStyle& style) {
    return Restyle(style_, style);
}

Text& Text::SetFontSize(float size) {
    return Restyle(style_.size, size);
}

Text& Text::SetFont(Ptr<const Font> font) {
    return Restyle(style_.font, font);
}

Text& Text::SetAlignment(Vec2 alignment) {
    // Not part of the style: it shifts the finished layout, so marking the mesh dirty is enough.
    Change(verticalAnchor_, alignment.y);
    // Only exactly 0.5 is centred; 0.4 goes left and 0.6 right.
    const TextAlign side = alignment.x < 0.5f ? TextAlign::Left : TextAlign::Right;
    return Restyle(style_.align, alignment.x == 0.5f ? TextAlign::Center : side);
}

Text& Text::SetWrap(bool wrap) {
    return Restyle(style_.wrap, wrap);
}

Text& Text::SetRichText(bool richText) {
    return Restyle(style_.richText, richText);
}

Text& Text::SetLineSpacing(float factor) {
    return Restyle(style_.lineSpacing, factor);
}

Text& Text::SetAutoSize(float minSize) {
    return Restyle(style_.minSize, minSize);
}

Text& Text::SetMaterial(Ptr<const FontMaterial> material) {
    // Null brings back the default material.
    material_ = material ? *material : FontMaterial();
    SetVerticesDirty();
    return *this;
}

Text& Text::SetOutline(Color color, float width, float shadowDrop) {
    const FontMaterial material{.outlineColor = color, .outlineWidth = width, .shadowDrop = shadowDrop};
    // A pointer to a local will do, because SetMaterial copies what it points to.
    return SetMaterial(&material);
}

Text& Text::SetOutlineColor(Color color) {
    Change(material_.outlineColor, color);
    return *this;
}

float Text::PreferredWidth() const {
    // Rounded up, so that a rectangle of this width never wraps the last word.
    if (!preferredWidth_) preferredWidth_ = text_.empty() ? 0 : std::ceil(TextLayout::Measure(text_, style_).x) + 1;
    return *preferredWidth_;
}

float Text::PreferredHeight() const {
    // A node without a width yet is measured as if its lines had no limit.
    const float width = GetNode().Size().x > 0 ? GetNode().Size().x : TextLayout::kUnbounded;
    // The height depends on the wrapping, so it is kept along with its width and measured again
    // when the node's width differs.
    if (!preferredHeight_ || preferredHeight_->x != width) {
        preferredHeight_ = Vec2(width, text_.empty() ? 0 : std::ceil(TextLayout::Measure(text_, style_, width).y));
    }
    return preferredHeight_->y;
}

const TextLayout& Text::GetLayout() const {
    // A side without a length sets no bound.
    const Vec2 size = GetNode().Size();
    // Chosen for each side on its own: a node of 300 x 0 gives a box 300 wide with no limit in
    // height.
    const Vec2 box = glm::mix(Vec2(TextLayout::kUnbounded), size, glm::greaterThan(size, Vec2(0)));
    // Resizing the node doesn't go through Restyle, so the box is compared on each call.
    if (!layout_ || box != layoutBox_) {
        layout_ = TextLayout::Of(text_, style_, box);
        layoutBox_ = box;
    }
    return *layout_;
}

Vec2 Text::EndPoint() const {
    return GetLayout().EndPoint(GetNode().LocalRect(), verticalAnchor_);
}

std::optional<LayoutSize> Text::Measure(Axis axis) const {
    // The height is that for the node's present width, so the width has to be settled before the
    // height is asked for.
    return LayoutSize{.preferred = axis == kAxisX ? PreferredWidth() : PreferredHeight()};
}

void Text::PopulateMesh(Mesh& mesh) {
    if (text_.empty()) return;
    GetLayout().AppendTo(mesh, GetNode().LocalRect(), {GetColor(), &material_, verticalAnchor_});
}

}  // namespace engine
