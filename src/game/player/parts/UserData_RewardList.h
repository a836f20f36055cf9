#pragma once

#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "game/core/Prelude.h"
#include "game/player/parts/StoredPart.h"
#include "game/player/records/RewardListDataItem.h"

namespace game {

/// The stack of items earned away from the board, which the player places one by one, newest first.
class UserData_RewardList : public StoredPart {
public:
    explicit UserData_RewardList(InfoManager& player);

    void CreateData() override;
    std::string GetDataString() const override;
    Installer ParseData(const std::string& data) override;
    using StoredPart::ApplyData;
    void ApplyData(Shared<RewardListDataItem> data);

    /// A full stack drops its oldest item. Returns false for an unknown item.
    bool AddRewardItem(int itemIndex);
    void AddRewardItems(const std::vector<int>& itemIndex);
    /// Takes the newest item off; -1 when there is none.
    int RemoveRewardItem();
    /// The item that RemoveRewardItem gives next; -1 when there is none.
    int GetFrontItemIndex() const;
    int GetCurrentItemCount() const;
    bool IsMaxStackCautionPopup() const;

    Shared<RewardListDataItem> rewardListDataItem;

private:
    void ReportToTutorial(int itemIndex);
};

}  // namespace game
