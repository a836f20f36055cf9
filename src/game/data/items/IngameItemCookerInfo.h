#pragma once

#include <vector>

#include "game/data/BaseInfo.h"
#include "game/data/items/Recipe.h"

namespace game {

/// The recipes, one a row, grouped by cooker id (the `cooker_idx` that the levels of a cooking tool share).
class IngameItemCookerInfo : public BaseInfo {
public:
    struct Info : BaseDataInfo {
        int result_item_idx = -1;
        std::vector<int> ingredient_items;
        bool is_cancelable = false;
    };

    IngameItemCookerInfo() : BaseInfo("IngameItemCooker") {}
    void ClearDatas() override;

    /// The recipes of a cooker. An unknown cooker logs an error and has none.
    const std::vector<Info>& GetInfo(int cookerIndex) const;
    bool IsIngredient_byCookItem(int cookerIndex, int itemIndex) const;
    bool IsIngredient_byResultItemIndex(int dish, int itemIndex) const;
    /// The distinct ingredients of a dish; empty for anything else.
    const std::vector<int>& GetIngredientIndexs(int dish) const;
    /// The dish that this tool (an item index) makes of exactly these items, or -1. Sorts the list.
    int GetCookResult_byIngredient(int cookerItemIndex, std::vector<int>& ingredients) const;
    int GetCookResult_byIngredient(int cookerItemIndex, std::vector<int>&& ingredients) const {
        return GetCookResult_byIngredient(cookerItemIndex, ingredients);
    }
    /// Whether the item is a dish.
    bool IsCookItem(int itemIndex) const;
    /// -1 for an item that is no dish.
    int GetCookerIndex_byResultIdx(int dish) const;
    /// Whether a cooker that holds this many ingredients is full. An unknown cooker always is.
    bool IsOverLimitIngredientCount(int cookerIndex, int ingredientCount) const;

    OrderedMap<int, std::vector<Info>> infos;
    OrderedMap<int, std::vector<int>> ingredientsByCookerIdx;
    OrderedMap<int, std::vector<int>> ingredientsByResultItemIdx;
    OrderedMap<int, int> maxIngredientCountByCooker;
    OrderedMap<int, int> cookerIdxByResultItemIdx;
    std::vector<int> available_cook_indexs;
    std::vector<Recipe> allAvailableRecipes;

private:
    void ParseRow(const RowReader& row) override;
    void AddRecipe(const Info& info);
};

}  // namespace game
