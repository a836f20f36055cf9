#pragma once

#include <string>
#include <vector>

#include "game/data/BaseInfo.h"
#include "game/data/CollectionTabType.h"
#include "game/data/items/IngameItemInfo.h"

namespace game {

/// Sorts the merge chains into the tabs of the collection book.
class IngameItemCollectionInfo : public BaseInfo {
public:
    struct Info : BaseDataInfo {
        CollectionTabType tab_group = CollectionTabType::Special;
        std::string category;
    };

    using CategoryMap = IngameItemInfo::CategoryMap;

    IngameItemCollectionInfo() : BaseInfo("IngameItemCollection") {}
    void ClearDatas() override;

    /// Fills the tabs; the item catalogue must have built its category lists.
    void SetCategoryItemList();

    /// Empty for a value that is no tab.
    const CategoryMap& GetItemInfoList_byCollectionTab(CollectionTabType tab) const;
    bool IsCategoryExist(const std::string& category) const;
    /// Whether the tab holds a found item whose reward has not been taken.
    bool IsRedDotOn_byCategory(CollectionTabType tab) const;
    const OrderedMap<int, Info>& GetAllInfos() const { return infos; }

    OrderedMap<int, Info> infos;
    CategoryMap SourceItems;
    CategoryMap CookTool;
    CategoryMap CookResult;
    CategoryMap Currency;
    CategoryMap Special;
    std::vector<std::string> categoryList;

private:
    void ParseRow(const RowReader& row) override;
    CategoryMap& TabFor(CollectionTabType tab);
};

}  // namespace game
