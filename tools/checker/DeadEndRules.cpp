// Walks through the waves as a player who never pays, never watches an ad and is never lucky.

#include <set>

#include "tools/checker/Rules.h"

namespace game::checker {
namespace {

/// What that player is sure to have: the fixed gifts, merged as far as they go, and all that these can make.
class SurePossessions {
public:
    // An item under dust, with no box or lock on it, goes in as a waiting partner and is not
    // received. What it could produce or cook counts only through the merged item, once an equal
    // one arrives.
    SurePossessions() {
        for (const int slot : GameDefine::mainboard_init_dust_slots) {
            const bool covered = GameDefine::mainboard_init_boxes.at(slot) > 0 ||
                                 ListContains(GameDefine::mainboard_level_locked_slots, slot);
            if (!covered) m_mergePartners.insert(GameDefine::mainboard_init_items.at(slot));
        }
        Receive(GameDefine::item_board_reward_stack_init_items);
    }

    void Receive(const std::vector<int>& items) {
        for (const int item : items) Receive(*Metadata::IngameItem.GetInfo(item));
    }

    // A cooked item needs its cooker and all its ingredients among the products; any other item
    // must be a product itself. Being given an item is not enough, since `Receive` adds to the
    // products only what a gift can generate.
    bool CanMake(int item) const {
        const auto& cooker = Metadata::IngameCooker;
        if (!cooker.IsCookItem(item)) return m_products.contains(item);
        return m_cookers.contains(cooker.GetCookerIndex_byResultIdx(item)) &&
               std::ranges::all_of(cooker.GetIngredientIndexs(item),
                                   [this](int part) { return m_products.contains(part); });
    }

private:
    // Merges like carrying in binary: the first item of a kind waits, and the second removes it
    // and is received again as the merged item. Four equal items thus end as one item two steps
    // up. Cookers and products stay known after their source has been merged away.
    void Receive(const ItemInfo& item) {
        if (item.cooker_idx != -1) m_cookers.insert(item.cooker_idx);
        if (const auto generator = item.CachedRechargeInfo()) AddProducts(*generator);
        if (const auto producer = item.CachedSelfRechargeInfo()) AddProducts(*producer);

        // The test for -1 must come first, so that an item that cannot merge is never stored as a
        // partner.
        if (item.merged_idx == -1 || m_mergePartners.insert(item.key).second) return;
        m_mergePartners.erase(item.key);
        Receive(*Metadata::IngameItem.GetInfo(item.merged_idx));
    }

    void AddProducts(const IngameItemRechargeInfo::Info& generator) {
        for (std::size_t i = 0; i < generator.created_items.size(); ++i) {
            // A weight of zero means that the item is never counted on, nor is anything merged
            // from it.
            if (generator.created_item_weight.at(i) == 0) continue;
            // A generator can give the same item again and again, so every later step of its merge
            // chain counts too. The chain must end in -1, or this loop would not end.
            for (int item = generator.created_items.at(i); item != -1;
                 item = Metadata::IngameItem.GetInfo(item)->merged_idx) {
                m_products.insert(item);
            }
        }
    }

    std::set<int> m_mergePartners;
    std::set<int> m_products;
    std::set<int> m_cookers;
};

void CheckOrdersObtainable(Findings& findings) {
    SurePossessions player;
    int gold = 0;
    auto quest = Metadata::OutGameQuest.GetInfo(1);
    for (int wave = 1; wave <= Metadata::IngameQuestWave.infos.Count(); ++wave) {
        const auto& orders = Metadata::IngameQuest.infos_Wave_idx.At(wave);
        for (const auto& order : orders) {
            for (const int item : order->need_item) {
                RowCheck(findings, Metadata::IngameQuest, order->key)
                    .Require(player.CanMake(item), "need_item",
                             fmt::format("{} cannot be made by wave {}", item, wave));
            }
        }
        // Rewards come in only after all orders of the wave were checked, so no order may depend
        // on the reward of another in the same wave.
        for (const auto& order : orders) {
            player.Receive(order->reward_item_id);
            gold += order->reward_gold;
        }
        player.Receive(Metadata::IngameQuestWave.GetInfo(wave)->reward_items);
        // Buys each quest as soon as the gold allows, and the change is carried on: 50 gold pays
        // for quests of 30 and 15 and leaves 5. The loop also stops when there is no next quest.
        for (; quest && gold >= quest->need_count; quest = Metadata::OutGameQuest.GetInfo(quest->next_quest_idx)) {
            gold -= quest->need_count;
            player.Receive(quest->reward_item_id);
        }
    }
    // A quest still open after the last wave can never be paid for, as no more gold will come.
    if (quest)
        RowCheck(findings, Metadata::OutGameQuest, quest->key)
            .Require(false, "need_count", "all orders together do not pay for it");
}

// Adds up all the experience in the game and takes off what the levels before the last cost. If
// three levels need 10, 20 and 30, the total must be at least 30, to reach the third, and below
// 60, so as not to fill it.
void CheckLastLevel(Findings& findings) {
    int experience = 0;
    for (const auto& [key, order] : Metadata::IngameQuest.infos) experience += order.reward_exp;
    // A negative reward counts as none, so that it cannot lower the sum.
    for (const auto& [key, quest] : Metadata::OutGameQuest.infos) experience += std::max(quest.reward_exp, 0);

    const int lastLevel = Metadata::UserLevel.GetUserLevelInfoCount();
    for (int level = 1; level < lastLevel; ++level) experience -= Metadata::UserLevel.GetInfo(level)->need_exp;
    RowCheck row(findings, Metadata::UserLevel, lastLevel);
    row.Require(experience >= 0, "level", "cannot be reached, though its pass reward is sold");
    row.Require(experience < Metadata::UserLevel.GetInfo(lastLevel)->need_exp, "need_exp",
                "the last level must never be left");
}

/// Stars beyond a wave's goal are lost.
void CheckStarWaves(Findings& findings) {
    int stars = 0;
    auto wave = Metadata::OutGameQuestWave.GetInfo(1);
    // Takes the quests by index from 1 up, so the indexes must have no gaps.
    for (int quest = 1; wave && quest <= Metadata::OutGameQuest.GetLastQuestIdx(); ++quest) {
        stars += std::max(Metadata::OutGameQuest.GetInfo(quest)->reward_star, 0);
        if (stars < wave->need_count) continue;
        // With a goal of 5, quests worth 3 and 4 fill the wave and the 2 stars over are dropped.
        // One quest can therefore never fill two waves.
        stars = 0;
        wave = Metadata::OutGameQuestWave.GetInfo(wave->key + 1);
    }
    if (wave)
        RowCheck(findings, Metadata::OutGameQuestWave, wave->key)
            .Require(false, "need_count", "the quests do not fill it");
}

}  // namespace

// The three walks share only the list of findings, so their order decides nothing but the order of
// the lines. They rely on tables that the other rules have already passed.
void CheckNoDeadEnd(Findings& findings) {
    CheckOrdersObtainable(findings);
    CheckLastLevel(findings);
    CheckStarWaves(findings);
}

}  // namespace game::checker
