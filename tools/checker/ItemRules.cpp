// The item catalogue and the tables that give items their behaviour.

#include "tools/checker/Rules.h"

namespace game::checker {
namespace {

constexpr int kWorkingLevel = IngameItemInfo::kFirstWorkingLevel;
/// From this level on a tool would cook in no time at all.
constexpr int kInstantToolLevel = 14;
// Both ends are inclusive, so CheckSpecialMerge accepts 2 to 7 and reports 1 and 8.
constexpr int kFirstSpecialAction = 2;
constexpr int kLastSpecialAction = 7;
constexpr int kTapChainLength = 5;

// A tutorial_prefab must equal one of these names exactly, with kNoText for an item without a
// picture. A new picture needs its name here, or CheckItem reports each row that uses it.
const std::vector<std::string> kHowToPictures = {kNoText,           "infinite_energy",   "kitchen_timer",
                                                 "magic_copy_card", "touch_plus_card",   "stop_watch",
                                                 "magic_wand_card", "magic_sissors_card"};

// Takes the key minus the level of the category's first row as the base of the chain, and each row
// must give the same base. If the first row has key 101 and level 1, the base is 100, so the
// level-4 row must have key 104.
void CheckChain(RowCheck& row, const ItemInfo& item) {
    const auto& items = Metadata::IngameItem;
    row.Positive("idx", item.key);
    const auto first = items.GetCategoryItems(item.category).front();
    row.Require(item.key - item.level == first->key - first->level, "idx", "must be the chain's base plus the level");
    // A merged_idx of -1 means there is no merge result and skips both tests. Otherwise the item
    // must exist before it is compared, so a wrong index gives one finding instead of two.
    if (item.merged_idx != -1 && row.Item("merged_idx", item.merged_idx)) {
        row.Require(items.GetInfo(item.merged_idx) == items.GetInfo(item.category, item.level + 1), "merged_idx",
                    "is not the next level of the chain");
    }
    row.OptionalItem("splited_idx", item.splited_idx);
    row.Items("source_item_idxes", item.source_item_idxes);
    row.Categories("source_item_categories", item.source_item_categories);
}

void CheckLinks(RowCheck& row, const ItemInfo& item) {
    // The tables have different types, so the lambda is generic. Only -1 stands for "no link"; any
    // other number, 0 included, must be a key of the target table.
    const auto link = [&row](std::string_view column, int key, const auto& table) {
        row.Require(key == -1 || table.infos.Contains(key), column, "has no row in " + table.AssetName());
    };
    link("recharge_idx", item.recharge_idx, Metadata::IngameItemRecharge);
    link("self_recharge_idx", item.self_recharge_idx, Metadata::IngameItemRecharge);
    link("dispose_idx", item.dispose_idx, Metadata::IngameItemDispose);
    link("chest_idx", item.chest_idx, Metadata::IngameItemChest);
    link("cooker_idx", item.cooker_idx, Metadata::IngameCooker);
    link("tab_reward_idx", item.tab_reward_idx, Metadata::IngameTabReward);
    link("special_merge_idx", item.special_merge_idx, Metadata::IngameItemSpecialMerge);
}

// Runs only for items whose category holds a tool or generator, because lower levels of such a
// chain must also be tested for not working yet.
void CheckMachine(RowCheck& row, const ItemInfo& item) {
    const bool works = item.is_create() || item.is_self_create() || item.cooker_idx != -1;
    // Compares two booleans, so it fails both ways: a level-3 item that already produces something
    // is reported, and so is a level-5 item that does nothing.
    row.Require(works == (item.level >= kWorkingLevel), "level", "generators and tools work from level 4 on");
    if (!works) return;

    // Only exactly 0 is refused, so a negative price passes this test.
    row.Require(item.sell_gold_price != 0, "sell_gold_price", "0 lets the player throw a generator or tool away");
    if (item.is_create()) row.Require(item.recharge_idx == item.key, "recharge_idx", "must be the item's own index");
    if (item.cooker_idx == -1) return;
    // All tools of a chain share the recipes of their first working level. If that tool has key
    // 104, the tool with key 107 must also have cooker_idx 104. The lookup can come back empty,
    // hence the test before its key is read.
    const auto firstTool = Metadata::IngameItem.GetCookerMinLevel(item.category);
    row.Require(firstTool && item.cooker_idx == firstTool->key, "cooker_idx", "must be the index of the level-4 tool");
    row.Require(item.level < kInstantToolLevel, "level", "is too high for a tool");
}

void CheckItem(RowCheck row, const ItemInfo& item) {
    using enum RewardType;
    CheckChain(row, item);
    CheckLinks(row, item);
    if (Metadata::IngameItem.IsCookerOrGenerator(item.category)) CheckMachine(row, item);
    row.Require(ListContains(kHowToPictures, item.tutorial_prefab), "tutorial_prefab", "names no how-to picture");
    // Another two-way comparison: a dish without a source_cooker_category fails, and so does an
    // item that names one but is not the result of cooking.
    row.Require((item.source_cooker_category != kNoText) == Metadata::IngameCooker.IsCookItem(item.key),
                "source_cooker_category", "is for dishes, and every dish has a recipe");
    // The bubble columns matter only when a bubble can appear. From then on the timeout item is
    // required, so -1 is not accepted here as it is for splited_idx.
    if (item.bubble_probability > 0) {
        row.Item("bubble_timeout_item", item.bubble_timeout_item);
        row.Positive("bubble_cost", item.bubble_cost);
    }
    // The loop below reads both lists by the same position, so it must not start when their
    // lengths differ. Two empty lists are equal in length and mean no reward.
    if (!row.SameLength("collection_reward_amount", item.collection_reward_amount.size(),
                        item.collection_reward_type.size()))
        return;
    for (std::size_t i = 0; i < item.collection_reward_type.size(); ++i) {
        // The -1 stands in the place of an item index. It is never looked up, because Item is not
        // among the types paid here.
        row.Reward("collection_reward_type", item.collection_reward_type.at(i), -1, item.collection_reward_amount.at(i),
                   {Jewel, Gold, Energy, Time_Skip_Cooking});
    }
}

// Works for any row type with key, created_items and created_item_weight. It returns the RowCheck
// so that the caller can add the tests of its own table under the same row label.
template <class Producer>
RowCheck CheckProducts(Findings& findings, const BaseInfo& table, const Producer& producer) {
    RowCheck row(findings, table, producer.key);
    row.Pool("created_items", producer.created_items, "created_item_weight", producer.created_item_weight);
    return row;
}

void CheckProducers(Findings& findings) {
    for (const auto& [key, generator] : Metadata::IngameItemRecharge.infos) {
        RowCheck row = CheckProducts(findings, Metadata::IngameItemRecharge, generator);
        row.Positive("recharge_sec", generator.recharge_sec);
        row.Positive("recharge_max_value", generator.recharge_max_value);
        // Equal values pass: with a recharge_sec of 60, a cooltime of 60 is accepted and 59 is
        // reported.
        row.Require(generator.cooltime >= generator.recharge_sec, "cooltime", "is too short to bring back a charge");
    }
    for (const auto& [key, disposable] : Metadata::IngameItemDispose.infos) {
        RowCheck row = CheckProducts(findings, Metadata::IngameItemDispose, disposable);
        row.Positive("use_count", disposable.use_count);
        row.OptionalItem("destroy_next_idx", disposable.destroy_next_idx);
    }
    for (const auto& [key, chest] : Metadata::IngameItemChest.infos) {
        RowCheck row = CheckProducts(findings, Metadata::IngameItemChest, chest);
        row.Positive("use_count", chest.use_count);
        row.Require(chest.openned_time >= 0, "openned_time", "must be 0 or more");
        // Unlike created_items, this list may be empty, because Items accepts an empty list and
        // Pool does not.
        row.Items("created_select_items", chest.created_select_items);
    }
}

void CheckTapRewards(Findings& findings) {
    using enum RewardType;
    for (const auto& [key, reward] : Metadata::IngameTabReward.infos) {
        RowCheck(findings, Metadata::IngameTabReward, key)
            .Reward("used_reward_type", reward.used_reward_type, -1, reward.used_reward_value,
                    {Jewel, Gold, Energy, Infinite_Energy, Time_Skip_Recharge, Time_Skip_Cooking});
    }
    // The first pair fixes the element type, which lets the following ones be plain braces. Each
    // number is the index just before a chain, so base 10 covers items 11 to 15.
    for (const auto& [base, currency] : {std::pair(0, Gold), {10, Jewel}, {20, Energy}}) {
        for (int key = base + 1; key <= base + kTapChainLength; ++key) {
            // The indexes are counted out rather than taken from the table, so a deleted item is
            // found too. The lookup then gives nothing, which must be tested before the currency
            // is read.
            const auto item = Metadata::IngameItem.GetInfo(key);
            RowCheck(findings, Metadata::IngameItem, key)
                .Require(item && item->used_reward_type() == currency, "tab_reward_idx",
                         "items 1-5 pay gold, 11-15 jewels and 21-25 energy");
        }
    }
}

void CheckRecipe(RowCheck row, const IngameItemCookerInfo::Info& recipe) {
    row.Items("ingredient_items", recipe.ingredient_items);
    row.Distinct("ingredient_items", recipe.ingredient_items);
    // Both the tool and the result must exist before the recipe is tried out. The "or" stops at
    // the tool, so a missing result is not reported until the tool is right.
    if (!row.Item("idx", recipe.key) || !row.Item("result_item_idx", recipe.result_item_idx)) return;
    // Cooks the ingredients through the lookup in the metadata and compares the outcome with the
    // row. If two recipes of one tool list the same ingredients but different results, the single
    // answer cannot match both, so the clash shows up here. The lookup gets a copy of the list.
    const int cooked =
        Metadata::IngameCooker.GetCookResult_byIngredient(recipe.key, std::vector(recipe.ingredient_items));
    row.Require(cooked == recipe.result_item_idx, "result_item_idx", "is not what the tool makes of these ingredients");
}

void CheckSpecialMerge(RowCheck row, const IngameItemSpecialMerge::Info& rule) {
    row.Require(rule.merge_action_type >= kFirstSpecialAction && rule.merge_action_type <= kLastSpecialAction,
                "merge_action_type", "is no special action");
    row.Items("black_list_idxes", rule.black_list_idxes);
    row.Items("white_list_idxes", rule.white_list_idxes);
    row.Categories("black_list_categories", rule.black_list_categories);
    row.Categories("white_list_categories", rule.white_list_categories);
}

}  // namespace

// The groups of tests don't depend on each other, so their order only decides the order of the
// findings.
void CheckItems(Findings& findings) {
    for (const auto& [key, item] : Metadata::IngameItem.infos) CheckItem({findings, Metadata::IngameItem, key}, item);
    CheckProducers(findings);
    CheckTapRewards(findings);
    for (const auto& [key, recipes] : Metadata::IngameCooker.infos) {
        for (const auto& recipe : recipes) {
            // One cooker key holds several recipes, so the key alone would not tell which one is
            // wrong. The result is added to the label: tool 104 making item 250 becomes "104/250".
            CheckRecipe({findings, Metadata::IngameCooker, fmt::format("{}/{}", key, recipe.result_item_idx)}, recipe);
        }
    }
    for (const auto& [key, rule] : Metadata::IngameItemSpecialMerge.infos)
        CheckSpecialMerge({findings, Metadata::IngameItemSpecialMerge, key}, rule);
    for (const auto& [key, entry] : Metadata::IngameItemCollection.infos) {
        RowCheck(findings, Metadata::IngameItemCollection, key).Category("category", entry.category);
    }
}

}  // namespace game::checker
