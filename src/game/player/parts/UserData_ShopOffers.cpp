/*
 * Decides which packages and jewel products the shop shows, and keeps the purchases, red dots and
 * video bonus in the same shopDataItem as the timed sections. GetPackageRemain does more than
 * list: for each package it may start the offer's clock and store the chosen reward items.
 * GetExpireTime and GetAdditionalItemIndex_byProductID read those entries, so they have something
 * to give only after the package has been listed. Recorded purchases feed back into the next
 * listing, through unlocks and limits.
 */
#include "game/player/parts/UserData_Shop.h"

#include <algorithm>

#include "game/core/Lookup.h"
#include "game/data/ItemStack.h"
#include "game/data/Metadata.h"
#include "game/player/Arithmetic.h"
#include "game/player/IAPProductIdConst.h"
#include "game/player/InfoManager.h"
#include "game/player/RewardSound.h"

namespace game {

namespace {

/// The reward_item_select_type of a package whose items are chosen to suit the player.
constexpr int kSelectByProgress = 2;

/// Returns whether anything was granted.
bool GrantVideoBonus(InfoManager& player, const VideoBonusInfo::Info& step) {
    // An item goes by reward_id onto the reward stack, which refuses an unknown index; that
    // refusal comes back as false, like an unhandled reward type.
    switch (step.reward_type) {
        case RewardType::Jewel: player.UserData->AddJewel(step.reward_count); return true;
        case RewardType::Gold: player.UserData->AddGold(step.reward_count); return true;
        case RewardType::Energy: player.UserData->AddEnergy(step.reward_count); return true;
        case RewardType::Time_Skip_Cooking: player.UserData->AddCookBoost(step.reward_count, ""); return true;
        case RewardType::Item: return player.RewardList->AddRewardItem(step.reward_id);
        default: return false;
    }
}

}  // namespace

std::vector<Ptr<const ShopIAPInfo::Info>> UserData_Shop::GetPackageRemain() {
    std::vector<Ptr<const ShopIAPInfo::Info>> offers;
    for (const auto& package : Metadata::ShopIAP.GetInfo_byIAPType(IAPCategory::Package)) {
        // The order matters: items are chosen only for a package that is on offer, and any other
        // keeps the choice stored earlier.
        if (OfferPackage(*package) && ChoosePackageItems(*package)) offers.push_back(package);
    }
    return offers;
}

bool UserData_Shop::OfferPackage(const ShopIAPInfo::Info& package) {
    PackageData& packages = shopDataItem->PackageData;
    const std::string& id = package.product_id;
    // Open when no earlier package is required, or once the required one has a purchase entry.
    const bool isUnlocked =
        package.pre_purchased_id == kNoText || packages.PurchasedPackageCount.Contains(package.pre_purchased_id);
    const bool expires = package.expire_hour != 0;
    if (const auto timesBought = packages.PurchasedPackageCount.Find(id)) {
        if (expires) return DateTime::Now().Ticks() < ValueOr(packages.PackageEndTimes, id, kShopTimeUnset);
        // With a limit_count of 3, a package bought twice is still offered and one bought three
        // times is not.
        return isUnlocked && *timesBought < package.limit_count;
    }
    // The clock starts at the first listing, and the Contains test keeps later ones from extending
    // it. With an expire_hour of 24, a first listing at 10:00 ends the offer at 10:00 the next
    // day, even if it is listed again at 15:00.
    if (isUnlocked && expires && !packages.PackageEndTimes.Contains(id)) {
        packages.PackageEndTimes.Add(id, DateTime::Now().AddHours(package.expire_hour).Ticks());
    }
    return isUnlocked;
}

bool UserData_Shop::ChoosePackageItems(const ShopIAPInfo::Info& package) {
    if (package.reward_item_select_type != kSelectByProgress) return true;
    OrderedMap<int, int> chosen;
    for (const std::string& candidate : package.reward_item_select_list) {
        if (chosen.Count() >= package.reward_item_select_count) break;
        const ItemStack stack = ItemStack::Parse(candidate);
        const auto item = Metadata::IngameItem.GetInfo(stack.item);
        // Takes candidates in list order and skips those whose category gives -1 for the player.
        // To choose 2 from A, B and C when B is skipped, the result is A and C. Entries are keyed
        // by item, so a repeated candidate counts once.
        if (item && Player().UserData->GetHighestCategoryItem(item->category) != -1)
            chosen.Set(stack.item, stack.count);
    }
    // Too few suitable items withhold the whole package, and the choice stored earlier stays.
    if (chosen.Count() < package.reward_item_select_count) return false;
    shopDataItem->PackageData.PackageAdditionalItemIndexs.Set(package.product_id, std::move(chosen));
    return true;
}

OrderedMap<int, int> UserData_Shop::GetAdditionalItemIndex_byProductID(const std::string& strProductID) const {
    return ValueOr(shopDataItem->PackageData.PackageAdditionalItemIndexs, strProductID, {});
}

// The entry does two jobs: its count is held against limit_count, and its presence unlocks
// packages that name this one as pre_purchased_id.
void UserData_Shop::AddPurchasePackageData(const std::string& strProductID) {
    AddSaturating(shopDataItem->PackageData.PurchasedPackageCount.GetOrAdd(strProductID), 1);
    SaveData();
}

DateTime UserData_Shop::GetExpireTime(const std::string& strProductID) const {
    if (Metadata::ShopIAP.GetInfo_byProductID(strProductID)->expire_hour == 0) return DateTime::MinValue();
    // A past date, so an offer whose clock has not started reads as expired and not as the minimum
    // date, which stands for no end.
    const DateTime neverOffered(1990, 1, 1);
    return DateTime(ValueOr(shopDataItem->PackageData.PackageEndTimes, strProductID, neverOffered.Ticks()));
}

void UserData_Shop::OnPurchaseSuccessPackage(const std::string& productId) {
    // Keeps each id in the list once; a repeat changes and saves nothing.
    if (IsPackagePurchased(productId)) return;
    shopDataItem->PurchasedPackages.push_back(productId);
    SaveData();
}

bool UserData_Shop::IsPackagePurchased(const std::string& productId) const {
    return ListContains(shopDataItem->PurchasedPackages, productId);
}

bool UserData_Shop::IsStarterPackage1Purchased() const {
    return IsPackagePurchased(legacy_starterPackage1Id) || IsPackagePurchased(IAPProductIdConst::StarterPackage_1);
}

bool UserData_Shop::IsStarterPackage2Purchased() const {
    return IsPackagePurchased(legacy_starterPackage2Id) || IsPackagePurchased(IAPProductIdConst::StarterPackage_2);
}

bool UserData_Shop::IsStarterPackageId(const std::string& productId) const {
    return productId == legacy_starterPackage1Id || productId == legacy_starterPackage2Id ||
           productId == IAPProductIdConst::StarterPackage_1 || productId == IAPProductIdConst::StarterPackage_2;
}

std::vector<std::string> UserData_Shop::GetJewelProductIDList() const {
    const auto plain = Metadata::ShopIAP.GetInfo_byIAPType(IAPCategory::Jewel);
    const auto doubled = Metadata::ShopIAP.GetInfo_byIAPType(IAPCategory::JewelDouble);
    std::vector<std::string> ids;
    for (size_t i = 0; i < doubled.size(); ++i) {
        const bool isUsedUp =
            ListContains(shopDataItem->JewelData.m_pBuyInitialJewelProductIDList, doubled[i]->product_id);
        // The two lists are matched by position, so their order in the metadata must agree. With
        // three doubles and the second one bought, the result is double, plain, double. A plain
        // list that is too short makes at() throw.
        ids.push_back((isUsedUp ? plain : doubled).at(i)->product_id);
    }
    return ids;
}

void UserData_Shop::AddJewelProductDoubleIndex(const std::string& strJewelDoubleProductID) {
    auto& usedUp = shopDataItem->JewelData.m_pBuyInitialJewelProductIDList;
    if (ListContains(usedUp, strJewelDoubleProductID)) return;
    usedUp.push_back(strJewelDoubleProductID);
    SaveData();
}

bool UserData_Shop::IsRedDot_byShopItemType(ShopItemType eShopItemType) const {
    return ValueOr(shopDataItem->RedDotByShopItemType, eShopItemType, false);
}

void UserData_Shop::SetCheckRedDot_byShopItemType(ShopItemType eShopItemType) {
    // Stores false and keeps the entry, because ResetShopItemRedDot takes an empty map as never
    // set up and would light every dot again.
    shopDataItem->RedDotByShopItemType.Set(eShopItemType, false);
    SaveData();
}

void UserData_Shop::ResetShopItemRedDot() {
    auto& dots = shopDataItem->RedDotByShopItemType;
    if (dots.empty())
        dots = {{ShopItemType::DailyDeal, true}, {ShopItemType::MagicCard, true}, {ShopItemType::Chest, true}};
}

bool UserData_Shop::ClaimVideoBonus(int idx) {
    const auto step = Metadata::VideoBonus.GetInfo(idx);
    // Steps count from 1 and the index holds the last one claimed: with 2 stored, step 2 is
    // refused, while step 3 is paid and raises it to 3.
    if (!step || RewardedVideoBonusIndex() >= idx) return false;
    if (GrantVideoBonus(Player(), *step)) PlayRewardSound(step->reward_type);
    // Zero stands for no waiting time, which GetRemainVideoBonusAdCoolTime turns into an empty
    // span.
    shopDataItem->VideoBonusAdEndTimeTick =
        step->cool_time > 0 ? DateTime::Now().AddSeconds(step->cool_time).Ticks() : 0;
    ++shopDataItem->RewardedVideoBonusIndex;
    SaveData();
    ShopView().RefreshLeftSidePanel();
    return true;
}

void UserData_Shop::PurchaseVideoBonus() {
    const int lastStep = Metadata::VideoBonus.GetMaxIndex();
    // With 2 of 5 steps claimed, this pays steps 3, 4 and 5. The lower bound of 0 keeps a negative
    // stored index from asking for steps below 1.
    for (int claimed = std::max(0, RewardedVideoBonusIndex()); claimed < lastStep; ++claimed) {
        if (const auto step = Metadata::VideoBonus.GetInfo(claimed + 1)) GrantVideoBonus(Player(), *step);
    }
    // From here on, ClaimVideoBonus refuses every step up to the last until ResetVideoBonus runs.
    shopDataItem->RewardedVideoBonusIndex = lastStep;
    shopDataItem->VideoBonusPurchasedDate = DateTime::Now();
    PlayRewardSound(RewardType::Item);
    SaveData();
}

bool UserData_Shop::ShouldResetVideoRewards() const {
    // Compares with today's midnight: a reset at 23:59 yesterday is due again, one at 00:01 today
    // is not. ResetVideoBonus stores the present time, which makes this false for the rest of the
    // day.
    return shopDataItem->VideoBonusResetDate < DateTime::Today();
}

void UserData_Shop::ResetVideoBonus() {
    shopDataItem->RewardedVideoBonusIndex = 0;
    shopDataItem->VideoBonusAdEndTimeTick = 0;
    shopDataItem->VideoBonusResetDate = DateTime::Now();
    SaveData();
}

TimeSpan UserData_Shop::GetRemainVideoBonusAdCoolTime() const {
    const std::int64_t end = shopDataItem->VideoBonusAdEndTimeTick;
    return end > 0 ? DateTime(end) - DateTime::Now() : TimeSpan();
}

}  // namespace game
