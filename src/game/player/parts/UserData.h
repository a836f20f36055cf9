#pragma once

#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Ptr.h"
#include "game/core/IAdCounters.h"
#include "game/core/Prelude.h"
#include "game/player/enums/LevelRewardItemBoxType.h"
#include "game/player/enums/TutorialType.h"
#include "game/player/parts/StoredPart.h"
#include "game/player/records/UserDataItem.h"

namespace game {

/// The player's wallet, level, energy and progress. Every change of the wallet raises the currency event.
///
/// "Saves" below means SaveData: a local save and an upload of all parts. The bodies are split by topic over
/// UserData.cpp, UserDataEnergy.cpp and UserDataProgress.cpp.
class UserData : public StoredPart, public IAdCounters {
public:
    explicit UserData(InfoManager& player);

    void CreateData() override;
    std::string GetDataString() const override;
    Installer ParseData(const std::string& data) override;
    /// Fills in the device facts that the record lacks.
    void PatchAddedData();

    // Wallet. A spend that cannot be paid changes nothing.
    int Gold() const { return userDataItem->Gold; }
    int Jewel() const { return userDataItem->Jewel; }
    std::int64_t CookBoost() const { return userDataItem->CookBoost; }
    bool PossibleUseGold(int cost) const { return Gold() >= cost; }
    bool PossibleUseJewel(int cost) const { return Jewel() >= cost; }
    bool PossibleUserCookBoost(int cost) const { return CookBoost() >= cost; }
    /// Gold changes are saved on the device, with whatever was traded for them, and travel with the next upload.
    void AddGold(int nGold);
    void SubGold(int amount);
    void SetGold(int nGold);
    void AddJewel(int amount);
    void SubJewel(int amount);
    /// `where` names the source for analytics and may be empty.
    void AddCookBoost(int amount, const std::string& where);
    /// Takes what there is when less than the amount is held.
    void SubCookBoost(int amount, const std::string& where);

    // Level.
    int GetLevel() const { return userDataItem->Level; }
    int GetUserEXP() const { return userDataItem->XP; }
    /// Gives at most one level a call; the surplus stays for the next.
    void AddExp(int nExp);
    /// One level for free.
    void LevelUp();

    // Energy.
    int Energy() const { return userDataItem->Energy; }
    bool IsEnergyMax() const;
    /// Time to the next point; zero or less while nothing recharges.
    TimeSpan RemainRechargeTime() const { return _remainRechargeTime; }
    bool CanUseEnergy() const;
    void UseEnergy();
    /// May go above the maximum.
    void AddEnergy(int amount);
    /// Replaces a running period, even a longer one.
    void AddInfiniteEnergy(int seconds);
    /// Negative once the period is over.
    double GetRemainInfiniteEnergySeconds() const;
    /// Credits the energy recharged while no frames ran.
    void RefreshEnergyOnInit();
    /// Starts recharging when due and brings infinite energy in line with its end time.
    void RefreshEnergy();
    void StartRecharge();
    /// Ends the running interval without its point.
    void CancelTimer();
    void OnRechargeDone();
    void OnDoneTimer_InfiniteEnergy();
    /// Counts the running interval down; once per frame.
    void Update();

    // Purchases and ads counted per period: an hour from the first use, or a day when the backend says so.
    int GetBuyEnergyCountWithJewel() const { return userDataItem->BuyEnergyCount_Jewel; }
    int GetBuyEnergyCountWithAds() const { return userDataItem->BuyEnergyCount_Ad; }
    int GetCoolTimeSkipCount() const { return userDataItem->CoolTimeSkipCount; }
    int GetBubblePopCountWithAds() const { return userDataItem->BubbleAdPopCount; }
    std::int64_t BuyEnergyWithAdsResetTicks() const { return userDataItem->BuyEnergyWithAdsResetTicks; }
    std::int64_t CoolTimeSkipResetTicks() const { return userDataItem->CoolTimeSkipResetTicks; }
    std::int64_t BubbleAdPopResetTicks() const { return userDataItem->BubbleAdPopResetTicks; }
    void AddBuyEnergyCountWithJewel();
    void AddBuyEnergyCountWithAds();
    void AddCoolTimeSkipCount();
    void AddBubblePopCountWithAds();
    void ResetBuyEnergyCountWithAds();
    void ResetCoolTimeCount();
    void ResetBubbleAdsCount();
    std::int64_t AdCounterResetTicks(AdCounter counter) const override;
    void ResetAdCounter(AdCounter counter) override;
    /// In hourly mode, ends the periods that ran out while the game was closed and resumes the others.
    void CheckAndResetAdsCount();
    /// Clears the daily counters when the date has changed since the last call.
    void ResetDaily();

