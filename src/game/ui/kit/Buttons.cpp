/*
 * Builds the kit's tappable controls as node trees: a face with its box comes first, then the
 * control on the same node and any label or icon below it. The button builders pass through
 * MakeButton and AddControl, which add the touch target, the dip and the click; TouchArea and
 * TextField add their controls directly and so have neither dip nor click. Label and icon sizes
 * are worked out from the face's size, so the face must be placed before they are added. LabelOf
 * and IconOf later find those children by the names "Label" and "Icon", so the names must stay as
 * they are.
 */
#include "game/ui/kit/Buttons.h"

#include "engine/ui/Ui.h"
#include "game/core/ButtonSoundPlayer.h"
#include "game/ui/kit/PressFeel.h"
#include "game/ui/kit/Widgets.h"

namespace game::kit {
namespace {

/// The height at which a face's picture keeps its drawn proportions.
constexpr float kFaceHeight = 104;
// Measured on a face of kFaceHeight; FaceArea shrinks it together with the face.
constexpr float kLip = 14;
// PictureButton extends the touch height of lower pictures to this.
constexpr float kSmallestTouch = 88;

template <class Control>
Control& AddControl(Node& node) {
    // A node that already draws something keeps its graphic; a bare one gets a clear image, so
    // that there is something to hit.
    if (!node.GetComponent<Graphic>()) node.Add<Image>(Color::Clear());
    node.GetComponent<Graphic>()->SetRaycastTarget(true);
    // The control goes on before PressFeel, whose Awake looks for a Selectable on this node.
    auto& control = node.Add<Control>();
    node.Add<PressFeel>();
    node.Add<ButtonSoundPlayer>();
    return control;
}

Toggle& MakeToggle(Node& node, Node& onLook) {
    return AddControl<Toggle>(node).SetCheckmark(onLook);
}

/// Small buttons get a thinner rim and lip.
float FaceScale(const Node& face) {
    // A face 52 high gives 0.5, and one of 104 or more gives 1, so rims are not enlarged. A face
    // without height also gives 1 rather than a scale of 0.
    return face.Size().y > 0 ? std::min(1.0f, face.Size().y / kFaceHeight) : 1;
}

Box FaceArea(const Node& face) {
    const float scale = FaceScale(face);
    // The bottom inset includes the lip, which centres contents on the part above it. A face 104
    // high gets insets of 22, 6, 22 and 20; one 52 high gets half of each.
    return Fill(22 * scale, 6 * scale, 22 * scale, (kLip + 6) * scale);
}

LabelStyle FaceStyle(const Node& face, Tone tone) {
    // A face 100 high gets size 38; the clamp takes over below about 79 and above about 137.
    return (tone == Tone::Cream ? kBody : kOutlined).Sized(std::clamp(face.Size().y * 0.38f, 30.0f, 52.0f));
}

void AddFaceIcon(Node& face, const std::string& icon, float share) {
    const float size = std::min(face.Size().x, face.Size().y) * share;
    // Moved up by 5.5% of the height, about 5.7 on a face 104 high, to make up for the lip below.
    Icon(face, "Icon", icon, {0, face.Size().y * 0.055f, size, size});
}

void AddKnob(Node& track, Vec2 side) {
    const float height = track.Size().y;
    // The offset points inwards by half the track's height from either end: on a track 76 high,
    // +38 at the left (side.x 0) and -38 at the right (side.x 1).
    Icon(track, "Knob", "kit_round_cream", {(0.5f - side.x) * height, 0, height * 0.94f, height * 0.94f, side});
}

}  // namespace

Button& MakeButton(Node& node) {
    return AddControl<Button>(node);
}

Button& TouchArea(Node& parent, std::string name, Box box) {
    Node& node = Group(parent, std::move(name), box);
    node.Add<Image>(Color::Clear());
    auto& button = node.Add<Button>();
    button.SetDisabledGrey(0);
    return button;
}

Button& BlankButton(Node& parent, std::string name, Box box, Tone tone) {
    Image& face = Picture(parent, std::move(name), TonedSprite("kit_button", tone), box);
    // The border scale depends on the placed size, so it can only be set once the picture exists.
    face.SetBorderScale(FaceScale(face.GetNode()));
    return MakeButton(face.GetNode());
}

Button& TextButton(Node& parent, std::string name, const std::string& key, Box box, Tone tone) {
    Button& button = BlankButton(parent, std::move(name), box, tone);
    Node& face = button.GetNode();
    Label(face, "Label", key, FaceArea(face), FaceStyle(face, tone));
    return button;
}

Button& PriceButton(Node& parent, std::string name, const std::string& icon, std::string text, Box box, Tone tone) {
    constexpr float kGap = 8;
    Button& button = BlankButton(parent, std::move(name), box, tone);
    Node& face = button.GetNode();
    Node& row = Row(face, "Row", FaceArea(face), kGap);
    // On a face 120 high the row is 94 high and the icon stops at 76; on one 104 high the row is
    // 78 and the icon 66.3.
    const float iconSize = std::min(row.Size().y * 0.85f, 76.0f);
    Icon(row, "Icon", icon, Sized(iconSize, iconSize));
    Node& label = PlainLabel(row, "Label", std::move(text), Sized(0, row.Size().y), FaceStyle(face, tone)).GetNode();
    // The label starts with no width and grows with its text, but only into what the icon and the
    // gap leave: a row 300 wide with an icon of 76 allows 216. The gap must be the one given to
    // the row.
    label.Add<LayoutElement>().SetMaxWidth(row.Size().x - iconSize - kGap);
    label.Add<ContentSizeFitter>(Fit::Width);
    return button;
}

Button& IconButton(Node& parent, std::string name, const std::string& icon, Box box, Tone tone) {
    Button& button = BlankButton(parent, std::move(name), box, tone);
    AddFaceIcon(button.GetNode(), icon, 0.7f);
    return button;
}

Button& RoundButton(Node& parent, std::string name, const std::string& icon, Box box, Tone tone) {
    Node& face = Icon(parent, std::move(name), TonedSprite("kit_round", tone), box).GetNode();
    // On a square box the icon's upper corners, shifted up with it, lie about 0.49 of the width
    // from the centre, just within a disc's 0.5. IconButton's share of 0.7 would push them
    // outside.
    AddFaceIcon(face, icon, 0.64f);
    return MakeButton(face);
}

Button& PictureButton(Node& parent, std::string name, const std::string& sprite, Box box) {
    Image& picture = Icon(parent, std::move(name), sprite, box);
    // A picture 48 high gets a margin of 20, which makes 88 in all; from 88 up the margin is 0.
    // Only the height is considered.
    picture.SetRaycastMargin(std::max(0.0f, (kSmallestTouch - picture.GetNode().Size().y) / 2));
    return MakeButton(picture.GetNode());
}

Button& CloseButton(Node& parent, Box box) {
    return PictureButton(parent, "CloseButton", "kit_close", box);
}

Text& LabelOf(const Button& button) {
    // Needs a descendant named "Label" with a Text, as TextButton, PriceButton and Tab create it.
    return *button.GetNode().FindDescendant("Label")->GetComponent<Text>();
}

Image& IconOf(const Button& button) {
    // Needs a descendant named "Icon", as PriceButton, IconButton and RoundButton create it. A
    // PictureButton has its picture on its own node instead.
    return *button.GetNode().FindDescendant("Icon")->GetComponent<Image>();
}

Button& Tab(Node& parent, std::string name, const std::string& key, Box box) {
    Node& face = Picture(parent, std::move(name), "kit_tab_off", box).GetNode();
    Label(face, "Label", key, Fill(18, 8, 18, 10));
    Button& tab = MakeButton(face);
    // Comes after the label, because it also sets the label's colour.
    SetTabSelected(tab, false);
    return tab;
}

void SetTabSelected(const Button& tab, bool isSelected) {
    // Changes only this tab's look; whoever selects a tab must also unselect the one before it.
    tab.GetComponent<Image>()->SetSprite(Sprite::Named(isSelected ? "kit_tab_on" : "kit_tab_off"));
    LabelOf(tab).SetColor(isSelected ? kCocoa : kLatte);
}

Toggle& Switch(Node& parent, std::string name, Box box) {
    // The on look covers the off look completely, so the toggle has a single node to switch.
    Node& off = Gauge(parent, std::move(name), box).node;
    AddKnob(off, Anchor::Left);
    const GaugeParts on = Gauge(off, "On", Fill());
    on.fill.SetFillAmount(1);
    AddKnob(on.node, Anchor::Right);
    return MakeToggle(off, on.node);
}

InputField& TextField(Node& parent, std::string name, const std::string& hintKey, Box box) {
    Node& node = Well(parent, std::move(name), box);
    node.GetComponent<Image>()->SetRaycastTarget(true);
    const Box area = Fill(28, 10, 28, 6);
    auto& field = node.Add<InputField>();
    field.placeholder = Label(node, "Hint", hintKey, area, kBody.Tinted(kLatte).Aligned(Anchor::Left)).GetNode();
    // The typed text shares the hint's area, so it starts where the hint did. Without rich text,
    // typed tags stay plain characters, and without wrapping the text keeps to one line.
    field.label = PlainLabel(node, "Text", "", area, kBody.Aligned(Anchor::Left)).SetWrap(false).SetRichText(false);
    return field;
}

}  // namespace game::kit
