#pragma once

#include <string>
#include <vector>

namespace game {

/// One set of ingredients and the dish that a cooker makes of it. The order of the ingredients does not matter.
struct Recipe {
    std::vector<int> IngredientIndexs;
    /// The ingredients as MakeFullIngredient writes them.
    std::string FullIngredient;
    int ResultItemIndex = -1;
    int CookerIndex = -1;

    /// A text that is the same for two lists exactly when they hold the same items equally often.
    static std::string MakeFullIngredient(std::vector<int> ingredients);

    bool Equals(const Recipe& other) const;
    /// Whether this tool (an item index) cooks this recipe from these items. Sorts the list.
    bool Equals(int cookerItemIndex, std::vector<int>& ingredients) const;
    bool Equals(int cookerIndex, const std::string& fullIngredient) const;
};

}  // namespace game
