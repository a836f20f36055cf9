/*
 * Turns the recipe rows into indexes by cooker, by dish and by ingredient text, which the lookups
 * read. A cooker has one row per recipe, so a repeated idx is normal here and extends its entry.
 * GetCookResult_byIngredient takes a tool's item index rather than a cooker id and gets the id
 * from the item catalogue, which must be loaded by then.
 */
#include "game/data/items/IngameItemCookerInfo.h"

#include "game/data/Metadata.h"
#include "game/data/TableLookup.h"
#include "game/data/reader/RowReader.h"

namespace game {

namespace {

// Keeps first-seen order: adding {2, 3} to {1, 2} gives {1, 2, 3}.
void AddDistinct(std::vector<int>& list, const std::vector<int>& items) {
    for (const int item : items) {
        if (!ListContains(list, item)) list.push_back(item);
    }
}

}  // namespace

void IngameItemCookerInfo::ParseRow(const RowReader& row) {
    Info info;
    info.key = row.Int("idx");
    info.result_item_idx = row.Int("result_item_idx");
    info.ingredient_items = row.Ints("ingredient_items");
    info.is_cancelable = row.Bool("is_cancelable");
    if (info.ingredient_items.empty()) row.Fail("ingredient_items", "needs at least one item");

    infos.GetOrAdd(info.key).push_back(info);
    AddDistinct(ingredientsByCookerIdx.GetOrAdd(info.key), info.ingredient_items);
    AddDistinct(ingredientsByResultItemIdx.GetOrAdd(info.result_item_idx), info.ingredient_items);
    AddRecipe(info);
    // Has to follow the AddDistinct call for this cooker, as the limit is the count of its
    // distinct ingredients over all recipes so far: {1, 2} and {2, 3} give 3, not 2.
    maxIngredientCountByCooker.Set(info.key, static_cast<int>(ingredientsByCookerIdx.At(info.key).size()));
    available_cook_indexs.push_back(info.result_item_idx);
    row.AddUnique(cookerIdxByResultItemIdx, "result_item_idx", info.result_item_idx, info.key);
}

// Two recipes clash when cooker and ingredients match, whatever the dish. The later one is kept
// out of allAvailableRecipes only; ParseRow has already put its row into infos and the ingredient
// lists.
void IngameItemCookerInfo::AddRecipe(const Info& info) {
    const std::string fullIngredient = Recipe::MakeFullIngredient(info.ingredient_items);
    const auto isSame = [&](const Recipe& recipe) { return recipe.Equals(info.key, fullIngredient); };
    if (std::ranges::any_of(allAvailableRecipes, isSame)) {
        Debug::LogError(fmt::format("레시피 중복 재료들 : {}, 요리 결과 : {}, 요리 도구 : {}", fullIngredient,
                                    info.result_item_idx, info.key));
        return;
    }
    allAvailableRecipes.push_back({info.ingredient_items, fullIngredient, info.result_item_idx, info.key});
}

void IngameItemCookerInfo::ClearDatas() {
    infos.Clear();
    ingredientsByCookerIdx.Clear();
    ingredientsByResultItemIdx.Clear();
    maxIngredientCountByCooker.Clear();
    cookerIdxByResultItemIdx.Clear();
    available_cook_indexs.clear();
    allAvailableRecipes.clear();
}

const std::vector<IngameItemCookerInfo::Info>& IngameItemCookerInfo::GetInfo(int cookerIndex) const {
    if (!infos.Contains(cookerIndex)) Debug::LogError(fmt::format("dont exist ingameItemInfo, idx: {}", cookerIndex));
    return CollectionAt(infos, cookerIndex);
}

bool IngameItemCookerInfo::IsIngredient_byCookItem(int cookerIndex, int itemIndex) const {
    return ListContains(CollectionAt(ingredientsByCookerIdx, cookerIndex), itemIndex);
}

bool IngameItemCookerInfo::IsIngredient_byResultItemIndex(int dish, int itemIndex) const {
    return ListContains(GetIngredientIndexs(dish), itemIndex);
}

const std::vector<int>& IngameItemCookerInfo::GetIngredientIndexs(int dish) const {
    return CollectionAt(ingredientsByResultItemIdx, dish);
}

int IngameItemCookerInfo::GetCookResult_byIngredient(int cookerItemIndex, std::vector<int>& ingredients) const {
    const auto tool = Metadata::IngameItem.GetInfo(cookerItemIndex);
    if (!tool) return -1;
    // Sorting makes the text independent of the order in which the items were put in: {7, 3} and
    // {3, 7} both become {3, 7}.
    std::ranges::sort(ingredients);
    const std::string fullIngredient = Recipe::MakeFullIngredient(ingredients);
    for (const Recipe& recipe : allAvailableRecipes) {
        if (!recipe.Equals(tool->cooker_idx, fullIngredient)) continue;
        const auto dish = Metadata::IngameItem.GetInfo(recipe.ResultItemIndex);
        // Matching ingredients are not enough: the dish must also name this tool's category as its
        // source. A mismatch ends the search with -1, as AddRecipe admits one recipe per cooker
        // and ingredient text.
        return dish->source_cooker_category == tool->category ? dish->key : -1;
    }
    return -1;
}

bool IngameItemCookerInfo::IsCookItem(int itemIndex) const {
    return cookerIdxByResultItemIdx.Contains(itemIndex);
}

int IngameItemCookerInfo::GetCookerIndex_byResultIdx(int dish) const {
    return ValueOr(cookerIdxByResultItemIdx, dish, -1);
}

bool IngameItemCookerInfo::IsOverLimitIngredientCount(int cookerIndex, int ingredientCount) const {
    // With a limit of 3, a count of 2 gives false and 3 gives true.
    return !maxIngredientCountByCooker.Contains(cookerIndex) ||
           ingredientCount >= maxIngredientCountByCooker.At(cookerIndex);
}

}  // namespace game
