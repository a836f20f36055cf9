// Where each item of the catalogue comes from. An item that nothing makes is a row that no player will ever see.

#include <set>
#include <vector>

#include "tools/checker/Rules.h"

namespace game::checker {
namespace {

/// Every item that a merge, a producer, a reward, an order or the shop can put into the player's hands.
class Sources {
public:
    // The calls that add items may run in any order, since they fill one set. FollowChains has to
    // stay last: it starts from what the set holds at that moment, so the merges of a source added
    // after it would not be followed.
    Sources() {
        AddRecipes();
        AddProducers();
        AddProgress();
        AddDailyRewards();
        AddShop();
        // What lies on the board at the start, or is scripted for the first taps, counts as
        // received. The loop goes over pointers so that no list is copied.
        for (const auto* items : {&GameDefine::mainboard_init_items, &GameDefine::item_board_reward_stack_init_items,
                                  &GameDefine::mainboard_fruitbasket_init_generate_prefix_items,
                                  &GameDefine::mainboard_drinkdispenser_init_generate_prefix_items,
                                  &GameDefine::mainboard_coffeetrolley_init_generate_prefix_items}) {
            Add(*items);
        }
        FollowChains();
    }

    bool Makes(int item) const { return m_items.contains(item); }

private:
    // Zero and negative numbers are dropped here, so callers can pass a column as it is, even
    // where it holds no item.
    void Add(int item) {
        if (item > 0) m_items.insert(item);
    }
    void Add(const std::vector<int>& items) {
        for (const int item : items) Add(item);
    }
    /// An entry that weighs nothing is never drawn.
    void AddPool(const std::vector<int>& items, const std::vector<int>& weights) {
        // The lists run in parallel and the shorter one sets the end. Items 5, 6, 7 with weights
        // 10, 0 add only 5: 6 is never drawn and 7 has no weight.
        for (std::size_t i = 0; i < items.size() && i < weights.size(); ++i) {
            if (weights.at(i) > 0) Add(items.at(i));
        }
    }
    void AddStacks(const std::vector<std::string>& stacks) {
        for (const std::string& text : stacks) {
            // A text that does not parse adds nothing and raises no finding here.
            if (const auto stack = ItemStack::TryParse(text)) Add(stack->item);
        }
    }
    void AddReward(RewardType type, int item) {
        // With another reward type the number is not taken for an item, or it could make an
        // unreachable item look reachable.
        if (type == RewardType::Item) Add(item);
    }

    void AddRecipes() {
        for (const auto& [key, recipes] : Metadata::IngameCooker.infos) {
            for (const auto& recipe : recipes) Add(recipe.result_item_idx);
        }
    }

    /// A merge, a split or a bubble makes something only out of an item that the player can have, so that a new chain
    /// which nothing starts is refused whole.
    void FollowChains() {
        // The work list is a copy, because the set itself grows while the chains are followed.
        std::vector<int> pending(m_items.begin(), m_items.end());
        const auto reach = [&](int item) {
            // The insert succeeds only for an item that is new to the set. Each item is therefore
            // queued at most once, and the walk ends even if items merge or split in a circle.
            if (item > 0 && m_items.insert(item).second) pending.push_back(item);
        };
        while (!pending.empty()) {
            const int next = pending.back();
            pending.pop_back();
            // A number without a row stays in the set but leads nowhere, and At is not asked for
            // it.
            if (!Metadata::IngameItem.infos.Contains(next)) continue;
            const auto& item = Metadata::IngameItem.infos.At(next);
            reach(item.merged_idx);
            reach(item.splited_idx);
            // The item that a bubble leaves behind counts only if the bubble can appear at all.
            if (item.bubble_probability > 0) reach(item.bubble_timeout_item);
        }
    }

    void AddProducers() {
        for (const auto& [key, generator] : Metadata::IngameItemRecharge.infos)
            AddPool(generator.created_items, generator.created_item_weight);
        for (const auto& [key, disposable] : Metadata::IngameItemDispose.infos) {
            AddPool(disposable.created_items, disposable.created_item_weight);
            // This one is not drawn from the pool, so it counts whatever the weights say.
            Add(disposable.destroy_next_idx);
        }
        for (const auto& [key, chest] : Metadata::IngameItemChest.infos) {
            AddPool(chest.created_items, chest.created_item_weight);
            // The selectable items are added without looking at weights, unlike the pool above.
            Add(chest.created_select_items);
        }
    }

    void AddProgress() {
        for (const auto& [key, order] : Metadata::IngameQuest.infos) Add(order.reward_item_id);
        for (const auto& [key, wave] : Metadata::IngameQuestWave.infos) Add(wave.reward_items);
        for (const auto& [key, level] : Metadata::UserLevel.infos) {
            AddStacks(level.free_reward_items);
            // The single text is wrapped in a list so that it takes the same path through the
            // parser as the free rewards.
            AddStacks({level.levelpass_reward_item});
        }
        for (const auto& [key, quest] : Metadata::OutGameQuest.infos) Add(quest.reward_item_id);
        for (const auto& [key, wave] : Metadata::OutGameQuestWave.infos) Add(wave.reward_item);
    }

    void AddDailyRewards() {
        for (const auto& [key, mission] : Metadata::DailyQuest.infos) AddReward(mission.reward_type, mission.reward_id);
        for (const auto& [key, stamp] : Metadata::StampCoupon.infos) {
            // Type and item belong together by position, so the loop stops where either column
            // ends.
            for (std::size_t i = 0; i < stamp.reward_type.size() && i < stamp.reward_item_idx.size(); ++i)
                AddReward(stamp.reward_type.at(i), stamp.reward_item_idx.at(i));
        }
        for (const auto& [key, fortune] : Metadata::FortuneCookie.infos)
            AddReward(fortune.reward_type, fortune.reward_item_idx);
        for (const auto& [key, step] : Metadata::VideoBonus.infos) AddReward(step.reward_type, step.reward_id);
    }

    void AddShop() {
        for (const auto& [key, product] : Metadata::ShopIAP.infos) {
            AddStacks(product.reward_item_fixed);
            AddStacks(product.reward_item_select_list);
        }
        // The list's type is spelled out so that both tables can be visited through one pointer
        // type.
        for (const ShopFixedSlotInfo* section :
             std::initializer_list<const ShopFixedSlotInfo*>{&Metadata::ShopItemChest, &Metadata::ShopItemMagicCard}) {
            for (const auto& [key, slot] : section->infos) Add(slot.reward_idx);
        }
        for (const auto& [key, slot] : Metadata::ShopItemDailyFree.infos) AddPool(slot.reward_idx, slot.reward_weight);
        const auto& deals = Metadata::ShopItemDailyDeal;
        for (const auto& [key, slot] : deals.infos) {
            // The weights of the daily deals are kept apart from the slots, under the same key. A
            // slot without weights adds nothing.
            if (deals.reward_weightTable.Contains(key)) AddPool(slot.reward_idx, deals.reward_weightTable.At(key));
        }
    }

    std::set<int> m_items;
};

}  // namespace

void CheckSources(Findings& findings) {
    // Built once, before the loop, because the constructor walks all the source tables. If nothing
    // gives the first item of a chain of three, and its other two come only from merging, all
    // three are reported.
    const Sources sources;
    for (const auto& [key, item] : Metadata::IngameItem.infos) {
        RowCheck(findings, Metadata::IngameItem, key)
            .Require(sources.Makes(key), "idx",
                     "nothing makes it: no item merges into it, and no generator, chest, reward, order or shop "
                     "gives it");
    }
}

}  // namespace game::checker
