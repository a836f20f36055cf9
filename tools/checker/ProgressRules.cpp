// Orders, waves, levels, housing quests and the inventory.

#include "tools/checker/Rules.h"

namespace game::checker {
namespace {

constexpr std::size_t kMaxNeeds = 2;
constexpr std::size_t kMaxHousingItems = 2;
constexpr std::size_t kMaxFreeLevelItems = 3;
constexpr int kFirstRewardedLevel = 2;

// Adds to the order's own row, so a finding names the order that asks for the item, not the item's
// row. The caller must have made sure that the item exists.
void CheckNeed(RowCheck& row, const ItemInfo& item) {
    row.Require(item.tab_reward_idx == -1 && item.special_merge_idx == -1, "need_item",
                "asks for a tap reward or special item");
    // The remaining tests are about buying an item or getting it from its source, and dishes are
    // exempt from both.
    if (Metadata::IngameCooker.IsCookItem(item.key)) return;
    row.Require(item.buy_jewel_price > 0, "need_item", "can go on sale in the daily deals, so it needs a jewel price");
    // The list must be tested for entries first, because front() may not be called on an empty
    // one. Only the first category counts; later ones may be anything that CheckChain accepts.
    row.Require(!item.source_item_categories.empty() &&
                    Metadata::IngameItem.IsCookerOrGenerator(item.source_item_categories.front()),
                "need_item", "must name its generator first in source_item_categories");
}

void CheckOrder(RowCheck row, const IngameQuestInfo::Info& order) {
    row.Require(Metadata::IngameQuestWave.infos.Contains(order.wave_idx), "wave_idx", "there is no such wave");
    row.Require(Metadata::CharacterPreset.infos.Contains(order.guest_idx), "guest_idx", "there is no such preset");
    row.Require(order.need_item.size() <= kMaxNeeds, "need_item", "a card shows two needs at most");
    row.Distinct("need_item", order.need_item);
    row.SameLength("need_count", order.need_count.size(), order.need_item.size());
    row.Positive("need_count", std::ranges::min(order.need_count));
    row.Positive("reward_gold", order.reward_gold);
    row.Positive("reward_exp", order.reward_exp);
    row.Items("reward_item_id", order.reward_item_id);
    // Comparing whole lists tests the length and the values at once. Three reward items need 1, 1,
    // 1, while 1, 1 or 1, 2, 1 is reported; without reward items the counts must be empty too.
    row.Require(order.reward_item_count == std::vector(order.reward_item_id.size(), 1), "reward_item_count",
                "must be 1 for each item");
    // CheckNeed dereferences the looked-up item, so one unknown index stops the tests of all needs
    // of this order.
    if (!row.Items("need_item", order.need_item)) return;
    for (const int item : order.need_item) CheckNeed(row, *Metadata::IngameItem.GetInfo(item));
}

void CheckWaves(Findings& findings) {
    // The count comes from the number of rows, which exposes gaps: rows 1, 2 and 4 make three, so
    // 3 is missing. An empty table still reports row 1.
    RequireNumbered(findings, Metadata::IngameQuestWave, "idx");
    for (const auto& [key, wave] : Metadata::IngameQuestWave.infos) {
        RowCheck row(findings, Metadata::IngameQuestWave, key);
        // CheckOrder looks from an order to its wave; this is the opposite direction, through the
        // index of orders by wave.
        row.Require(Metadata::IngameQuest.infos_Wave_idx.Contains(key), "idx", "a wave without orders never ends");
        row.Positive("max_quest_count", wave.max_quest_count);
        row.Items("reward_items", wave.reward_items);
    }
}

void CheckLevels(Findings& findings) {
    RequireNumbered(findings, Metadata::UserLevel, "level");
    for (const auto& [key, level] : Metadata::UserLevel.infos) {
        RowCheck row(findings, Metadata::UserLevel, key);
        row.Positive("need_exp", level.need_exp);
        row.Stacks("free_reward_items", level.free_reward_items);
        // Stacks takes a list, so the braces let this column go through the same tests of count
        // and item as the free rewards.
        row.Stacks("levelpass_reward_item", {level.levelpass_reward_item});
        // Level 1 is where a player starts, so it needs no reward and no level-pass group. The
        // tests above still apply to it.
        if (key < kFirstRewardedLevel) continue;
        row.Require(Metadata::UserLevelPassGroup.GetGroupID_byLevel(key) != -1, "level", "is in no level-pass group");
        row.Require(!level.free_reward_items.empty() && level.free_reward_items.size() <= kMaxFreeLevelItems,
                    "free_reward_items", "needs one to three items");
    }
    for (const auto& [key, group] : Metadata::UserLevelPassGroup.infos) {
        RowCheck row(findings, Metadata::UserLevelPassGroup, key);
        row.Require(group.start_level >= kFirstRewardedLevel, "start_level", "level 1 has no reward to claim");
        row.Require(Metadata::UserLevel.infos.Contains(group.end_level), "end_level", "there is no such level");
        // The product is found by a name built from the group's key, so group 3 needs
        // "qb2_level_pass_3". Renaming products or renumbering groups breaks this link.
        const auto product = Metadata::ShopIAP.GetInfo_byProductID(fmt::format("qb2_level_pass_{}", key));
        // The row stores the product's id as text, so the number is converted before the
        // comparison. The product is tested first because the lookup may find none.
        row.Require(
            product && product->category == IAPCategory::LevelPass && std::to_string(product->id) == group.iap_id,
            "iap_id", "is not this group's level-pass product");
    }
}

void CheckHousing(Findings& findings) {
    const auto& quests = Metadata::OutGameQuest;
    RequireNumbered(findings, quests, "idx");
    for (const auto& [key, quest] : quests.infos) {
        RowCheck row(findings, quests, key);
        // With 40 quests, row 40 must point to 41 although there is no such row, so this column is
        // not tested for an existing quest.
        row.Require(quest.next_quest_idx == key + 1, "next_quest_idx",
                    "must be the next index, also for the last quest");
        row.Require(Metadata::World.infos.Contains(quest.world), "world", "there is no such world");
        // The range is tested first, so the lookup only runs for a place within the area's count.
        // If two quests claim the same place, the lookup returns one of them and the other fails
        // the key comparison.
        row.Require(quest.order >= 1 && quest.order <= quests.GetQuestCountByCategory(quest.category) &&
                        quests.GetInfo(quest.category, quest.order)->key == key,
                    "order", "is not a place of its own in the area");
        row.Positive("need_count", quest.need_count);
        row.Items("reward_item_id", quest.reward_item_id);
        row.Require(quest.reward_item_id.size() <= kMaxHousingItems, "reward_item_id", "holds two entries at most");
        row.SameLength("reward_item_count", quest.reward_item_count.size(), quest.reward_item_id.size());
        for (const int count : quest.reward_item_count) row.Positive("reward_item_count", count);
    }
    RequireNumbered(findings, Metadata::OutGameQuestWave, "idx");
    for (const auto& [key, wave] : Metadata::OutGameQuestWave.infos) {
        RowCheck row(findings, Metadata::OutGameQuestWave, key);
        row.Positive("need_count", wave.need_count);
        // A value of 0 or below means that the wave has no reward item.
        if (wave.reward_item > 0) row.Item("reward_item", wave.reward_item);
    }
}

void CheckInventory(Findings& findings) {
    const auto& inventory = Metadata::Inventory;
    // This is a fault of the whole table, but a finding needs a row, so it is put on row 1.
    RowCheck(findings, inventory, 1)
        .Require(!inventory.GetInitInventorySlotIndexList().empty(), "need_level", "no slot is open from the start");
    for (const auto& [key, slot] : inventory.infos) {
        // Looks the slot up by its own price and expects to get it back. If slots 5 and 6 both
        // cost 50, the lookup can return only one, and the other is reported. A cost of -1 is
        // exempt, so several slots may share it.
        RowCheck(findings, inventory, key)
            .Require(slot.jewel_cost == -1 || inventory.GetSlotIndex_byJewelCount(slot.jewel_cost) == key, "jewel_cost",
                     "slots are bought by price, so prices must differ");
    }
}

}  // namespace

void CheckProgress(Findings& findings) {
    for (const auto& [key, order] : Metadata::IngameQuest.infos)
        CheckOrder({findings, Metadata::IngameQuest, key}, order);
    CheckWaves(findings);
    CheckLevels(findings);
    CheckHousing(findings);
    CheckInventory(findings);
}

}  // namespace game::checker
