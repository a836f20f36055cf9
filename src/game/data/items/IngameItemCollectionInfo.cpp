/*
 * Groups item categories by tab and tells whether a tab has a reward waiting. ParseRow only
 * records the tab of each category; SetCategoryItemList then fills the tab maps and categoryList
 * from the item catalogue, so it has to run after both tables are read and
 * IngameItemInfo::ParseCategory is done. Until then the lookups find nothing.
 */
#include "game/data/items/IngameItemCollectionInfo.h"

#include "game/data/Metadata.h"
#include "game/data/TableLookup.h"
#include "game/data/reader/RowReader.h"

namespace game {

void IngameItemCollectionInfo::ParseRow(const RowReader& row) {
    Info info;
    info.key = row.Int("idx");
    // The first row of an idx stays; a later one is logged and skipped.
    if (infos.Contains(info.key)) return Debug::LogError(fmt::format("already exist data, key: {}", info.key));
    info.tab_group = row.Number<CollectionTabType>("tab_group");
    info.category = row.Text("category");
    infos.Add(info.key, info);
}

void IngameItemCollectionInfo::ClearDatas() {
    infos.Clear();
    SourceItems.Clear();
    CookTool.Clear();
    CookResult.Clear();
    Currency.Clear();
    Special.Clear();
    categoryList.clear();
}

void IngameItemCollectionInfo::SetCategoryItemList() {
    for (const auto& [idx, info] : infos) {
        CategoryMap& tab = TabFor(info.tab_group);
        // Checked per tab: a category may stand in two tabs and is then listed twice in
        // categoryList. A second run without ClearDatas in between stops here at the first row.
        if (tab.Contains(info.category)) {
            throw TableError(
                fmt::format("Table {}, idx {}, column category: is already in this tab", AssetName(), idx));
        }
        tab.Set(info.category, Metadata::IngameItem.GetCategoryItems(info.category));
        categoryList.push_back(info.category);
    }
}

IngameItemCollectionInfo::CategoryMap& IngameItemCollectionInfo::TabFor(CollectionTabType tab) {
    switch (tab) {
        case CollectionTabType::SourceItems: return SourceItems;
        case CollectionTabType::CookTool: return CookTool;
        case CollectionTabType::CookResult: return CookResult;
        case CollectionTabType::Currency: return Currency;
        // Any other value is filed under Special, while GetItemInfoList_byCollectionTab gives an
        // empty map for a value outside the enum.
        default: return Special;
    }
}

const IngameItemCollectionInfo::CategoryMap& IngameItemCollectionInfo::GetItemInfoList_byCollectionTab(
    CollectionTabType tab) const {
    // Static, because the returned reference has to outlive the call.
    static const CategoryMap kNoTab;
    switch (tab) {
        case CollectionTabType::SourceItems: return SourceItems;
        case CollectionTabType::CookTool: return CookTool;
        case CollectionTabType::CookResult: return CookResult;
        case CollectionTabType::Currency: return Currency;
        case CollectionTabType::Special: return Special;
    }
    return kNoTab;
}

bool IngameItemCollectionInfo::IsCategoryExist(const std::string& category) const {
    return ListContains(categoryList, category);
}

bool IngameItemCollectionInfo::IsRedDotOn_byCategory(CollectionTabType tab) const {
    const auto player = Metadata::PlayerProgress();
    for (const auto& [category, items] : GetItemInfoList_byCollectionTab(tab)) {
        for (const auto& item : items) {
            if (player->IsGainedItem(item->key) && !player->IsItemCollectionRewarded(item->key)) return true;
        }
    }
    return false;
}

}  // namespace game
