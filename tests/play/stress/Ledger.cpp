/*
 * Turns the texts of a save into a balance sheet: what the player owns, and a named receipt for
 * what they have claimed or bought. StoredTexts or LiveTexts gathers the texts, and the
 * constructor parses them and hands the records to the Read functions, which fill the goods and
 * the receipts. Terms come from the metadata tables, so these must be loaded first. Goods can be
 * added, subtracted and compared, which lets two ledgers be set against the receipts that differ
 * between them.
 */
#include "tests/play/stress/Ledger.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/data/ItemStack.h"
#include "game/data/Metadata.h"
#include "game/player/InfoManager.h"
#include "game/player/PlayerPrefsKey.h"
#include "game/player/save/RecordJson.h"
#include "platform/storage/DeviceStore.h"

namespace game {
namespace {

using Key = PlayerPrefsKey;
using Receipts = std::map<std::string, Receipt>;

const std::string kPurchasePrefix = "GrantedPurchase/";
const std::map<std::string, ServerSaveType> kParts = {
    {Key::UserData, ServerSaveType::User},
    {Key::UserData_Board, ServerSaveType::Board},
    {Key::UserData_Cooker, ServerSaveType::Cooker},
    {Key::UserData_Inventory, ServerSaveType::Inventory},
    {Key::UserData_RewardList, ServerSaveType::RewardList},
    {Key::UserData_Quest, ServerSaveType::Quest},
    {Key::UserData_OutGameQuest, ServerSaveType::OutGameQuest},
    {Key::UserData_Shop, ServerSaveType::Shop},
    {Key::UserData_DailyReward, ServerSaveType::DailyReward},
    {Key::UserData_DailyQuest, ServerSaveType::DailyQuest},
};

// Items of 0 or less stand for nothing and are dropped. A count that reaches 0 is erased, because
// the default comparison of Goods would tell an entry of 0 from a missing one: adding 3 and then
// -3 leaves the map as it was. Counts may go below 0, as costs do.
void Add(ItemCounts& counts, int item, int count = 1) {
    if (item > 0 && (counts[item] += count) == 0) counts.erase(item);
}

template <class Counts>
void AddAll(ItemCounts& counts, const Counts& more, int factor = 1) {
    for (const auto& [item, count] : more) Add(counts, item, count * factor);
}

void AddGoods(Goods& goods, const Goods& more, int factor) {
    // An amount added to Goods has to be listed here too, or sums and differences would silently
    // pass over it.
    for (const auto amount : {&Goods::gold, &Goods::jewels, &Goods::boosts, &Goods::stars, &Goods::experience})
        goods.*amount += more.*amount * factor;
    AddAll(goods.stacked, more.stacked, factor);
    AddAll(goods.items, more.items, factor);
}

/// The tables write -1 for nothing.
int Amount(int cell) {
    return std::max(0, cell);
}

Receipt Permanent(Goods terms) {
    return {.terms = std::move(terms), .isPermanent = true};
}

/// A bubble's item is not the player's until it is paid for; what it leaves when it bursts is.
int ItemOwnedIn(const SlotDataItem& slot) {
    return slot.IsInBubble() ? Metadata::IngameItem.GetInfo(slot.ItemIndex)->bubble_timeout_item : slot.ItemIndex;
}

void ReadUser(Ledger& ledger, const UserDataItem& user) {
    ledger.goods.gold = user.Gold;
    ledger.goods.jewels = user.Jewel;
    ledger.goods.boosts = user.CookBoost;
    ledger.goods.experience = user.XP;
    for (const auto& [level, row] : Metadata::UserLevel.infos) {
        // XP holds only the progress within the current level, so the needs of the levels below
        // are added back. At level 3 with 40 XP, and needs of 100 and 200 for levels 1 and 2, the
        // total is 340.
        if (level < user.Level) ledger.goods.experience += row.need_exp;
    }
    ledger.energy = user.Energy;
    ledger.endlessEnergyEnd = user.InfiniteEndTime.Ticks();

    // The save keeps only the last level claimed, so all from 2 up to it count as claimed: a 4
    // gives receipts for levels 2, 3 and 4.
    for (int level = 2; level <= user.LastClaimedFreeLevelReward; ++level) {
        Goods terms;
        AddAll(terms.stacked, Metadata::UserLevel.GetFreeRewardsByLevel(level));
        ledger.receipts[fmt::format("level reward {}", level)] = Permanent(terms);
    }
    for (const int level : user.ClaimedLevelPassRewardByLevel) {
        Goods terms{.jewels = Amount(Metadata::UserLevel.GetInfo(level)->levelpass_reward_jewel)};
        AddAll(terms.stacked, Metadata::UserLevel.GetPremiumRewardsByLevel(level));
        ledger.receipts[fmt::format("pass reward {}", level)] = Permanent(terms);
    }
    for (const auto& [item, isClaimed] : user.GainedItemCollections) {
        // The terms are left without a value, which says that they are unknown; empty Goods would
        // say that the reward pays nothing.
        if (isClaimed) ledger.receipts[fmt::format("collection reward {}", item)] = {.isPermanent = true};
    }
    if (user.LinkAccountRewardClaimed) ledger.receipts["link reward"] = {.isPermanent = true};
}

void ReadOrders(Receipts& receipts, const QuestDataItem& orders) {
    for (const auto& [index, order] : Metadata::IngameQuest.infos) {
        // The save lists the orders still open, not those done. An order counts as done when its
        // wave has been reached and neither list holds it: at wave 3, an order of wave 4 is
        // skipped, and an unlisted one of wave 2 or 3 gets a receipt.
        if (order.wave_idx > orders.CurrentQuestWave || std::ranges::count(orders.RemainQuest, index) > 0 ||
            std::ranges::count(orders.RemainQuest_Hide, index) > 0)
            continue;
        Goods terms{.gold = Amount(order.reward_gold), .experience = Amount(order.reward_exp)};
        for (const int item : order.reward_item_id) Add(terms.stacked, item);
        // The delivered items leave the player's hands, so they enter the terms as negative
        // counts.
        AddAll(terms.items, order.need_items_info, -1);
        receipts[fmt::format("order {}", index)] = Permanent(terms);
    }
    for (const auto& [index, wave] : Metadata::IngameQuestWave.infos) {
        // The current wave is still being played, so only the waves before it have paid.
        if (index >= orders.CurrentQuestWave) continue;
        Goods terms;
        for (const int item : wave.reward_items) Add(terms.stacked, item);
        receipts[fmt::format("wave {}", index)] = Permanent(terms);
    }
}

void ReadHousing(Ledger& ledger, const OutGameQuestDataItem& housing) {
    ledger.goods.stars = housing.StarRewardCount;
    for (const int index : housing.CompletedIndex) {
        const OutGameQuestInfo::Info& quest = *Metadata::OutGameQuest.GetInfo(index);
        // Costs are negative terms: a quest takes gold here, and a wave takes stars below.
        Goods terms{
            .gold = -quest.need_count, .stars = Amount(quest.reward_star), .experience = Amount(quest.reward_exp)};
        for (size_t i = 0; i < quest.reward_item_id.size(); ++i)
            Add(terms.stacked, quest.reward_item_id[i], quest.reward_item_count.at(i));
        ledger.receipts[fmt::format("housing quest {}", index)] = Permanent(terms);
    }
    for (int index = 1; index < housing.CurrentWaveIndex; ++index) {
        const OutGameQuestWaveInfo::Info& wave = *Metadata::OutGameQuestWave.GetInfo(index);
        Goods terms{.jewels = Amount(wave.reward_jewel), .boosts = Amount(wave.reward_skip), .stars = -wave.need_count};
        Add(terms.stacked, wave.reward_item);
        ledger.receipts[fmt::format("star wave {}", index)] = Permanent(terms);
    }
}

void ReadShop(Receipts& receipts, const ShopDataItem& shop) {
    // Each copy bought gets its own receipt, and the end of the period keeps the names apart when
    // the same slot is sold again. A count of 2 in slot 5 gives "card 5.1 until" and "card 5.2
    // until", each followed by the period's end in ticks.
    const auto readSection = [&](const std::string& name, int64_t period, const auto& counts, bool costsJewels) {
        for (const auto& [slot, count] : counts) {
            for (int copy = 1; copy <= count; ++copy)
                receipts[fmt::format("{} {}.{} until {}", name, slot, copy, period)] = {.costsJewels = costsJewels};
        }
    };
    const DailyFreeData& gifts = shop.DailyFreeData;
    readSection("gift", gifts.DailyFreeEndTimeTick, gifts.DailyFreeItemBuyCount, false);
    readSection("card", shop.MagicCardData.MagicCardEndTimeTick, shop.MagicCardData.MagicCardItemBuyCount, true);
    readSection("chest", shop.ChestData.ChestEndTimeTick, shop.ChestData.ChestBuyCount, true);
    readSection("deal", shop.DailyDealData.DailyDealEndTimeTick, shop.DailyDealData.DailyDealItemBuyCount, true);
    for (int step = 1; step <= shop.RewardedVideoBonusIndex; ++step)
        receipts[fmt::format("video bonus {} of {}", step, shop.VideoBonusResetDate.Ticks())];
}

void ReadMissions(Receipts& receipts, const DailyQuestDataItem& missions) {
    const int64_t day = missions.questDate.Date().Ticks();
    // The repeatable mission leaves no mark of its claims but its share in the day's count.
    int repeats = missions.CompleteCount;
    // Taking the completed missions off the day's count leaves the repeats: a count of 5 with 3
    // missions complete gives repeats 2 and 1. One more repeat then adds a receipt and leaves the
    // earlier names alone.
    for (const auto& mission : missions.dataList) {
        if (mission->DidComplete) --repeats;
        if (mission->DidGetReward) receipts[fmt::format("mission {} of {}", mission->Idx, day)];
    }
    for (; repeats > 0; --repeats) receipts[fmt::format("mission repeat {} of {}", repeats, day)];
    if (missions.DidGetReward) receipts[fmt::format("mission bonus {}", day)];
}

void ReadDailyRewards(Receipts& receipts, const DailyRewardDataItem& rewards) {
    // A default date means that nothing was claimed yet. The time of day is cut off, so a day has
    // one name however often the save is read.
    if (rewards.CouponRewardDate != DateTime())
        receipts[fmt::format("stamp {}", rewards.CouponRewardDate.Date().Ticks())];
    if (rewards.CookieRewardDate != DateTime())
        receipts[fmt::format("cookie {}", rewards.CookieRewardDate.Date().Ticks())];
}

// The terms always have a value here, even for a product that the table lacks, which then pays
// nothing but the chosen items. Those are looked up in the shop record as it now stands, not in
// the purchase's own entry.
Receipt ReceiptOfProduct(const std::string& productId, const ShopDataItem& shop) {
    Goods terms;
    if (const auto product = Metadata::ShopIAP.GetInfo_byProductID(productId)) {
        terms.jewels = Amount(product->reward_jewel);
        for (const std::string& text : product->reward_item_fixed) {
            const ItemStack stack = ItemStack::Parse(text);
            Add(terms.stacked, stack.item, stack.count);
        }
    }
    if (const auto chosen = shop.PackageData.PackageAdditionalItemIndexs.Find(productId))
        AddAll(terms.stacked, *chosen);
    return {.terms = terms};
}

}  // namespace

Goods& Goods::operator+=(const Goods& other) {
    AddGoods(*this, other, 1);
    return *this;
}

// Items held only by the other side come out negative, and equal counts vanish, so the difference
// of two equal Goods equals a default Goods.
Goods Goods::operator-(const Goods& other) const {
    Goods difference = *this;
    AddGoods(difference, other, -1);
    return difference;
}

std::string Goods::Describe() const {
    return fmt::format("{} gold, {} jewels, {} boosts, {} stars, {} experience, stacked {}, items {}", gold, jewels,
                       boosts, stars, experience, stacked, items);
}

Ledger::Texts Ledger::StoredTexts() {
    const platform::DeviceStore& store = platform::DeviceStore::Current();
    Texts texts;
    for (const auto& [key, type] : kParts) texts[key] = store.GetString(key);
    for (const std::string& key : store.Keys(kPurchasePrefix)) texts[key] = store.GetString(key);
    return texts;
}

// The purchases are not among the game's parts, so they still come from the store; the parts'
// stored texts are replaced by what the game holds in memory.
Ledger::Texts Ledger::LiveTexts() {
    Texts texts = StoredTexts();
    for (const auto& [key, type] : kParts) texts[key] = InfoManager::Instance()->GetSaveData(type);
    return texts;
}

Ledger::Ledger(const Texts& texts) {
    // The shop is parsed first because both ReadShop and the purchases need it. A text missing for
    // any part makes at() throw, so a ledger is never built from half a save.
    const auto shop = RecordFromJson<ShopDataItem>(texts.at(Key::UserData_Shop));
    ReadUser(*this, RecordFromJson<UserDataItem>(texts.at(Key::UserData)));
    ReadOrders(receipts, RecordFromJson<QuestDataItem>(texts.at(Key::UserData_Quest)));
    ReadHousing(*this, RecordFromJson<OutGameQuestDataItem>(texts.at(Key::UserData_OutGameQuest)));
    ReadShop(receipts, shop);
    ReadMissions(receipts, RecordFromJson<DailyQuestDataItem>(texts.at(Key::UserData_DailyQuest)));
    ReadDailyRewards(receipts, RecordFromJson<DailyRewardDataItem>(texts.at(Key::UserData_DailyReward)));
    for (const auto& [key, productId] : texts) {
        // What follows the prefix is the transaction's id, and the text is the product's:
        // "GrantedPurchase/abc" becomes "purchase abc".
        if (key.starts_with(kPurchasePrefix))
            receipts[PurchaseReceipt(key.substr(kPurchasePrefix.size()))] = ReceiptOfProduct(productId, shop);
    }

    for (const int item : RecordFromJson<RewardListDataItem>(texts.at(Key::UserData_RewardList)).RewardItems)
        Add(goods.stacked, item);
    for (const auto& [slot, record] : RecordFromJson<BoardDataItem>(texts.at(Key::UserData_Board)).SlotData) {
        // An index of 0 or less, from the slot or from a burst bubble, is dropped by Add. The UID
        // of an item in a bubble is still recorded below.
        Add(goods.items, ItemOwnedIn(*record));
        if (!record->IsEmpty()) onBoard.insert(record->UID);
    }
    for (const auto& stored : RecordFromJson<InventoryDataItem>(texts.at(Key::UserData_Inventory)).InventoryWithItem)
        Add(goods.items, stored.slotDataItem->ItemIndex);
    for (const auto& [uid, tool] : RecordFromJson<CookerTable>(texts.at(Key::UserData_Cooker))) {
        // Only the ingredients are counted here, not the tool that holds them.
        for (const auto& ingredient : tool->IngredientData) Add(goods.items, ingredient->ItemIndex);
    }
}

std::string PurchaseReceipt(const std::string& transactionId) {
    return "purchase " + transactionId;
}

}  // namespace game
