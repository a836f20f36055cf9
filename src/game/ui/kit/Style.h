// The kit's vocabulary: colours, drawing orders, text styles and placements.
#pragma once

#include <string>

#include "game/core/Prelude.h"
#include "game/core/text/TMPMaterialPreset.h"

namespace game::kit {

inline constexpr Color kCream = Color::Hex(0xFFF6E6);
inline constexpr Color kBiscuit = Color::Hex(0xF3D9B8);
inline constexpr Color kCocoa = Color::Hex(0x6B4229);
/// For secondary text.
inline constexpr Color kLatte = Color::Hex(0x9C7352);
inline constexpr Color kBerry = Color::Hex(0xE86A7C);
inline constexpr Color kLeaf = Color::Hex(0x7DBE5A);
inline constexpr Color kHoney = Color::Hex(0xF6B93B);
inline constexpr Color kSky = Color::Hex(0x5BB8E8);
inline constexpr Color kPlum = Color::Hex(0xA678D8);
inline constexpr Color kWhite = Color::White();
/// What lies between a popup and the game.
inline constexpr Color kDim = Color::Hex(0x2E1A0E, 0.68f);

/// The colours that buttons, cards, ribbons and gauges come in. Leaf confirms, berry warns, honey is gold, sky energy
/// and ads, plum jewels. Ribbons and gauges have no cream or grey, and cards no grey.
enum class Tone { Leaf, Berry, Honey, Sky, Plum, Cream, Grey };

/// The picture of a tone: `TonedSprite("kit_button", Tone::Leaf)` is "kit_button_leaf".
std::string TonedSprite(const std::string& stem, Tone tone);

/// Sorting orders of the screen canvases. Each has room for 99 above it.
namespace Order {
inline constexpr int Board = 100;
/// Items in flight above the board and the orders.
inline constexpr int BoardTop = 200;
inline constexpr int Hud = 300;
inline constexpr int HintHand = 400;
inline constexpr int Popup = 500;
inline constexpr int ItemInfo = 600;
inline constexpr int CutScene = 700;
inline constexpr int Tutorial = 800;
inline constexpr int Loading = 900;
inline constexpr int TouchBlock = 1000;
inline constexpr int ServerWait = 1100;
inline constexpr int Message = 1200;
inline constexpr int Toast = 1300;
}  // namespace Order

/// The bands of the board view, from the top.
inline constexpr float kTopBarHeight = 120, kOrderStripHeight = 300, kBoardHeight = 1260, kBottomPanelHeight = 220;

/// How a label looks. Start from a preset: `kBody.Sized(44).Aligned(Anchor::Left)`.
struct LabelStyle {
    float size = 38;
    Color color = kCocoa;
    /// One of the outline materials of content/fonts.txt, which the Thai font has a twin of.
    TMPMaterialPreset outline = TMPMaterialPreset::None;
    Vec2 alignment = Anchor::Center;

    constexpr LabelStyle Sized(float newSize) const { return {newSize, color, outline, alignment}; }
    constexpr LabelStyle Tinted(Color newColor) const { return {size, newColor, outline, alignment}; }
    constexpr LabelStyle Outlined(TMPMaterialPreset newOutline) const { return {size, color, newOutline, alignment}; }
    constexpr LabelStyle Aligned(Vec2 newAlignment) const { return {size, color, outline, newAlignment}; }
};

inline constexpr LabelStyle kBody{};
inline constexpr LabelStyle kHeading{48};
inline constexpr LabelStyle kNote{30, kLatte};
/// White with a cocoa rim: readable on pictures, colours and the dimmed screen.
inline constexpr LabelStyle kOutlined{40, kWhite, TMPMaterialPreset::Brown_Shadow};
inline constexpr LabelStyle kTitle = kOutlined.Sized(56);

/// Where a widget goes: its centre as an offset (y up) from a point of the parent, and its size.
/// `{0, 40, 600, 100}` counts from the parent's centre, `{0, -80, 600, 100, Anchor::Top}` from its upper edge.
struct Box {
    float x = 0, y = 0, width = 0, height = 0;
    Vec2 anchor = Anchor::Center;
    /// Set by Fill: the size is then added to the parent's.
    bool stretches = false;
};

/// The whole parent, less the margins.
constexpr Box Fill(float left, float top, float right, float bottom) {
    return {(left - right) / 2, (bottom - top) / 2, -left - right, -top - bottom, Anchor::Center, true};
}
constexpr Box Fill(float margin = 0) {
    return Fill(margin, margin, margin, margin);
}
/// For a child of a row, a column or a grid, which decides the position.
constexpr Box Sized(float width, float height) {
    return {0, 0, width, height};
}

}  // namespace game::kit
