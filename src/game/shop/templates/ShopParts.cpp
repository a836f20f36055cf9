/*
 * Builds the pieces from which the shop's sections and cells are put together, and returns
 * references to the parts that callers wire to their own components. Sizes follow from the body
 * height or box passed in. AddWarningColor differs in that it adds a state to an existing text,
 * whose colour must be final by then.
 */
#include "game/shop/templates/ShopParts.h"

#include "game/ui/states/UI_State_Color.h"

namespace game::shop_parts {
namespace {

using namespace kit;

constexpr float kSectionWidth = 1044;
constexpr float kHeadingHeight = 212, kFootHeight = 52;
constexpr float kNoteLine = -164;
/// In place of white with a rim, and of plain cocoa.
constexpr Color kWarning = Color::Hex(0xFF7B7B), kDarkWarning = Color::Hex(0xD23C50);

}  // namespace

SectionParts AddSection(Node& list, std::string name, const SectionOptions& options) {
    // The height is fixed here and does not follow the contents, so bodyHeight must be right
    // beforehand.
    Node& node = Group(list, std::move(name), Sized(kSectionWidth, kHeadingHeight + options.bodyHeight + kFootHeight));
    Panel(node, "Frame", Fill(0, 54, 0, 0));
    Text& title = Ribbon(node, "Title", options.titleKey, {0, -68, 660, 132, Anchor::Top}, options.tone);
    Icon(node, "Emblem", options.emblem, {106, -64, 132, 132, Anchor::TopLeft}).GetNode().SetLocalRotation(8);
    Label(node, "Note", options.noteKey, {376, kNoteLine, 640, 56, Anchor::TopLeft},
          kNote.Sized(34).Aligned(Anchor::Left));
    // The centre is half a body above the foot, so the body runs from 52 up to 52 + bodyHeight and
    // ends where the 212 of the heading begin.
    Node& body =
        Group(node, "Body",
              {0, kFootHeight + options.bodyHeight / 2, kSectionInnerWidth, options.bodyHeight, Anchor::Bottom});
    return {node, title, body};
}

Text& AddSectionTimer(Node& section) {
    return TimerTag(section, "Timer", {-178, kNoteLine, 252, 52, Anchor::TopRight});
}

UI_State_Color& AddWarningColor(Text& text) {
    // Read once, at the call: a colour set later is not picked up and would be overwritten by the
    // Normal state.
    const Color normal = text.GetColor();
    auto& state = text.GetNode().Add<UI_State_Color>();
    state.UI_Color = {{eStateList::Normal, normal}, {eStateList::Disable, normal == kWhite ? kWarning : kDarkWarning}};
    return state;
}

StockParts AddStock(Node& parent, Box box) {
    Node& pill = Picture(parent, "Stock", "kit_capsule", box, kCocoa.WithAlpha(0.12f)).SetBorderScale(0.7f).GetNode();
    Text& caption =
        Label(pill, "Caption", "shop_banner_remain_count", Fill(12, 0, 76, 0), kBody.Sized(30).Aligned(Anchor::Right));
    Text& count = PlainLabel(pill, "Count", "", {-46, 0, 56, box.height, Anchor::Right}, kBody.Sized(36));
    return {caption.SetWrap(false), count, AddWarningColor(count)};
}

Text& AddBadge(Node& parent, Box box) {
    Node& badge = Picture(parent, "Badge", "shop_badge", box).GetNode().SetLocalRotation(6);
    return PlainLabel(badge, "Label", "", Fill(24, 4, 24, 10), kOutlined.Sized(box.height * 0.5f)).SetWrap(false);
}

}  // namespace game::shop_parts
