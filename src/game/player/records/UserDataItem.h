#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "game/core/Prelude.h"

namespace game {

/// The player's own saved record: level, wallet, energy, collection book, level pass, tutorial and ad counters.
struct UserDataItem {
    int Level = 1;
    /// Experience gathered within the current level.
    int XP = 0;
    int Gold = 0;
    int Jewel = 100;
    int Energy = 0;
    /// Start of the running recharge interval.
    DateTime LastRechargeTime;
    DateTime InfiniteEndTime;
    /// When the daily reset last ran.
    DateTime LastEnterTime = DateTime::Now();
    DateTime LastServerSavedTime = DateTime::Now();

    /// Every item ever obtained, and whether its collection reward was claimed.
    OrderedMap<int, bool> GainedItemCollections;
    std::vector<int> PurchasedLevelPassGroupID;
    std::vector<int> ClaimedLevelPassRewardByLevel;
    int LastClaimedFreeLevelReward = 1;

    bool FreeEnergyConsumed = false;
    bool LinkAccountRewardClaimed = false;
    bool CheckReview = false;
    bool FirstCutScenePlayed = false;

    std::string Platform;
    std::string Country;
    std::string IpAddress;

    bool IngameTutorialDone = false;
    std::vector<int> CompletedIngameTutorial;
    bool LevelUpTutorialDone = false;
    std::vector<int> CompletedLevelUpTutorial;
    bool EnergyTutorialDone = false;
    bool CookerTutorialDone = false;
    std::vector<int> CompletedCookerTutorial;
    bool BubbleTutorialDone = false;
    std::vector<int> CompletedBubbleTutorial;
    bool ShopTutorialDone = false;
    bool InventoryTutorialDone = false;
    std::vector<int> CompletedInventoryTutorial;
    bool SellTutorialDone = false;
    std::vector<int> CompletedSellTutorial;
    bool ChestTutorialDone = false;
    std::vector<int> CompletedChestTutorial;

    int CoolTimeSkipCount = 0;
    int BuyEnergyCount_Jewel = 0;
    int BuyEnergyCount_Ad = 0;
    int BubbleAdPopCount = 0;
    // When each ad counter starts over; -1 for no set time.
    std::int64_t CoolTimeSkipResetTicks = -1;
    std::int64_t BuyEnergyWithAdsResetTicks = -1;
    std::int64_t BubbleAdPopResetTicks = -1;

    std::int64_t CookBoost = 0;
};

}  // namespace game
