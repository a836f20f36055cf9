/*
 * Compares recipes through a sorted ingredient text, so that plain string equality ignores the
 * order of the ingredients.
 */
#include "game/data/items/Recipe.h"

#include <fmt/ranges.h>
#include <algorithm>

#include "game/data/Metadata.h"

namespace game {

std::string Recipe::MakeFullIngredient(std::vector<int> ingredients) {
    // The list is a copy, so the caller's order survives; {7, 3, 3} becomes 3;3;7.
    std::ranges::sort(ingredients);
    return fmt::format("{}", fmt::join(ingredients, ";"));
}

bool Recipe::Equals(const Recipe& other) const {
    return ResultItemIndex == other.ResultItemIndex && Equals(other.CookerIndex, other.FullIngredient);
}

bool Recipe::Equals(int cookerItemIndex, std::vector<int>& ingredients) const {
    // Recipes store the tool's cooker_idx, not its item index, so the item is looked up first.
    const auto tool = Metadata::IngameItem.GetInfo(cookerItemIndex);
    if (!tool) return false;
    std::ranges::sort(ingredients);
    return Equals(tool->cooker_idx, MakeFullIngredient(ingredients));
}

bool Recipe::Equals(int cookerIndex, const std::string& fullIngredient) const {
    return CookerIndex == cookerIndex && FullIngredient == fullIngredient;
}

}  // namespace game
