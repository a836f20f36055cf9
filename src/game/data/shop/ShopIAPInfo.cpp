/*
 * Loads the products sold for money and keeps them findable in three ways: by id, by product id
 * and by category. The entries live in the id map, and the other two maps hold pointers obtained
 * from it, so ParseRow stores an entry before indexing it and ClearDatas empties all three
 * together.
 */
#include "game/data/shop/ShopIAPInfo.h"

#include "game/data/TableLookup.h"
#include "game/data/reader/RowReader.h"

namespace game {

void ShopIAPInfo::ParseRow(const RowReader& row) {
    Info info;
    info.key = info.id = row.Int("id");
    info.category = row.Number<IAPCategory>("category");
    info.product_id = row.Text("product_id");
    info.product_name = row.Text("product_name");
    info.banner_bg = row.Text("banner_bg");
    info.tag = row.Text("tag");
    info.reward_jewel = row.Int("reward_jewel");
    info.reward_energy = row.Int("reward_energy");
    info.reward_item_fixed = row.ItemStacks("reward_item_fixed");
    info.reward_item_select_type = row.Int("reward_item_select_type");
    info.reward_item_select_list = row.ItemStacks("reward_item_select_list");
    info.reward_item_select_count = row.Int("reward_item_select_count");
    info.limit_type = row.Int("limit_type");
    info.limit_count = row.Int("limit_count");
    info.start_level = row.Int("start_level");
    info.pre_purchased_id = row.Text("pre_purchased_id");
    info.expire_hour = row.Int("expire_hour");
    info.title = row.Text("title");
    // The price column is optional. Raw keeps an empty cell empty, where Text would turn it into
    // "-1".
    if (row.Has("price")) info.price = row.Raw("price");
    row.AddUnique(infos, "id", info.key, info);

    // The pointer is looked up after the insertion so that the indexes refer to the stored entry
    // and not to the local one.
    const Ptr<const Info> product = infos.Find(info.key);
    // Text turns an empty product id into "-1", so a second row without one fails here as a
    // repeat.
    row.AddUnique(infos_byProductID, "product_id", info.product_id, product);
    infos_byIAPType.GetOrAdd(info.category).push_back(product);
}

void ShopIAPInfo::ClearDatas() {
    infos.Clear();
    infos_byProductID.Clear();
    infos_byIAPType.Clear();
}

std::vector<Ptr<const ShopIAPInfo::Info>> ShopIAPInfo::GetInfo_byIAPType(IAPCategory eType) const {
    return CollectionAt(infos_byIAPType, eType);
}

Ptr<const ShopIAPInfo::Info> ShopIAPInfo::GetInfo_byProductID(const std::string& strProductID) const {
    // An unknown product id gives an empty pointer, not a failure.
    return ValueOr(infos_byProductID, strProductID, {});
}

Ptr<const ShopIAPInfo::Info> ShopIAPInfo::GetInfo_byIndex(int nIndex) const {
    return infos.Find(nIndex);
}

}  // namespace game
