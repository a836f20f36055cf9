// What a player taps. Every button dips while pressed, clicks, and turns grey while it is not interactable.
#pragma once

#include <string>

#include "engine/ui/UiFwd.h"
#include "game/ui/kit/Style.h"

namespace game::kit {

/// Turns any node, such as a card or an icon, into a button that is hit over its whole rectangle.
Button& MakeButton(Node& node);
/// An invisible button that neither dips nor clicks.
Button& TouchArea(Node& parent, std::string name, Box box = Fill());

/// An empty face, to be filled by the caller; its lower 14 are the lip.
Button& BlankButton(Node& parent, std::string name, Box box, Tone tone = Tone::Leaf);
/// At its best 120 high. The key may be empty when code sets the text.
Button& TextButton(Node& parent, std::string name, const std::string& key, Box box, Tone tone = Tone::Leaf);
/// An icon and a text side by side, centred together: a price, or "icon_ad" with a word.
Button& PriceButton(Node& parent, std::string name, const std::string& icon, std::string text, Box box,
                    Tone tone = Tone::Leaf);
/// An icon on a rounded square.
Button& IconButton(Node& parent, std::string name, const std::string& icon, Box box, Tone tone = Tone::Cream);
/// An icon on a disc.
Button& RoundButton(Node& parent, std::string name, const std::string& icon, Box box, Tone tone = Tone::Cream);
/// A bare picture, such as "icon_info" or "icon_plus". A small one takes touches around it too.
Button& PictureButton(Node& parent, std::string name, const std::string& sprite, Box box);
/// By default on the parent's upper right corner.
Button& CloseButton(Node& parent, Box box = {-36, -36, 104, 108, Anchor::TopRight});

/// The "Label" and the "Icon" of a button that has them.
Text& LabelOf(const Button& button);
Image& IconOf(const Button& button);

/// One of a row of tabs, unselected at first.
Button& Tab(Node& parent, std::string name, const std::string& key, Box box);
void SetTabSelected(const Button& tab, bool isSelected);
/// A sliding switch, off at first and at its best 140 x 76.
Toggle& Switch(Node& parent, std::string name, Box box);
/// A line to type in, with the key's text as its hint.
InputField& TextField(Node& parent, std::string name, const std::string& hintKey, Box box);

}  // namespace game::kit
