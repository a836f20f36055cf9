// The tutorial points at fixed slots, items, orders and quests, and lets the player do nothing else meanwhile.

#include <map>

#include "tools/checker/Rules.h"

namespace game::checker {
namespace {

// The checks below walk the orders from 1 up to this number, so these must exist without a gap.
constexpr int kTutorialOrders = 20;
constexpr int kFruitBasketPart = 100001;
constexpr int kFruitBasket = 100004;
constexpr int kFirstFruit = 101001;
constexpr int kSecondFruit = 101002;
constexpr int kThirdFruit = 101003;
constexpr int kFourthFruit = 101004;
constexpr int kDispenserPart = 110001;
constexpr int kDispenser = 110004;
constexpr int kToolPart = 10003;
constexpr int kTool = 10004;
constexpr int kFirstDish = 20001;
constexpr int kDailyGift = 1051;
/// What orders 1 to 3 take.
constexpr int kScriptedFruit = 14;

/// The dusty items that the hand drags onto, by slot.
const std::map<int, int> kDustTargets = {{32, 100002}, {39, 100003}, {23, kDispenserPart},
                                         {30, 110002}, {37, 110003}, {53, kToolPart}};
/// The housing quest that the tutorial sends the player to, by the order that pays for it.
const std::map<int, int> kHousingAfterOrder = {{3, 1}, {4, 2}, {8, 3}, {11, 4}, {14, 5}};

// Order and Housing look up without a test. They may be called only after CheckNamedRows has found
// the rows.
const IngameQuestInfo::Info& Order(int idx) {
    return Metadata::IngameQuest.infos.At(idx);
}

const OutGameQuestInfo::Info& Housing(int idx) {
    return Metadata::OutGameQuest.infos.At(idx);
}

// An empty list ends with nothing and fails, which also keeps back() from being called on it.
bool EndsWith(const std::vector<int>& items, int item) {
    return !items.empty() && items.back() == item;
}

/// Whether the item belongs to the chain that this generator starts.
bool ComesFrom(int item, int generator) {
    // The generator is judged by the category of its first product alone. A generator without
    // products matches no item.
    const auto products = Metadata::IngameItem.GetInfo(generator)->created_items();
    return !products.empty() &&
           Metadata::IngameItem.GetInfo(products.front())->category == Metadata::IngameItem.GetInfo(item)->category;
}

int TapsFor(int item) {
    // Two items of one level merge into one of the next, and a tap is taken to give level 1. An
    // item of level 4 thus costs 1 << 3 = 8 taps.
    return 1 << (Metadata::IngameItem.GetInfo(item)->level - 1);
}

// The gate for the rest: the later checks read these rows without testing that they exist.
bool CheckNamedRows(Findings& findings) {
    RequireNumbered(findings, Metadata::IngameQuest, "idx", kTutorialOrders);
    RequireNumbered(findings, Metadata::OutGameQuest, "idx", static_cast<int>(kHousingAfterOrder.size()));
    RequireNumbered(findings, Metadata::UserLevel, "level", 2);
    for (const auto& [key, category] : {std::pair(kFruitBasket, "FRUIT_BASKET"), {kDispenser, "DRINK_DISPENSER"}}) {
        // The item may be missing, so the condition below tests it before reading its fields.
        const auto item = Metadata::IngameItem.GetInfo(key);
        RowCheck(findings, Metadata::IngameItem, key)
            .Require(item && item->is_create() && item->category == category, "category",
                     "the tutorial's generator is missing");
    }
    // Asks for the dish with the one ingredient alone, so a recipe that needs anything more does
    // not satisfy it.
    RowCheck(findings, Metadata::IngameCooker, kTool)
        .Require(Metadata::IngameCooker.GetCookResult_byIngredient(kTool, {kSecondFruit}) == kFirstDish,
                 "ingredient_items", "the tutorial cooks 101002 alone into 20001");
    const auto gift = Metadata::ShopItemDailyFree.GetInfo_bySlot(1);
    RowCheck(findings, Metadata::ShopItemDailyFree, 1)
        .Require(gift->reward_idx == std::vector{kDailyGift} && gift->price_type == 1, "reward_idx",
                 "the tutorial takes a free 1051 here");
    // The list is judged as a whole, so a finding that was in it before this call also returns
    // false and stops the tutorial checks.
    return findings.empty();
}

void CheckBoard(Findings& findings) {
    const std::vector<int>& items = GameDefine::mainboard_init_items;
    // Items that the tutorial hands out, waits for or points at. A loose one elsewhere on the
    // board would let the player merge in the wrong place.
    std::vector<int> spoilers = {kFruitBasketPart, kThirdFruit};
    for (const auto& [slot, item] : kDustTargets) spoilers.push_back(item);

    std::vector<int> emptySlots;
    for (int slot = 0; slot < std::ssize(items); ++slot) {
        RowCheck row(findings, Metadata::Define, fmt::format("mainboard_init_items (slot {})", slot));
        // A locked slot is excused from the spoiler test below, but a slot that the hand drags
        // onto must not be locked.
        const bool locked = ListContains(GameDefine::mainboard_level_locked_slots, slot);
        if (kDustTargets.contains(slot)) {
            // A box value of zero or less means that no box covers the slot.
            const bool open = !locked && GameDefine::mainboard_init_boxes.at(slot) <= 0;
            row.Require(items.at(slot) == kDustTargets.at(slot) && open &&
                            ListContains(GameDefine::mainboard_init_dust_slots, slot),
                        "value", fmt::format("the tutorial needs a dusty, unboxed {} here", kDustTargets.at(slot)));
        } else if (items.at(slot) == 0) {
            // Slots are visited in rising order, so the first two entries are the lowest empty
            // slots.
            emptySlots.push_back(slot);
        } else if (!locked) {
            // Apart from the spoilers, a loose item must not be a chest or give gold: gold would
            // upset the prices that CheckHousingPrices works out.
            const auto item = Metadata::IngameItem.GetInfo(items.at(slot));
            row.Require(!ListContains(spoilers, item->key) && item->chest_idx == -1 &&
                            item->used_reward_type() != RewardType::Gold,
                        "value", "would lead the player off the tutorial's road");
        }
    }
    // The size is tested first, so that at() is not called on a list that is too short.
    RowCheck(findings, Metadata::Define, "mainboard_init_items")
        .Require(emptySlots.size() >= 4 && emptySlots.at(0) == 24 && emptySlots.at(1) == 31, "value",
                 "needs four empty slots, the first two being 24 and 31");
}

void CheckStart(Findings& findings) {
    // Each key is the name of a row in the define table, and the finding is reported against that
    // row.
    const auto require = [&](const char* key, bool holds, std::string_view problem) {
        RowCheck(findings, Metadata::Define, key).Require(holds, "value", problem);
    };
    // The parentheses matter: they make two copies of the item, where braces would make a list of
    // the number 2 and the item.
    require("item_board_reward_stack_init_items",
            GameDefine::item_board_reward_stack_init_items == std::vector(2, kFruitBasketPart),
            "must be 100001;100001");
    const auto& scripted = GameDefine::mainboard_init_generator_prefix_idxes;
    require("mainboard_init_generator_prefix_idxes",
            ListContains(scripted, kFruitBasket) && ListContains(scripted, kDispenser), "must list 100004 and 110004");
    // TapsFor explains the fourteen: if the fruits of orders 1 to 3 have levels 2, 3 and 4, they
    // cost 2 + 4 + 8 = 14 taps. The size is tested first so that the count stays inside the list.
    // A count of fourteen means that none of those entries differs.
    const auto& fruit = GameDefine::mainboard_fruitbasket_init_generate_prefix_items;
    require("mainboard_fruitbasket_init_generate_prefix_items",
            std::ssize(fruit) >= kScriptedFruit &&
                std::count(fruit.begin(), fruit.begin() + kScriptedFruit, kFirstFruit) == kScriptedFruit,
            "must start with fourteen 101001");
}

void CheckOrders(Findings& findings) {
    const auto order = [&](int idx) { return RowCheck(findings, Metadata::IngameQuest, idx); };
    for (int idx = 1; idx <= kTutorialOrders; ++idx) {
        // One order to a wave, under the same number, is what lets CheckAllGifts use an order's
        // number to find its wave.
        order(idx).Require(Metadata::IngameQuest.GetQuestIndexList_byWaveID(idx) == std::vector{idx}, "wave_idx",
                           "must be alone in the wave of its own number");
    }
    for (const auto& [idx, fruit] : {std::pair(1, kSecondFruit), {2, kThirdFruit}, {3, kFourthFruit}}) {
        // Compares the whole need, so a second item or a higher count fails as well.
        order(idx).Require(Order(idx).need_items_info == OrderedMap<int, int>{{fruit, 1}}, "need_item",
                           fmt::format("must be one {}", fruit));
    }
    for (const int idx : {4, 5, 6}) {
        // Each needed item must be from the basket's chain, whatever its level, since the
        // dispenser may not be at hand yet.
        order(idx).Require(
            std::ranges::all_of(Order(idx).need_item, [](int item) { return ComesFrom(item, kFruitBasket); }),
            "need_item", "must be fruit");
    }
    // Only the first need is looked at here and for order 20; further ones are free.
    order(7).Require(ComesFrom(Order(7).need_item.front(), kDispenser), "need_item", "must come from the dispenser");
    order(19).Require(EndsWith(Order(19).reward_item_id, kToolPart), "reward_item_id", "must end with 10003");
    order(20).Require(Order(20).need_item.front() == kFirstDish, "need_item", "must start with 20001");
    // Orders 3, 4, 8, 11 and 14 each pay for a housing quest, as kHousingAfterOrder lists, and the
    // tutorial goes on right after them.
    for (const int idx : {1, 3, 4, 8, 11, 14, 19}) {
        const int wave = Order(idx).wave_idx;
        RowCheck(findings, Metadata::IngameQuestWave, wave)
            .Require(Metadata::IngameQuestWave.GetInfo(wave)->reward_items.empty(), "reward_items",
                     "the wave's popup would cover the tutorial's next step");
    }
}

// Plays the purse forward: it collects the gold of the orders, buys each housing quest in turn and
// carries the rest over. The map is sorted by order, so each reward is added once.
void CheckHousingPrices(Findings& findings) {
    int gold = 0;
    int lastOrder = 0;
    for (const auto& [payingOrder, quest] : kHousingAfterOrder) {
        while (lastOrder < payingOrder) gold += Order(++lastOrder).reward_gold;
        // The price must be covered now but not one order earlier. If orders 1 to 3 pay 10 gold
        // each, a price of 25 fits: 30 is enough and 20 was not. A price of 20 fails, since order
        // 2 would already cover it. After paying 25, 5 gold remain for the next quest.
        const int price = Housing(quest).need_count;
        RowCheck(findings, Metadata::OutGameQuest, quest)
            .Require(gold >= price && gold - Order(payingOrder).reward_gold < price, "need_count",
                     fmt::format("must become affordable exactly with order {}", payingOrder));
        gold -= price;
    }
}

void CheckFirstLevelUp(Findings& findings) {
    RowCheck quest(findings, Metadata::OutGameQuest, 1);
    // What the player has earned once order 3 has paid for housing quest 1. The level must be
    // exactly 2, so too much experience fails just as too little does.
    const int experience = Order(1).reward_exp + Order(2).reward_exp + Order(3).reward_exp + Housing(1).reward_exp;
    quest.Require(Metadata::UserLevel.GetUserLevel_byEXPAmount(experience).front() == 2, "reward_exp",
                  "must leave the player at level 2");
    // Strictly less: a reward equal to the need would already fill the wave.
    quest.Require(Housing(1).reward_star < Metadata::OutGameQuestWave.GetInfo(1)->need_count, "reward_star",
                  "must not fill the first star wave");
    RowCheck(findings, Metadata::OutGameQuest, 2)
        .Require(EndsWith(Housing(2).reward_item_id, kDispenserPart), "reward_item_id", "must end with 110001");
    // Every free reward of level 2 must be energy; an empty list passes.
    for (const auto& [item, count] : Metadata::UserLevel.GetFreeRewardsByLevel(2)) {
        RowCheck(findings, Metadata::UserLevel, 2)
            .Require(Metadata::IngameItem.GetInfo(item)->used_reward_type() == RewardType::Energy, "free_reward_items",
                     "must be energy");
    }
}

/// Stray gold would make a housing quest affordable too early, and a timed chest starts a lesson of its own.
void CheckGifts(RowCheck row, std::string_view column, const std::vector<int>& gifts) {
    const auto isGold = [](int item) {
        return Metadata::IngameItem.GetInfo(item)->used_reward_type() == RewardType::Gold;
    };
    for (const int gift : gifts) {
        const auto item = Metadata::IngameItem.GetInfo(gift);
        // Looks at the gift itself and at what it directly creates, but no deeper. An opening time
        // above zero marks a timed chest.
        row.Require(!isGold(gift) && std::ranges::none_of(item->created_items(), isGold) && item->openned_time() <= 0,
                    column, fmt::format("{} brings gold or a timed chest into the tutorial", gift));
    }
}

void CheckAllGifts(Findings& findings) {
    // Gathers the experience of all the orders and housing quests, because the level reached at
    // the end decides which level gifts can arrive.
    int experience = 0;
    for (int idx = 1; idx <= kTutorialOrders; ++idx) {
        experience += Order(idx).reward_exp;
        CheckGifts({findings, Metadata::IngameQuest, idx}, "reward_item_id", Order(idx).reward_item_id);
        // The last wave pays when the tutorial is over.
        if (idx == kTutorialOrders) continue;
        CheckGifts({findings, Metadata::IngameQuestWave, idx}, "reward_items",
                   Metadata::IngameQuestWave.GetInfo(idx)->reward_items);
    }
    for (const auto& [order, quest] : kHousingAfterOrder) {
        // A negative number counts as no reward, so that it does not lower the sum.
        experience += std::max(Housing(quest).reward_exp, 0);
        CheckGifts({findings, Metadata::OutGameQuest, quest}, "reward_item_id", Housing(quest).reward_item_id);
    }
    // Only the first star wave is looked at, and zero or less means that it gives no item.
    if (const int item = Metadata::OutGameQuestWave.GetInfo(1)->reward_item; item > 0)
        CheckGifts({findings, Metadata::OutGameQuestWave, 1}, "reward_item", {item});
    // Walks down from the highest level that can be reached to level 2. Reaching level 4 checks
    // the gifts of 4, 3 and 2; level 1 is where the player starts.
    for (int level = Metadata::UserLevel.GetUserLevel_byEXPAmount(experience).front(); level > 1; --level) {
        CheckGifts({findings, Metadata::UserLevel, level}, "free_reward_items",
                   Metadata::UserLevel.GetFreeRewardsByLevel(level).Keys());
    }
}

/// The first generators rest for hours, so neither they nor the energy may run out.
void CheckSupplies(Findings& findings) {
    std::map<std::string, int> tapsByChain;
    // Each tap costs one energy. Only the starting energy and the housing rewards are counted, not
    // gifts of energy from levels, so the estimate leans to the low side.
    int energy = GameDefine::start_energy;
    for (int idx = 1; idx <= kTutorialOrders; ++idx) {
        for (const auto& [need, count] : Order(idx).need_items_info) {
            // A dish is paid for through its ingredients. An item without any is tapped for
            // directly, at its own level.
            const auto& ingredients = Metadata::IngameCooker.GetIngredientIndexs(need);
            for (const int item : ingredients.empty() ? std::vector{need} : ingredients) {
                // Counts every copy that is needed: two items of level 3 add 2 * 4 = 8 taps to
                // their chain and take 8 energy.
                tapsByChain[Metadata::IngameItem.GetInfo(item)->category] += count * TapsFor(item);
                energy -= count * TapsFor(item);
            }
        }
        RowCheck(findings, Metadata::IngameQuest, idx)
            .Require(energy >= 0, "need_item", "the energy does not last this far");
        // Added after the test above, because the housing quest is paid for by this order and
        // cannot help to fill it.
        if (kHousingAfterOrder.contains(idx)) energy += std::max(Housing(kHousingAfterOrder.at(idx)).reward_energy, 0);
    }
    for (const auto& [chain, taps] : tapsByChain) {
        // Strictly less, so the generator keeps at least one charge. With a maximum of 60, a chain
        // may take 59 taps but not 60.
        RowCheck(findings, Metadata::Define, "mainboard_init_generate_recharge_max_value")
            .Require(taps < GameDefine::mainboard_init_generate_recharge_max_value.front(), "value",
                     fmt::format("the tutorial takes {} taps for {}", taps, chain));
    }
}

}  // namespace

void CheckTutorial(Findings& findings) {
    // Without the named rows the checks below would read what is not there. Past this point their
    // order affects only the order of the findings.
    if (!CheckNamedRows(findings)) return;
    CheckBoard(findings);
    CheckStart(findings);
    CheckOrders(findings);
    CheckHousingPrices(findings);
    CheckFirstLevelUp(findings);
    CheckAllGifts(findings);
    CheckSupplies(findings);
}

}  // namespace game::checker
