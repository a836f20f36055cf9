#pragma once

#include <string>

#include "engine/base/Ptr.h"
#include "game/core/Prelude.h"
#include "game/data/progress/OutGameQuestInfo.h"
#include "game/player/parts/StoredPart.h"
#include "game/player/records/OutGameQuestDataItem.h"

namespace game {

/// The housing quests, which restore the world one after another, and the star waves that they fill.
class UserData_OutGameQuest : public StoredPart {
public:
    explicit UserData_OutGameQuest(InfoManager& player);

    void CreateData() override;
    std::string GetDataString() const override;
    Installer ParseData(const std::string& data) override;
    using StoredPart::ApplyData;
    void ApplyData(Shared<OutGameQuestDataItem> data);

    /// Empty after the last quest.
    Ptr<const OutGameQuestInfo::Info> GetCurrentQuest() const { return _currentOutGameQuestInfo; }
    int GetCurrentQuestIndex() const { return dataItem->CurrentQuestIndex; }
    int GetLastCompleteHousingQuestIndex() const { return dataItem->LastCompleteQuestIndex; }
    /// The area of the current quest; empty after the last quest.
    std::string GetCurrentCategory() const;
    bool IsQuestDone(const std::string& category, int order) const;
    bool IsQuestDone(int idx) const;
    /// Advances to the next quest. The caller takes the gold and pays the rewards.
    void CompleteOutGameQuest();

    int StarRewardCount() const { return dataItem->StarRewardCount; }
    int CurrentWaveIndex() const { return dataItem->CurrentWaveIndex; }
    /// Travels with the next save.
    void AddStarReward(int amount);
    bool CanWaveBeClear() const;
    /// Pays a full star wave and starts the next one; surplus stars are lost. False when the wave is not full.
    bool CompleteWave();

    Shared<OutGameQuestDataItem> dataItem;

private:
    void FindCurrentQuest();

    Ptr<const OutGameQuestInfo::Info> _currentOutGameQuestInfo;
};

}  // namespace game
