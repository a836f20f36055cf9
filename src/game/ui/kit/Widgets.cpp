/*
 * Builds a screen's nodes from three primitives: Group adds and places a named child, Picture puts
 * an image on such a node, and PlainLabel a text. The larger widgets combine these, and the rows,
 * columns, grids and scroll views add a layout group that arranges what the caller puts in. The
 * pill, ribbon and gauge widgets first place their background and then read the height it got,
 * from which border scale, margins, icons and font size follow. Those values are worked out once,
 * at creation, so a node resized later keeps its old proportions.
 */
#include "game/ui/kit/Widgets.h"

#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "game/core/text/FontChanger.h"

namespace game::kit {
namespace {

// Lower limit for shrinking a label's text to its box.
constexpr float kSmallestFontSize = 20;
/// Keeps the entries' rims and shadows clear of the mask.
constexpr Padding kScrollPadding = Padding::All(12);

/// For pictures that are sliced only across: their ends follow the height.
void ScaleEndsToHeight(Image& image) {
    // A sprite 136 high on a node 68 high gets border scale 0.5, so its rounded ends shrink with
    // it. A height of 0 would divide by zero, so the scale is then left alone.
    const float spriteHeight = image.GetSprite().Size().y;
    if (spriteHeight > 0) image.SetBorderScale(image.GetNode().Size().y / spriteHeight);
}

}  // namespace

Node& Group(Node& parent, std::string name, Box box) {
    Node& node = parent.AddChild(std::move(name));
    if (!box.stretches) return node.Place(box.anchor, {box.x, box.y}, {box.width, box.height});
    // With anchors on opposite corners, width and height are differences from the parent's size:
    // Fill(10) gives -20 and -20, so a 600 by 100 parent yields 580 by 80. The box's anchor plays
    // no part here.
    return node.SetAnchors(Anchor::BottomLeft, Anchor::TopRight)
        .SetAnchoredPosition({box.x, box.y})
        .SetSizeDelta({box.width, box.height});
}

Node& Layer(Node& parent, std::string name, int order) {
    Node& node = parent.AddChild(std::move(name));
    AddScreenCanvas(node, order);
    return node;
}

Text& Label(Node& parent, std::string name, const std::string& key, Box box, LabelStyle style) {
    // The key is looked up once, here, and not kept with the label. An empty key skips the lookup.
    return PlainLabel(parent, std::move(name), key.empty() ? key : Localization::Get(key), box, style);
}

Text& PlainLabel(Node& parent, std::string name, std::string text, Box box, LabelStyle style) {
    Text& label = Group(parent, std::move(name), box).Add<Text>(std::move(text), style.size, style.color);
    // The lower limit must not exceed the style's own size: a size of 38 may shrink to 20, but one
    // of 14 stays at 14.
    label.SetAlignment(style.alignment).SetAutoSize(std::min(kSmallestFontSize, style.size));
    // The material is found by the enumerator's name, so renaming an enumerator changes which
    // material is asked for.
    if (style.outline != TMPMaterialPreset::None) label.SetMaterial(FontMaterial::Outline(EnumName(style.outline)));
    label.GetNode().Add<FontChanger>();
    return label;
}

Image& Picture(Node& parent, std::string name, const std::string& sprite, Box box, Color tint) {
    Image& image = Group(parent, std::move(name), box).Add<Image>(Sprite::Named(sprite), tint);
    // Decoration must not swallow touches meant for what lies beneath; Panel switches this back on
    // for its sheet.
    image.SetRaycastTarget(false);
    return image;
}

Image& Icon(Node& parent, std::string name, const std::string& sprite, Box box) {
    return Picture(parent, std::move(name), sprite, box).SetPreserveAspect();
}

Node& Panel(Node& parent, std::string name, Box box) {
    Image& sheet = Picture(parent, std::move(name), "kit_panel", box);
    sheet.SetRaycastTarget(true);
    return sheet.GetNode();
}

Node& Well(Node& parent, std::string name, Box box) {
    return Picture(parent, std::move(name), "kit_well", box).GetNode();
}

Node& Card(Node& parent, std::string name, Box box, Tone tone) {
    return Picture(parent, std::move(name), TonedSprite("kit_card", tone), box).GetNode();
}

Node& Bubble(Node& parent, std::string name, Box box, float tailX) {
    Node& bubble = Picture(parent, std::move(name), "kit_bubble", box).GetNode();
    // The tail's centre sits on the bubble's lower edge, so 24 of its 48 units hang below the box.
    Picture(bubble, "Tail", "kit_bubble_tail", {tailX, 0, 64, 48, Anchor::Bottom});
    return bubble;
}

Text& Ribbon(Node& parent, std::string name, const std::string& key, Box box, Tone tone) {
    Image& ribbon = Picture(parent, std::move(name), TonedSprite("kit_ribbon", tone), box);
    ScaleEndsToHeight(ribbon);
    // The ribbon's measures are meant for a height of 140. At 70 the scale is 0.5, so the title is
    // 28 and the side margins are 38.
    const float scale = ribbon.GetNode().Size().y / 140;
    // The bottom margin is larger than the top one, which lifts the text 15 units above the centre
    // at full scale.
    return Label(ribbon.GetNode(), "Label", key, Fill(76 * scale, 8 * scale, 76 * scale, 38 * scale),
                 kTitle.Sized(kTitle.size * scale));
}

Node& RedDot(Node& parent, std::string name, Vec2 offset) {
    // The offset moves the dot's centre, so with the default of -14 it still reaches 8 beyond the
    // corner on both axes.
    return Picture(parent, std::move(name), "kit_red_dot", {offset.x, offset.y, 44, 44, Anchor::TopRight}).GetNode();
}

CounterParts Counter(Node& parent, std::string name, const std::string& icon, Box box, float rightInset) {
    Image& pill = Picture(parent, std::move(name), "kit_pill", box);
    ScaleEndsToHeight(pill);
    Node& node = pill.GetNode();
    // At a height of 68 the icon is 85 wide with its centre 17 from the left end, so it sticks out
    // by 25.5. The amount starts at 57.8, with a font size of about 37.
    const float height = node.Size().y;
    const float iconSize = height * 1.25f;
    Text& amount = PlainLabel(node, "Amount", "0", Fill(height * 0.85f, 4, rightInset, 4), kBody.Sized(height * 0.54f))
                       .SetWrap(false);
    return {node, Icon(node, "Icon", icon, {height * 0.25f, 2, iconSize, iconSize, Anchor::Left}), amount};
}

Text& TimerTag(Node& parent, std::string name, Box box) {
    Image& pill = Picture(parent, std::move(name), "kit_capsule", box, kCocoa.WithAlpha(0.9f));
    ScaleEndsToHeight(pill);
    Node& node = pill.GetNode();
    const float height = node.Size().y;
    // At a height of 40 the clock spans from -10 to 38, and the text starts at 40, just clear of
    // it.
    Icon(node, "Icon", "icon_clock", {height * 0.35f, 2, height * 1.2f, height * 1.2f, Anchor::Left});
    return PlainLabel(node, "Label", "", Fill(height, 0, height * 0.3f, 0), kBody.Sized(height * 0.66f).Tinted(kCream))
        .SetWrap(false);
}

GaugeParts Gauge(Node& parent, std::string name, Box box, Tone tone) {
    Image& back = Picture(parent, std::move(name), "kit_gauge", box);
    ScaleEndsToHeight(back);
    Node& node = back.GetNode();
    const float height = node.Size().y;
    // The inset shows the gauge's rim around the fill: a gauge 54 high leaves 6 on each side.
    Image& fill = Picture(node, "Fill", TonedSprite("kit_fill", tone), Fill(height / 9)).SetFill(FillFrom::Left, 0);
    // The fill is lower than the gauge, so its ends need a scale of their own.
    ScaleEndsToHeight(fill);
    // Negative margins make the text box 16 higher than the gauge, since gauges below about 48
    // still ask for a font size of 30.
    Text& label = PlainLabel(node, "Label", "", Fill(8, -8, 8, -8), kOutlined.Sized(std::max(30.0f, height * 0.62f)));
    return {node, fill, label.SetWrap(false)};
}

Node& Row(Node& parent, std::string name, Box box, float spacing, Vec2 alignment) {
    return Group(parent, std::move(name), box).Add<HorizontalLayoutGroup>(spacing, alignment).GetNode();
}

Node& Column(Node& parent, std::string name, Box box, float spacing, Vec2 alignment) {
    return Group(parent, std::move(name), box).Add<VerticalLayoutGroup>(spacing, alignment).GetNode();
}

Node& Grid(Node& parent, std::string name, Box box, Vec2 cell, Vec2 spacing, int columns) {
    return Group(parent, std::move(name), box).Add<GridLayoutGroup>(cell, spacing, columns).GetNode();
}

ScrollRect& ScrollList(Node& parent, std::string name, Box box, float spacing) {
    ScrollRect& scroll = AddScrollView(Group(parent, std::move(name), box));
    // The layout sits on the content and not on the scrolling node itself, because the entries are
    // children of the content.
    scroll.content->Add<VerticalLayoutGroup>(spacing, Anchor::Top, kScrollPadding);
    return scroll;
}

ScrollRect& ScrollRow(Node& parent, std::string name, Box box, float spacing) {
    ScrollRect& scroll = AddScrollView(Group(parent, std::move(name), box), ScrollDirection::Horizontal);
    scroll.content->Add<HorizontalLayoutGroup>(spacing, Anchor::Left, kScrollPadding);
    return scroll;
}

ScrollRect& ScrollGrid(Node& parent, std::string name, Box box, Vec2 cell, Vec2 spacing, int columns) {
    ScrollRect& scroll = AddScrollView(Group(parent, std::move(name), box));
    scroll.content->Add<GridLayoutGroup>(cell, spacing, columns, Anchor::Top, kScrollPadding);
    return scroll;
}

}  // namespace game::kit
