#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ptr.h"
#include "game/core/Prelude.h"
#include "game/data/shop/ShopIAPInfo.h"
#include "game/player/parts/StoredPart.h"
#include "game/player/records/ShopDataItem.h"

namespace game {

enum class TimerType : int;

/// What the shop offers this player, what was taken, and the timers that start each section's next period.
///
/// Slots count from 1; one that a section lacks reads as item -1 and count 0, and cannot be bought. The timed sections
/// are in UserData_Shop.cpp; packages, red dots and the video bonus in UserData_ShopOffers.cpp.
class UserData_Shop : public StoredPart {
public:
    static constexpr const char* legacy_starterPackage1Id = "start_package1";
    static constexpr const char* legacy_starterPackage2Id = "start_package2";

    explicit UserData_Shop(InfoManager& player);

    void CreateData() override;
    std::string GetDataString() const override;
    Installer ParseData(const std::string& data) override;

    /// Whether the orders have reached the wave that opens the shop.
    bool IsShopDataAvailable() const;
    /// Sets every timed section up and arms its timer.
    void ShopDataInit();
    /// Starts a new period where one has ended, arms the timers and saves. Sets the shop up first if it never was.
    void CheckShopDataTimer();
    /// The same for one of DailyFree, DailyDeal, MagicCard and Chest.
    void CheckShopDataTimer(ShopItemType eType);
    /// Renews the sections whose period is over; once per frame. Their timers count frames and miss a machine's sleep.
    void Update();

    // Each starts a fresh period. None saves or arms a timer.
    void InitCyclePackageData();
    void SetCyclePackageData_byType(CyclePackageType cycleType);
    void InitDailyFreeItemData();
    void InitDailyDealItemData();
    void InitMagicCardItemData();
    void InitChestItemData();

    void OnTimerDone_Cycle_Daily();
    void OnTimerDone_Cycle_Weekly();
    void OnTimerDone_Cycle_Monthly();
    void OnTimerDone_DailyDeal();
    void OnTimerDone_DailyFree();
    void OnTimerDone_MagicCard();
    void OnTimerDone_Chest();

    // Purchases in the current period.
    int GetCyclePackageBuyCount_CycleType(CyclePackageType cycleType) const;
    void AddCyclePackageBuyCount_CycleType(CyclePackageType cycleType);
    int GetDailyFreeItemIndex(int order) const;
    int GetDailyFreeItemBuyCount(int order) const;
    void AddDailyFreeItemBuyCount(int nSlotIndex);
    int GetDailyDealItemIndex(int slot) const;
    int GetDailyDealItemBuyCount(int slot) const;
    void AddDailyDealItemBuyCount(int slot);
    int GetMagicCardItemBuyCount(int slot) const;
    void AddMagicCardItemBuyCount(int slot);
    int GetChestItemBuyCount_bySlotIndex(int nSlotIndex) const;
    void AddChestItemBuyCount_bySlotIndex(int nSlotIndex);

    // Daily deals. Only slots 2 and 3 can offer an item that an order needs.
    void SetDailyDealItemIsQuestItem(int slot);
    bool IsQuestItem(int slot) const;
    bool IsAlreadyDailyDealItem(int itemIndex) const;
    /// The count belongs to the deal window, so a re-roll clears it again: ad re-rolls have no limit.
    void AddRefreshDailyDeal_byAD();
    int GetRefreshDailyDeal_byAD() const { return shopDataItem->DailyDealData.RefreshCount; }

    // Store products.
    /// The packages on offer. Starts the clock of a limited offer and chooses the reward items that vary by player.
    std::vector<Ptr<const ShopIAPInfo::Info>> GetPackageRemain();
    /// The reward items chosen for the package, with their counts; empty when it has none.
    OrderedMap<int, int> GetAdditionalItemIndex_byProductID(const std::string& strProductID) const;
    void AddPurchasePackageData(const std::string& strProductID);
    /// The minimum date for an offer without an end.
    DateTime GetExpireTime(const std::string& strProductID) const;
    /// Notes the purchase of a starter pack.
    void OnPurchaseSuccessPackage(const std::string& productId);
    bool IsPackagePurchased(const std::string& productId) const;
    bool IsStarterPackage1Purchased() const;
    bool IsStarterPackage2Purchased() const;
    bool IsStarterPackageId(const std::string& productId) const;
    /// The jewel products to show: each double offer until it is bought, then its plain twin.
    std::vector<std::string> GetJewelProductIDList() const;
    void AddJewelProductDoubleIndex(const std::string& strJewelDoubleProductID);

    // Red dots on the sections that the player has not looked at.
    bool IsRedDot_byShopItemType(ShopItemType eShopItemType) const;
    void SetCheckRedDot_byShopItemType(ShopItemType eShopItemType);
    /// Sets the dots the first time; one that was cleared stays cleared.
    void ResetShopItemRedDot();

    // Video bonus.
    int RewardedVideoBonusIndex() const { return shopDataItem->RewardedVideoBonusIndex; }
    DateTime VideoBonusPurchasedDate() const { return shopDataItem->VideoBonusPurchasedDate; }
    /// Pays a step after its ad. False when it is already claimed or does not exist.
    bool ClaimVideoBonus(int idx);
    /// Pays every step that is left.
    void PurchaseVideoBonus();
    bool ShouldResetVideoRewards() const;
    void ResetVideoBonus();
    /// Zero or less when the next ad may be watched.
    TimeSpan GetRemainVideoBonusAdCoolTime() const;

    Shared<ShopDataItem> shopDataItem;

private:
    struct Period {
        std::int64_t endTicks = 0;
        void (UserData_Shop::*onDone)() = nullptr;
    };

    void ResumeCycle(CyclePackageType cycleType);
    void RenewCycle(CyclePackageType cycleType);
    void ResumeSection(ShopItemType eType);
    void ArmTimer(TimerType timer, std::int64_t endTicks, void (UserData_Shop::*onDone)());
    bool RenewIfOver(TimerType timer);
    void CountPurchase(OrderedMap<int, int>& counts, int slot);
    bool OfferPackage(const ShopIAPInfo::Info& package);
    bool ChoosePackageItems(const ShopIAPInfo::Info& package);

    /// The periods whose timers are armed.
    OrderedMap<TimerType, Period> m_periods;
};

}  // namespace game
