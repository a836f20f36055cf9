#pragma once

#include <optional>
#include <string_view>

namespace game {

/// Some copies of one item. Tables write it as index and count joined by an underscore: "101001_3".
struct ItemStack {
    int item = 0;
    int count = 0;

    /// Empty when the text is not two integers joined by an underscore.
    static std::optional<ItemStack> TryParse(std::string_view text);
    /// Throws std::invalid_argument when the text is not such a pair.
    static ItemStack Parse(std::string_view text);

    bool operator==(const ItemStack&) const = default;
};

}  // namespace game
