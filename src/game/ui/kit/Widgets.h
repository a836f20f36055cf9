// What a screen shows. Every function adds one named child to `parent` and answers the part that code will change;
// its node is `.GetNode()`. Only panels and scroll lists stop touches.
#pragma once

#include <string>

#include "engine/ui/UiFwd.h"
#include "game/ui/kit/Style.h"

namespace game::kit {

/// An empty node.
Node& Group(Node& parent, std::string name, Box box = Fill());
/// A canvas of its own that covers the screen and takes touches.
Node& Layer(Node& parent, std::string name, int order);

/// The text of a key, or nothing for the empty key. Labels wrap and shrink to fit their box.
Text& Label(Node& parent, std::string name, const std::string& key, Box box, LabelStyle style = kBody);
/// A text as it stands: a number, or one that code sets.
Text& PlainLabel(Node& parent, std::string name, std::string text, Box box, LabelStyle style = kBody);

/// A sprite stretched over the box, by its nine slices if it has them. The empty name gives a plain colour.
/// White shapes to tint: "kit_rounded", "kit_capsule", "kit_frame", "kit_disc", "kit_ring", "kit_paw", "kit_glow".
Image& Picture(Node& parent, std::string name, const std::string& sprite, Box box, Color tint = kWhite);
/// A sprite that keeps its proportions.
Image& Icon(Node& parent, std::string name, const std::string& sprite, Box box);

/// The large cream sheet with a cocoa rim. Keep its contents 50 from the edges.
Node& Panel(Node& parent, std::string name, Box box);
/// A sunken area in a panel.
Node& Well(Node& parent, std::string name, Box box);
/// A raised tile or list row.
Node& Card(Node& parent, std::string name, Box box, Tone tone = Tone::Cream);
/// A speech bubble whose "Tail" points down, `tailX` from the middle.
Node& Bubble(Node& parent, std::string name, Box box, float tailX = 0);
/// A title on a ribbon, at its best 140 high. Answers the label, whose parent is the ribbon.
Text& Ribbon(Node& parent, std::string name, const std::string& key, Box box, Tone tone = Tone::Berry);
/// On the parent's upper right corner, moved by `offset`. Shown at first.
Node& RedDot(Node& parent, std::string name = "RedDot", Vec2 offset = {-14, -14});

struct CounterParts {
    Node& node;
    Image& icon;
    Text& amount;
};
/// A pill, at its best 68 high, with an icon over its left end. `rightInset` keeps room for a plus button.
CounterParts Counter(Node& parent, std::string name, const std::string& icon, Box box, float rightInset = 20);
/// A small dark pill with a clock, for a countdown. Answers the label, whose parent is the pill.
Text& TimerTag(Node& parent, std::string name, Box box);

struct GaugeParts {
    Node& node;
    /// Set its fill amount; it starts empty.
    Image& fill;
    /// Across the gauge; it starts empty.
    Text& label;
};
GaugeParts Gauge(Node& parent, std::string name, Box box, Tone tone = Tone::Leaf);

// These place their active children, which keep their own sizes.
Node& Row(Node& parent, std::string name, Box box, float spacing = 16, Vec2 alignment = Anchor::Center);
Node& Column(Node& parent, std::string name, Box box, float spacing = 16, Vec2 alignment = Anchor::Top);
/// With 0 columns, as many as fit.
Node& Grid(Node& parent, std::string name, Box box, Vec2 cell, Vec2 spacing = {16, 16}, int columns = 0);

// A column, a row or a grid that scrolls. Add the entries to `*scroll.content`.
ScrollRect& ScrollList(Node& parent, std::string name, Box box, float spacing = 16);
ScrollRect& ScrollRow(Node& parent, std::string name, Box box, float spacing = 16);
ScrollRect& ScrollGrid(Node& parent, std::string name, Box box, Vec2 cell, Vec2 spacing = {16, 16}, int columns = 0);

}  // namespace game::kit
