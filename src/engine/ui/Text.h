#pragma once

#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

/// Shows a text in its node's rectangle: `node.Add<Text>("Hello", 40, Color::Black())`. At first it is bold, centred
/// and wrapped, and takes no touches. It is shaped only when drawn or measured.
class Text : public Graphic, public ILayoutSource {
public:
    explicit Text(std::string text = {}, float fontSize = 36, Color color = {});

    const std::string& GetText() const { return text_; }
    Text& SetText(std::string text);
    /// In decimal.
    Text& SetNumber(int64_t number) { return SetText(std::to_string(number)); }

    const TextStyle& Style() const { return style_; }
    Text& SetStyle(const TextStyle& style);
    /// With auto-sizing, the largest size.
    float FontSize() const { return style_.size; }
    Text& SetFontSize(float size);
    Text& SetFont(Ptr<const Font> font);
    /// One of the Anchor points: `SetAlignment(Anchor::TopLeft)`.
    Text& SetAlignment(Vec2 alignment);
    Text& SetWrap(bool wrap);
    Text& SetRichText(bool richText);
    Text& SetLineSpacing(float factor);
    /// Shrinks as far as `minSize` to fit its rectangle; 0 switches that off.
    Text& SetAutoSize(float minSize);

    /// The font material holds the outline; the text keeps a copy of it.
    const FontMaterial& GetMaterial() const { return material_; }
    Text& SetMaterial(Ptr<const FontMaterial> material);
    /// Width and drop are fractions of the font size.
    Text& SetOutline(Color color, float width = 0.12f, float shadowDrop = 0);
    Text& SetOutlineColor(Color color);

    /// At the full font size: the width without wrapping, and the height at the node's width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    /// The font size after auto-sizing.
    float FittedFontSize() const { return GetLayout().FontSize(); }
    /// The text as laid out in the node's rectangle.
    const TextLayout& GetLayout() const;
    /// Just after the last character, in the node's own space.
    Vec2 EndPoint() const;

    std::optional<LayoutSize> Measure(Axis axis) const override;

protected:
    void PopulateMesh(Mesh& mesh) override;
    void OnAdded() override { Layout::MarkDirty(GetNode()); }

private:
    template <class T>
    Text& Restyle(T& field, const T& value);

    std::string text_;
    TextStyle style_;
    FontMaterial material_;
    float verticalAnchor_ = 0.5f;

    mutable Shared<const TextLayout> layout_;
    mutable Vec2 layoutBox_;
    mutable std::optional<float> preferredWidth_;
    /// The height (y) that was measured for a width (x).
    mutable std::optional<Vec2> preferredHeight_;
};

}  // namespace engine
