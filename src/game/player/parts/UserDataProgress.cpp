/*
 * Records what the player has finished, collected and claimed, and answers questions from those
 * records. Tutorial steps go through kTutorialGroups, which tells where a step is stored and when
 * its group is complete. The collection book is a map from item to a claimed flag: AddGainedItem
 * enters false, GetItemCollectionReward turns it to true and pays, and the red dot is worked out
 * from what is still false. For the level pass, the bought groups and claimed levels are plain
 * lists, from which the next level to claim is searched on demand.
 */
#include "game/player/parts/UserData.h"

#include <algorithm>
#include <array>
#include <limits>

#include "game/core/EventDelegateManager.h"
#include "game/core/Lookup.h"
#include "game/data/Metadata.h"
#include "game/player/InfoManager.h"
#include "game/player/RewardSound.h"

namespace game {

namespace {

// A run of consecutive steps and the place in the record where its progress is kept. The member
// pointers let the same code serve all groups, so a new group needs a table row and no new branch.
struct TutorialGroup {
    TutorialType first;
    TutorialType last;
    bool UserDataItem::* isDone;
    /// Null for a group of one step, which has only its flag.
    std::vector<int> UserDataItem::* steps;
};

/// In ascending order of their steps.
constexpr std::array<TutorialGroup, 9> kTutorialGroups{{
    {TutorialType::StartIngame, TutorialType::QuestComplete11, &UserDataItem::IngameTutorialDone,
     &UserDataItem::CompletedIngameTutorial},
    {TutorialType::LevelUp1, TutorialType::LevelUp3, &UserDataItem::LevelUpTutorialDone,
     &UserDataItem::CompletedLevelUpTutorial},
    {TutorialType::Energy, TutorialType::Energy, &UserDataItem::EnergyTutorialDone, nullptr},
    {TutorialType::Cooker1, TutorialType::Cooker9, &UserDataItem::CookerTutorialDone,
     &UserDataItem::CompletedCookerTutorial},
    {TutorialType::Bubble1, TutorialType::Bubble2, &UserDataItem::BubbleTutorialDone,
     &UserDataItem::CompletedBubbleTutorial},
    {TutorialType::Shop, TutorialType::Shop, &UserDataItem::ShopTutorialDone, nullptr},
    {TutorialType::Inventory1, TutorialType::Inventory4, &UserDataItem::InventoryTutorialDone,
     &UserDataItem::CompletedInventoryTutorial},
    {TutorialType::Sell1, TutorialType::Sell3, &UserDataItem::SellTutorialDone, &UserDataItem::CompletedSellTutorial},
    {TutorialType::Chest1, TutorialType::Chest3, &UserDataItem::ChestTutorialDone,
     &UserDataItem::CompletedChestTutorial},
}};

void RecordTutorialStep(UserDataItem& record, TutorialType step) {
    // Finds the first group whose last step is not below this one, which works only while the
    // table stays sorted. Cooker1 passes the groups ending in QuestComplete11, LevelUp3 and Energy
    // and stops at the one ending in Cooker9. A step beyond the final group is not recorded.
    const auto group = std::ranges::lower_bound(kTutorialGroups, step, {}, &TutorialGroup::last);
    if (group == kTutorialGroups.end()) return;
    if (group->steps) (record.*group->steps).push_back(static_cast<int>(step));
    // The last step alone completes a group, whether or not the earlier ones were recorded.
    if (!group->steps || step == group->last) record.*group->isDone = true;
}

void PayCollectionReward(UserData& user, RewardType type, int amount) {
    switch (type) {
        case RewardType::Jewel: user.AddJewel(amount); break;
        case RewardType::Gold: user.AddGold(amount); break;
        case RewardType::Energy: user.AddEnergy(amount); break;
        // Returns past the sound below, so a cook boost is paid without it.
        case RewardType::Time_Skip_Cooking: return user.AddCookBoost(amount, "COLLECTION");
        default: return;
    }
    PlayRewardSound(type);
}

}  // namespace

bool UserData::IsTutorialDone(TutorialType tutorialType) const {
    const UserDataItem& record = *userDataItem;
    return std::ranges::any_of(kTutorialGroups, [&](const TutorialGroup& group) {
        // A group with a list is judged by the list and not by its flag, so a single step can be
        // asked for while the group is still open.
        if (group.steps) return ListContains(record.*group.steps, static_cast<int>(tutorialType));
        return tutorialType == group.last && record.*group.isDone;
    });
}

bool UserData::IsTutorialDue(TutorialType previous, TutorialType step) const {
    return IsTutorialDone(previous) && !IsTutorialDone(step);
}

void UserData::CompleteTutorial(TutorialType tutorialType) {
    RecordTutorialStep(*userDataItem, tutorialType);
    Player().SaveAllData(true);
}

int UserData::GetLastCompletedIngameTutorial() const {
    const auto& steps = userDataItem->CompletedIngameTutorial;
    // The list is in order of completion, so the highest step need not be at its end.
    return steps.empty() ? 0 : std::ranges::max(steps);
}

void UserData::SetTutorialAllDone() {
    for (const TutorialGroup& group : kTutorialGroups) {
        // Steps finished earlier would otherwise be listed twice, since the loop below records the
        // whole range again. It ends on the group's last step, which also sets the flag.
        if (group.steps) (*userDataItem.*group.steps).clear();
        for (int step = static_cast<int>(group.first); step <= static_cast<int>(group.last); ++step) {
            RecordTutorialStep(*userDataItem, static_cast<TutorialType>(step));
        }
    }
    SaveData();
}

bool UserData::IsGainedItem(int nItemIndex) const {
    return userDataItem->GainedItemCollections.Contains(nItemIndex);
}

void UserData::AddGainedItem(int nItemIndex) {
    const auto item = Metadata::IngameItem.GetInfo(nItemIndex);
    if (!item || IsGainedItem(nItemIndex)) return;
    // False means that the collection reward is still to be claimed.
    userDataItem->GainedItemCollections.Add(nItemIndex, false);
    SaveData();
    if (item->is_create() || item->is_self_create() || item->cooker_idx != -1)
        Hud().OnCreateIngameItemLevelUpPopup(nItemIndex);
    Hud().SetCollectionBookRedDot(true);
}

bool UserData::IsItemCollectionRewarded(int nItemIndex) const {
    return ValueOr(userDataItem->GainedItemCollections, nItemIndex, false);
}

void UserData::GetItemCollectionReward(int nItemIndex) {
    if (IsGainedItem(nItemIndex) && !IsItemCollectionRewarded(nItemIndex)) {
        // Marked as claimed before anything is paid, because a payment can save the record on its
        // way, as AddEnergy does. A save taken between two payments then cannot offer the reward
        // again.
        userDataItem->GainedItemCollections.Set(nItemIndex, true);
        const auto item = Metadata::IngameItem.GetInfo(nItemIndex);
        if (!item) return;
        for (size_t i = 0; i < item->collection_reward_type.size(); ++i) {
            PayCollectionReward(*this, item->collection_reward_type[i], item->collection_reward_amount.at(i));
        }
        EventDelegateManager::Instance()->RefreshCurrency();
        SaveData();
    }
    Hud().SetCollectionBookRedDot(IsCollectionRedDotTrue());
}

bool UserData::IsCollectionRedDotTrue() const {
    for (const auto& [itemIndex, isClaimed] : userDataItem->GainedItemCollections) {
        if (isClaimed) continue;
        const auto item = Metadata::IngameItem.GetInfo(itemIndex);
        // An item whose category is not in the collection table does not light the dot, even
        // though its entry stays unclaimed.
        if (item && Metadata::IngameItemCollection.IsCategoryExist(item->category)) return true;
    }
    return false;
}

int UserData::GetHighestCategoryItem(const std::string& strCategory) const {
    int highest = -1;
    for (const auto& item : Metadata::IngameItem.GetCategoryItems(strCategory)) {
        if (IsGainedItem(item->key)) highest = std::max(highest, item->key);
    }
    return highest;
}

bool UserData::IsExistLevel4Over(const std::string& strCategory) const {
    return std::ranges::any_of(Metadata::IngameItem.GetCategoryItems(strCategory), [this](const auto& item) {
        return item->key >= 0 && item->level >= IngameItemInfo::kFirstWorkingLevel && IsGainedItem(item->key);
    });
}

void UserData::SetLastUserGetRewardLevel(int nLevel) {
    // Free rewards are kept as one number: this level and those below it count as claimed. Premium
    // rewards are a list of levels and may have gaps.
    userDataItem->LastClaimedFreeLevelReward = nLevel;
    SaveData();
}

void UserData::PurchaseLevelPassGroup(int groupId) {
    userDataItem->PurchasedLevelPassGroupID.push_back(groupId);
    SaveData();
}

bool UserData::IsUserBuyLevelPassGroup_byGroupID(int nGroupID) const {
    return ListContains(userDataItem->PurchasedLevelPassGroupID, nGroupID);
}

void UserData::SetUserGetLevelPassReward(int nLevel) {
    userDataItem->ClaimedLevelPassRewardByLevel.push_back(nLevel);
    SaveData();
}

// Groups are tried in the order of purchase, so the answer comes from the first one with something
// left. Zero from the search of one group means none and moves on to the next.
int UserData::GetMostLowSpecialGetRewardLevel() const {
    for (const int group : userDataItem->PurchasedLevelPassGroupID) {
        if (const int level = GetMostLowSpecialGetRewardLevel_byGroupID(group)) return level;
    }
    return std::numeric_limits<int>::max();
}

// The player's own level is not considered, so the result may be a level not yet reached.
int UserData::GetMostLowSpecialGetRewardLevel_byGroupID(int nGroupID) const {
    const auto group = Metadata::UserLevelPassGroup.GetInfos().Find(nGroupID);
    if (!group || !IsUserBuyLevelPassGroup_byGroupID(nGroupID)) return 0;
    for (int level = group->start_level; level <= group->end_level; ++level) {
        if (!ListContains(userDataItem->ClaimedLevelPassRewardByLevel, level)) return level;
    }
    return 0;
}

LevelRewardItemBoxType UserData::GetLevelRewardItemBoxType_byLevel(bool IsFree, int nLevel) const {
    using enum LevelRewardItemBoxType;
    // The lock is tested first and hides the other states. With player level 5 and free rewards
    // claimed up to 3, level 3 gives Free_AlreadyGet, 4 CurrentOrder, 5 Free_Unlock and 6
    // Free_Lock.
    if (GetLevel() < nLevel) return IsFree ? Free_Lock : Special_Lock;
    if (IsFree) {
        if (nLevel <= GetLastUserGetRewardLevel()) return Free_AlreadyGet;
        return nLevel - 1 == GetLastUserGetRewardLevel() ? CurrentOrder : Free_Unlock;
    }
    const int group = Metadata::UserLevelPassGroup.GetGroupID_byLevel(nLevel);
    if (!IsUserBuyLevelPassGroup_byGroupID(group)) return Special_Unlock_Button;
    // In a bought group of levels 1 to 5 with 1 and 3 claimed, a player of level 5 sees 2 as
    // CurrentOrder, 3 as Special_AlreadyGet and 4 as Special_Unlock.
    if (nLevel == GetMostLowSpecialGetRewardLevel_byGroupID(group)) return CurrentOrder;
    return ListContains(userDataItem->ClaimedLevelPassRewardByLevel, nLevel) ? Special_AlreadyGet : Special_Unlock;
}

}  // namespace game
