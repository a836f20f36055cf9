#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "game/core/Prelude.h"
#include "game/player/enums/CyclePackageType.h"
#include "game/player/enums/ShopItemType.h"

namespace game {

/// The end time of a shop section that was never set up.
inline constexpr std::int64_t kShopTimeUnset = std::numeric_limits<std::int64_t>::min();

/// Store packages, each table by product id.
struct PackageData {
    OrderedMap<std::string, int> PurchasedPackageCount;
    OrderedMap<std::string, std::int64_t> PackageEndTimes;
    /// The reward items chosen for this player, with their counts.
    OrderedMap<std::string, OrderedMap<int, int>> PackageAdditionalItemIndexs;
};

struct CyclePackageData {
    OrderedMap<CyclePackageType, int> PurchasedCyclePackageCount;
    OrderedMap<CyclePackageType, std::int64_t> CyclePackageEndTimeTick;
};

// The tables of the next four sections are keyed by slot number, from 1.

struct DailyFreeData {
    std::int64_t DailyFreeEndTimeTick = kShopTimeUnset;
    OrderedMap<int, int> DailyFreeItemIndex;
    OrderedMap<int, int> DailyFreeItemBuyCount;
};

struct DailyDealData {
    /// Re-rolls paid with an ad.
    int RefreshCount = 0;
    OrderedMap<int, int> DailyDealItemIndexs;
    OrderedMap<int, int> DailyDealItemBuyCount;
    std::int64_t DailyDealEndTimeTick = kShopTimeUnset;
    bool IsSlot2QuestItem = false;
    bool IsSlot3QuestItem = false;
};

struct MagicCardData {
    OrderedMap<int, int> MagicCardItemBuyCount;
    std::int64_t MagicCardEndTimeTick = kShopTimeUnset;
};

struct ChestData {
    OrderedMap<int, int> ChestBuyCount;
    std::int64_t ChestEndTimeTick = kShopTimeUnset;
};

struct JewelData {
    /// The double-jewel offers that are used up.
    std::vector<std::string> m_pBuyInitialJewelProductIDList;
};

struct LevelPass {
    std::vector<int> m_nBuyLevelPassGroupID;
};

/// The saved shop: what each section offers, what was taken, and when its period ends. The ad-skip and level-pass
/// fields and PurchasedDoubleJewelProducts are only carried along, as part of the save format.
struct ShopDataItem {
    bool IsAdSkipPurchased = false;
    std::int64_t AdSkipEndTimeTick = kShopTimeUnset;
    game::PackageData PackageData;
    game::CyclePackageData CyclePackageData;
    game::DailyFreeData DailyFreeData;
    game::DailyDealData DailyDealData;
    game::MagicCardData MagicCardData;
    game::ChestData ChestData;
    OrderedMap<ShopItemType, bool> RedDotByShopItemType;
    game::JewelData JewelData;
    std::vector<std::string> PurchasedDoubleJewelProducts;
    LevelPass LevelPassData;
    std::vector<int> PurchasedLevelPassGroupIds;
    /// The starter packs bought.
    std::vector<std::string> PurchasedPackages;
    DateTime VideoBonusPurchasedDate;
    /// Video-bonus steps claimed today.
    int RewardedVideoBonusIndex = 0;
    /// The end of the pause between two bonus videos; 0 when there is none.
    std::int64_t VideoBonusAdEndTimeTick = 0;
    DateTime VideoBonusResetDate;
};

}  // namespace game