    // One-time flags.
    bool GetFirstEnergyPurchaseFreeDone() const { return userDataItem->FreeEnergyConsumed; }
    bool IsAccountLinkRewarded() const { return userDataItem->LinkAccountRewardClaimed; }
    bool IsCheckReview() const { return userDataItem->CheckReview; }
    bool CutScenePlayed() const { return userDataItem->FirstCutScenePlayed; }
    void SetFirstEnergyPurchaseFreeDone();
    void SetAccountLinkRewardTrue();
    void SetCheckReviewTrue();
    void FinishCutScene();

    // Tutorial.
    bool IsTutorialDone(TutorialType tutorialType) const;
    /// Whether `previous` is done and `step` is not: the test that most tutorial hooks make.
    bool IsTutorialDue(TutorialType previous, TutorialType step) const;
    /// Records the step and forces a full save.
    void CompleteTutorial(TutorialType tutorialType);
    /// The highest finished step of the introduction; 0 for none.
    int GetLastCompletedIngameTutorial() const;
    bool IsIngameTutorialAllDone() const { return userDataItem->IngameTutorialDone; }
    bool IsLevelUpTutorialAllDone() const { return userDataItem->LevelUpTutorialDone; }
    bool IsCookerTutorialAllDone() const { return userDataItem->CookerTutorialDone; }
    bool IsBubbleTutorialAllDone() const { return userDataItem->BubbleTutorialDone; }
    bool IsInventoryTutorialAllDone() const { return userDataItem->InventoryTutorialDone; }
    bool IsSellTutorialAllDone() const { return userDataItem->SellTutorialDone; }
    bool IsChestTutorialAllDone() const { return userDataItem->ChestTutorialDone; }
    bool IsEnergyTutorialAllDone() const { return userDataItem->EnergyTutorialDone; }
    bool IsShopTutorialAllDone() const { return userDataItem->ShopTutorialDone; }
    void SetTutorialAllDone();

    // Collection book.
    bool IsGainedItem(int nItemIndex) const;
    /// Enters an item obtained for the first time, and presents it if it is a generator or a cooking tool.
    void AddGainedItem(int nItemIndex);
    bool IsItemCollectionRewarded(int nItemIndex) const;
    /// Pays the item's collection reward, once.
    void GetItemCollectionReward(int nItemIndex);
    bool IsCollectionRedDotTrue() const;
    /// The highest item index obtained in the category; -1 for none.
    int GetHighestCategoryItem(const std::string& strCategory) const;
    bool IsExistLevel4Over(const std::string& strCategory) const;

    // Level pass.
    int GetLastUserGetRewardLevel() const { return userDataItem->LastClaimedFreeLevelReward; }
    void SetLastUserGetRewardLevel(int nLevel);
    void PurchaseLevelPassGroup(int groupId);
    bool IsUserBuyLevelPassGroup_byGroupID(int nGroupID) const;
    void SetUserGetLevelPassReward(int nLevel);
    /// The first unclaimed premium level of the groups bought; the largest int when there is none.
    int GetMostLowSpecialGetRewardLevel() const;
    /// The same for one group; 0 when there is none.
    int GetMostLowSpecialGetRewardLevel_byGroupID(int nGroupID) const;
    LevelRewardItemBoxType GetLevelRewardItemBoxType_byLevel(bool IsFree, int nLevel) const;

    Shared<UserDataItem> userDataItem;
    bool isInfiniteEnergyOn = false;

private:
    void CountAdUse(AdCounter counter);
    void RaiseLevel();
    void CreditElapsedIntervals();

    bool m_isRecharging = false;
    DateTime _rechargeEndTime;
    TimeSpan _remainRechargeTime;
};

}  // namespace game
