/*
 * Reads an item and its count from table text, either optionally or with an exception.
 */
#include "game/data/ItemStack.h"

#include <stdexcept>
#include <string>

#include "game/data/reader/Cells.h"

namespace game {

std::optional<ItemStack> ItemStack::TryParse(std::string_view text) {
    const auto pieces = Cells::Split(text, '_');
    if (pieces.size() < 2) return std::nullopt;
    // An empty piece counts as 0, while any other piece that is no integer rejects the text.
    const auto number = [](std::string_view piece) { return piece.empty() ? 0 : Cells::TryParseInt(piece); };
    const auto item = number(pieces.at(0));
    const auto count = number(pieces.at(1));
    // Tests for a failed parse, not for zero, so a count of 0 is accepted.
    if (!item || !count) return std::nullopt;
    return ItemStack{*item, *count};
}

ItemStack ItemStack::Parse(std::string_view text) {
    if (const auto stack = TryParse(text)) return *stack;
    throw std::invalid_argument("\"" + std::string(text) + "\" is not of the form item_count");
}

}  // namespace game
