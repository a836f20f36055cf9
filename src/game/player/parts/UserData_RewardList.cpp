/*
 * Keeps the player's earned items as a stack whose back is the newest, held in rewardListDataItem
 * and stored as JSON. Items come in through AddRewardItems, which drops entries from the front of
 * a full stack, and leave from the back through RemoveRewardItem. Both change the list first, then
 * raise the refresh event and save. Removal also reports the item to the tutorial, which waits for
 * certain pieces.
 */
#include "game/player/parts/UserData_RewardList.h"

#include <algorithm>

#include "game/core/EventDelegateManager.h"
#include "game/data/GameDefine.h"
#include "game/data/Metadata.h"
#include "game/player/InfoManager.h"
#include "game/player/PlayerPrefsKey.h"
#include "game/player/save/RecordJson.h"

namespace game {

namespace {

/// Shown by the warning when an empty list is added.
constexpr int kStandInItem = 101001;
// The items whose placing the tutorial waits for.
constexpr int kFirstGeneratorPiece = 100001;
constexpr int kSecondGeneratorPiece = 110001;
constexpr int kCookerPiece = 10003;

bool IsUnknownItem(int itemIndex) {
    return itemIndex <= 0 || !Metadata::IngameItem.IsValidIndex(itemIndex);
}

}  // namespace

UserData_RewardList::UserData_RewardList(InfoManager& player)
    : StoredPart(player, PlayerPrefsKey::UserData_RewardList, Flush::Later, {ServerSaveType::RewardList}),
      rewardListDataItem(MakeShared<RewardListDataItem>()) {}

std::string UserData_RewardList::GetDataString() const {
    return RecordToJson(*rewardListDataItem);
}

void UserData_RewardList::CreateData() {
    rewardListDataItem = MakeShared<RewardListDataItem>();
}

// Only parses; the live list stays as it is until the returned installer runs ApplyData.
StoredPart::Installer UserData_RewardList::ParseData(const std::string& data) {
    const auto record = MakeShared<RewardListDataItem>(RecordFromJson<RewardListDataItem>(data));
    return [this, record] { ApplyData(record); };
}

// Filters the passed record itself before making it the live one, so data must not be null.
void UserData_RewardList::ApplyData(Shared<RewardListDataItem> data) {
    // An item that cannot be placed would block everything under it.
    std::erase_if(data->RewardItems, IsUnknownItem);
    rewardListDataItem = data;
}

bool UserData_RewardList::AddRewardItem(int itemIndex) {
    if (IsUnknownItem(itemIndex)) return false;
    AddRewardItems({itemIndex});
    return true;
}

void UserData_RewardList::AddRewardItems(const std::vector<int>& itemIndex) {
    if (IsMaxStackCautionPopup())
        Hud().OnCreateRewardListCautionPopup(itemIndex.empty() ? kStandInItem : itemIndex.front());
    auto& stack = rewardListDataItem->RewardItems;
    if (GetCurrentItemCount() >= GameDefine::item_board_reward_max_stack) {
        // Makes room for as many items as come in: with a full stack of 20 and 3 new items, the 3
        // oldest go and the count ends at 20 again. The minimum keeps the range inside the stack
        // when the new list is longer than it.
        stack.erase(stack.begin(), stack.begin() + std::min(std::ssize(itemIndex), std::ssize(stack)));
    }
    stack.insert(stack.end(), itemIndex.begin(), itemIndex.end());
    EventDelegateManager::Instance()->RefreshRewardList();
    SaveData();
}

int UserData_RewardList::RemoveRewardItem() {
    // Read before pop_back, after which the back is the next item. An empty stack gives -1, which
    // matches no tutorial piece.
    const int itemIndex = GetFrontItemIndex();
    if (auto& stack = rewardListDataItem->RewardItems; !stack.empty()) {
        stack.pop_back();
        if (stack.empty()) Panels().SetRewardButtonHint(false);
    }
    EventDelegateManager::Instance()->RefreshRewardList();
    SaveData();
    ReportToTutorial(itemIndex);
    return itemIndex;
}

int UserData_RewardList::GetFrontItemIndex() const {
    const auto& stack = rewardListDataItem->RewardItems;
    return stack.empty() ? -1 : stack.back();
}

int UserData_RewardList::GetCurrentItemCount() const {
    return static_cast<int>(rewardListDataItem->RewardItems.size());
}

bool UserData_RewardList::IsMaxStackCautionPopup() const {
    return GetCurrentItemCount() >= GameDefine::item_board_reward_stack_warning_count;
}

void UserData_RewardList::ReportToTutorial(int itemIndex) {
    using enum TutorialType;
    const UserData& user = *Player().UserData;
    // Stands before the return below, so the cooker step is still reported once the ingame
    // tutorials are all done.
    if (itemIndex == kCookerPiece && !user.IsCookerTutorialAllDone() && !user.IsTutorialDone(Cooker1))
        Hud().OnCheckTutorialUserAction(Cooker1);
    if (user.IsIngameTutorialAllDone()) return;
    if (itemIndex == kSecondGeneratorPiece && user.IsTutorialDue(OutMeta2_2, MergeGenerator2_1))
        Hud().OnCreateTutorialPopup(MergeGenerator2_1);
    if (itemIndex != kFirstGeneratorPiece) return;
    // One placement reports at most one of the two steps, even if reporting the first makes the
    // second due.
    if (user.IsTutorialDue(StartIngame, RewardList_1)) {
        Hud().OnCheckTutorialUserAction(RewardList_1);
    } else if (user.IsTutorialDue(RewardList_1, RewardList_2)) {
        Hud().OnCheckTutorialUserAction(RewardList_2);
    }
}

}  // namespace game
