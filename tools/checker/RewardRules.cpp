// The shop, the daily rewards and the backend's errors.

#include <set>

#include "tools/checker/Rules.h"

namespace game::checker {
namespace {

using enum RewardType;

// The slot counts are fixed here instead of being taken from the tables. Counting rows would not
// notice that the last one is gone: five rows numbered 1 to 5 look complete, but the daily deals
// need six.
constexpr int kFreeSlots = 3;
constexpr int kDealSlots = 6;
constexpr int kMagicCardSlots = 6;
constexpr int kChestSlots = 3;
constexpr int kPlayTimeMission = 5;
constexpr int kBadRequest = 400;
constexpr int kUnknownUser = 11003;
constexpr int kPrizeAlreadyDrawn = 14001;

void CheckProduct(RowCheck row, const ShopIAPInfo::Info& product) {
    // The text may not occur anywhere in the id, so longer ids that contain it are refused as
    // well.
    row.Require(product.product_id.find("qb2_video_bonus") == std::string::npos, "product_id",
                "a row would bypass the video bonus's own grant");
    row.Require(product.reward_jewel >= 0, "reward_jewel", "write 0 when unused");
    row.Require(product.reward_energy >= 0, "reward_energy", "write 0 when unused");
    row.Require(product.expire_hour >= 0, "expire_hour", "write 0 when unused");
    row.Stacks("reward_item_fixed", product.reward_item_fixed);
    row.Stacks("reward_item_select_list", product.reward_item_select_list);
    // kNoText means that no earlier purchase is needed, and it is accepted before the lookup by
    // product id.
    row.Require(
        product.pre_purchased_id == kNoText || Metadata::ShopIAP.infos_byProductID.Contains(product.pre_purchased_id),
        "pre_purchased_id", "there is no such product");
}

void CheckStore(Findings& findings) {
    const auto& store = Metadata::ShopIAP;
    for (const auto& [key, product] : store.infos) CheckProduct({findings, store, key}, product);

    // These products are looked up by id, so the findings carry the id as their row label. A
    // missing product fails the same test as one in the wrong category.
    for (const auto& [id, category] : {std::pair("qb2_starter_pack_1", IAPCategory::StarterPackage),
                                       {"qb2_starter_pack_2", IAPCategory::StarterPackage},
                                       {"qb2_daily_package", IAPCategory::Cycle},
                                       {"qb2_weekly_package", IAPCategory::Cycle},
                                       {"qb2_monthly_package", IAPCategory::Cycle}}) {
        const auto product = store.GetInfo_byProductID(id);
        RowCheck(findings, store, id)
            .Require(product && product->category == category, "category",
                     "the shop expects this product in its category");
    }

    // The packs are paired by their position in the two lists, not by id. If the second plain pack
    // gives 100 jewels, the second doubled one must give 200. Inserting or moving a pack in one
    // list alone therefore shifts the pairs after it.
    const auto plain = store.GetInfo_byIAPType(IAPCategory::Jewel);
    const auto doubled = store.GetInfo_byIAPType(IAPCategory::JewelDouble);
    for (std::size_t i = 0; i < doubled.size(); ++i) {
        // A doubled pack without a partner is reported, and the size test keeps at() from
        // throwing. Plain packs beyond the last doubled one are not looked at.
        RowCheck(findings, store, doubled.at(i)->key)
            .Require(i < plain.size() && doubled.at(i)->reward_jewel == 2 * plain.at(i)->reward_jewel, "reward_jewel",
                     "must be twice that of the plain pack at the same position");
    }
}

void CheckPriced(RowCheck& row, int item) {
    // The price is read through the looked-up item, so an unknown index has to end the test here.
    if (!row.Item("reward_idx", item)) return;
    // The message names the item because a daily deal lists several in one column.
    row.Require(Metadata::IngameItem.GetInfo(item)->buy_jewel_price > 0, "reward_idx",
                fmt::format("item {} has no jewel price", item));
}

void CheckFixedSlots(Findings& findings, const ShopFixedSlotInfo& section, int slots) {
    // Rows above the given number are not reported, but the loop below still tests them.
    RequireNumbered(findings, section, "slot", slots);
    for (const auto& [key, slot] : section.infos) {
        RowCheck row(findings, section, key);
        CheckPriced(row, slot.reward_idx);
        row.Positive("limit_count", slot.limit_count);
    }
}

void CheckDrawnSlots(Findings& findings) {
    RequireNumbered(findings, Metadata::ShopItemDailyFree, "slot", kFreeSlots);
    for (const auto& [key, slot] : Metadata::ShopItemDailyFree.infos) {
        RowCheck row(findings, Metadata::ShopItemDailyFree, key);
        row.Pool("reward_idx", slot.reward_idx, "reward_weight", slot.reward_weight);
        row.Require(slot.price_type == 1 || slot.price_type == 2, "price_type", "must be 1 (free) or 2 (ad)");
        row.Positive("limit_count", slot.limit_count);
    }
    const auto& deals = Metadata::ShopItemDailyDeal;
    RequireNumbered(findings, deals, "slot", kDealSlots);
    for (const auto& [key, slot] : deals.infos) {
        RowCheck row(findings, deals, key);
        row.Positive("limit_count", slot.limit_count);
        // The weights of the deals are kept in a table of their own under the same key, not in the
        // slot. A faulty pool skips the price tests, since its items may not exist.
        if (!row.Pool("reward_idx", slot.reward_idx, "reward_weight", deals.reward_weightTable.At(key))) continue;
        for (const int item : slot.reward_idx) CheckPriced(row, item);
    }
}

void CheckMissions(Findings& findings) {
    // Lives across the whole loop, so a type used by an earlier mission is recognised in a later
    // row.
    std::set<DailyMissionType> counted;
    for (const auto& [key, mission] : Metadata::DailyQuest.infos) {
        RowCheck row(findings, Metadata::DailyQuest, key);
        const DailyMissionType type = mission.mission_type;
        // Insertion doubles as the test for duplicates: its second value is false when the type is
        // already there. The range comes first, so unknown types don't enter the set.
        row.Require(
            type >= DailyMissionType::Merge && type <= DailyMissionType::PlayTime && counted.insert(type).second,
            "mission_type", "is unknown or has a row already");
        // Holds in both directions: mission 5 must count play time, and no other mission may.
        row.Require((type == DailyMissionType::PlayTime) == (key == kPlayTimeMission), "mission_type",
                    "play time is counted on mission 5");
        row.Require(mission.category == DailyQuestType::Once ||
                        (mission.category == DailyQuestType::Repeat && type == DailyMissionType::Merge),
                    "category", "only the merge mission may repeat");
        row.Positive("mission_count", mission.mission_count);
        row.Reward("reward_type", mission.reward_type, mission.reward_id, mission.reward_count,
                   {Jewel, Gold, Energy, Time_Skip_Cooking, Item});
    }
}

void CheckStamp(RowCheck row, const StampCouponInfo::Info& stamp) {
    const std::size_t rewards = stamp.reward_type.size();
    // Stops unless there is at least one reward and each has an amount, because the loop reads the
    // amounts by the position of the type.
    if (!row.Require(rewards > 0, "reward_type", "is empty") ||
        !row.SameLength("reward_amount", stamp.reward_amount.size(), rewards))
        return;
    for (std::size_t i = 0; i < rewards; ++i) {
        // The item list may be shorter than the others, for instance when the last rewards are
        // jewels or energy. Those get -1, which Reward reads only for the type Item.
        const int item = i < stamp.reward_item_idx.size() ? stamp.reward_item_idx.at(i) : -1;
        row.Reward("reward_type", stamp.reward_type.at(i), item, stamp.reward_amount.at(i),
                   {Jewel, Energy, Time_Skip_Cooking, Item});
        // Below kStampsPerGroup each type that passed the test above is fine; from that order on,
        // only items are.
        row.Require(stamp.coupon_order < StampCouponInfo::kStampsPerGroup || stamp.reward_type.at(i) == Item,
                    "reward_type", "day 7 shows items only");
    }
}

void CheckStamps(Findings& findings) {
    const auto& stamps = Metadata::StampCoupon;
    for (const auto& [key, stamp] : stamps.infos) CheckStamp({findings, stamps, key}, stamp);
    // An empty table has no highest index to ask for. A cycle of 1 makes the loop run once, so the
    // empty table is reported as a missing day 1.
    const int cycle = stamps.infos.empty() ? 1 : stamps.GetMaxCouponIdx();
    for (int day = 1; day <= cycle; ++day) {
        // A gap inside the cycle is reported under the missing day: if the highest index is 14 and
        // day 9 has no stamp, the finding is on row 9.
        RowCheck(findings, stamps, day)
            .Require(static_cast<bool>(stamps.GetInfo(day)), "coupon_order", "this day of the cycle has no stamp");
    }
}

void CheckBonuses(Findings& findings) {
    RequireNumbered(findings, Metadata::VideoBonus, "idx");
    for (const auto& [key, step] : Metadata::VideoBonus.infos) {
        RowCheck(findings, Metadata::VideoBonus, key)
            .Reward("reward_type", step.reward_type, step.reward_id, step.reward_count,
                    {Jewel, Gold, Energy, Time_Skip_Cooking, Item});
    }
    RequireNumbered(findings, Metadata::FortuneCookie, "idx");
    for (const auto& [key, fortune] : Metadata::FortuneCookie.infos) {
        RowCheck row(findings, Metadata::FortuneCookie, key);
        row.Reward("reward_type", fortune.reward_type, fortune.reward_item_idx, fortune.reward_amount,
                   {Jewel, Energy, Item});
        // Stricter than Pool, which allows single weights of 0: here each row must have a chance
        // of its own.
        row.Positive("weight", fortune.weight);
    }
}

void CheckServerErrors(Findings& findings) {
    for (const int code : {kUnknownUser, kPrizeAlreadyDrawn}) {
        // An error is found by the pair of HTTP status and the backend's own code, so a row with
        // the right code under another status does not count.
        const auto error = Metadata::ServerErrorCode.GetServerErrorCode(kBadRequest, code);
        RowCheck(findings, Metadata::ServerErrorCode, code)
            .Require(error && error->popup_type == ServerErrorPopupType::None &&
                         error->default_action == ServerErrorOKActionType::Register,
                     "default_action", "must hand this error to its caller (action 6) without a popup");
    }
}

}  // namespace

void CheckRewards(Findings& findings) {
    CheckStore(findings);
    CheckFixedSlots(findings, Metadata::ShopItemChest, kChestSlots);
    CheckFixedSlots(findings, Metadata::ShopItemMagicCard, kMagicCardSlots);
    CheckDrawnSlots(findings);
    CheckMissions(findings);
    CheckStamps(findings);
    CheckBonuses(findings);
    CheckServerErrors(findings);
}

}  // namespace game::checker
