/*
 * Builds the level badge, counters and countdown of a top bar, and the face of the board button.
 * AddTopBarParts hangs its pieces below the given bar and returns references to them, which the
 * caller wires to its own components.
 */
#include "game/ui/templates/HudParts.h"

namespace game {

TopBarParts AddTopBarParts(Node& bar, bool roomForPlus) {
    const float inset = roomForPlus ? 60 : 20;

    Node& level = kit::Group(bar, "Level", {114, 2, 208, 108, Anchor::Left});
    Image& expFill = kit::Gauge(level, "Experience", {48, 0, 116, 48}, kit::Tone::Berry).fill;
    Node& badge = kit::Icon(level, "Badge", "hud_level_badge", {-52, 2, 104, 104}).GetNode();
    Text& number = kit::PlainLabel(badge, "Number", "1", {0, -6, 72, 60}, kit::kOutlined.Sized(46)).SetWrap(false);

    const kit::CounterParts energy = kit::Counter(bar, "Energy", "top_energy", {366, 4, 212, 68, Anchor::Left}, inset);
    // The middle of the span that leaves 58 free at the left and the inset at the right: x is -1
    // for an inset of 60, and 19 for 20.
    Node& infinite = kit::Icon(energy.node, "Infinite", "icon_infinite", {(58 - inset) / 2, 0, 76, 76}).GetNode();
    infinite.SetActive(false);
    // Index_1 swaps the amount for the infinite icon.
    auto& energyLook = energy.node.Add<UI_State_Group>()
                           .ShowOnlyIn(infinite, {eStateList::Index_1})
                           .HideOnlyIn(energy.amount.GetNode(), {eStateList::Index_1});
    Text& countdown =
        kit::PlainLabel(energy.node, "Countdown", "", {6, -7, 170, 42, Anchor::Bottom}, kit::kOutlined.Sized(30));

    // The values follow the order of the fields in TopBarParts, so a change to one needs the same
    // change in the other.
    return {level,
            number,
            expFill,
            energy,
            energyLook,
            countdown,
            kit::Counter(bar, "Gold", "top_coin", {612, 4, 200, 68, Anchor::Left}),
            kit::Counter(bar, "Jewel", "top_jewel", kJewelCounterBox, inset)};
}

Node& AddBoardButtonFace(Node& parent, std::string name) {
    Node& face =
        kit::Picture(parent, std::move(name), "kit_button_honey", kBoardButtonBox).SetBorderScale(1.4f).GetNode();
    kit::Icon(face, "Icon", "icon_board", {0, 34, 150, 150});
    kit::Label(face, "Label", "hud_board_button", {0, -54, 180, 56}, kit::kOutlined.Sized(42));
    return face;
}

}  // namespace game
