/*
 * Loads the slots and divides them, by need_level and jewel_cost, into those that a level opens by
 * itself and those that have to be bought. The list methods walk infos and keep its order. The
 * next-level queries compare against the player's current level from Metadata::PlayerProgress.
 */
#include "game/data/progress/Inventory.h"

#include "game/data/Metadata.h"
#include "game/data/TableLookup.h"
#include "game/data/reader/RowReader.h"

namespace game {

namespace {

constexpr int kStartLevel = 1;
constexpr int kNotSold = -1;

}  // namespace

void Inventory::ParseRow(const RowReader& row) {
    Info info;
    info.key = row.Int("slot");
    if (infos.Contains(info.key)) return row.LogRepeatedKey(info.key);
    info.need_level = row.Int("need_level");
    info.jewel_cost = row.Int("jewel_cost");
    infos.Add(info.key, info);
}

void Inventory::ClearDatas() {
    infos.Clear();
}

Ptr<const Inventory::Info> Inventory::GetInfo(int slot) const {
    return FindRowOrLog(infos, slot, "dont exist ingameItemInfo, idx: {0}");
}

std::vector<int> Inventory::GetInitInventorySlotIndexList() const {
    return GetOpenInventoryList(kStartLevel);
}

std::vector<int> Inventory::GetOpenInventoryList(int level) const {
    std::vector<int> slots;
    for (const auto& [slot, info] : infos) {
        // The level itself is included: at level 5 an unsold slot with need_level 5 is open, one
        // with need_level 6 is not.
        if (info.need_level <= level && info.jewel_cost == kNotSold) slots.push_back(slot);
    }
    return slots;
}

std::vector<int> Inventory::GetRemainSlot(const std::vector<int>& openSlots, int level) const {
    std::vector<int> slots;
    for (const auto& [slot, info] : infos) {
        // The counterpart of GetOpenInventoryList: priced slots only, less those that the caller
        // lists as open already.
        if (info.need_level <= level && info.jewel_cost != kNotSold && !ListContains(openSlots, slot))
            slots.push_back(slot);
    }
    return slots;
}

int Inventory::GetSlotIndex_byJewelCount(int price) const {
    // Without this test, -1 would match the first slot that is not sold.
    if (price == kNotSold) return -1;
    const auto slot = FirstRowWhere(infos, [price](const Info& info) { return info.jewel_cost == price; });
    return slot ? slot->key : -1;
}

bool Inventory::IsExistNextLevelInfo() const {
    return GetExistNextLevel() != -1;
}

int Inventory::GetExistNextLevel() const {
    const int level = Metadata::PlayerProgress()->Level();
    // Sold slots count too, but a slot at exactly the player's level does not: with need_level 1,
    // 5 and 8 and a player at level 5, the result is 8.
    const auto slot = FirstRowWhere(infos, [level](const Info& info) { return info.need_level > level; });
    return slot ? slot->need_level : -1;
}

}  // namespace game
