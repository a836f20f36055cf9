/*
 * Keeps the player's place in the chain of housing quests and in the star waves beside it. The
 * saved state is in dataItem; the current quest's row is only a lookup derived from it, so
 * FindCurrentQuest must run whenever the record is replaced or the chain advances. Quests and
 * waves move separately: CompleteOutGameQuest touches no stars, and CompleteWave spends the stars
 * that AddStarReward gathered.
 */
#include "game/player/parts/UserData_OutGameQuest.h"

#include "game/core/EventDelegateManager.h"
#include "game/core/Lookup.h"
#include "game/data/Metadata.h"
#include "game/player/Arithmetic.h"
#include "game/player/InfoManager.h"
#include "game/player/PlayerPrefsKey.h"
#include "game/player/RewardSound.h"
#include "game/player/save/RecordJson.h"

namespace game {

namespace {

// A reward field of zero or less pays nothing, so one row can pay several kinds or none.
// CompleteWave saves afterwards.
void PayWave(InfoManager& player, const OutGameQuestWaveInfo::Info& wave) {
    if (wave.reward_energy > 0) {
        player.UserData->AddEnergy(wave.reward_energy);
        PlayRewardSound(RewardType::Energy);
    }
    if (wave.reward_item > 0) {
        player.RewardList->AddRewardItem(wave.reward_item);
        PlayRewardSound(RewardType::Item);
    }
    if (wave.reward_jewel > 0) {
        player.UserData->AddJewel(wave.reward_jewel);
        PlayRewardSound(RewardType::Jewel);
    }
    if (wave.reward_skip > 0) player.UserData->AddCookBoost(wave.reward_skip, "OUTGAME_QUEST_WAVE");
}

}  // namespace

UserData_OutGameQuest::UserData_OutGameQuest(InfoManager& player)
    : StoredPart(player, PlayerPrefsKey::UserData_OutGameQuest, Flush::AtOnce, {ServerSaveType::OutGameQuest}),
      dataItem(MakeShared<OutGameQuestDataItem>()) {}

std::string UserData_OutGameQuest::GetDataString() const {
    return RecordToJson(*dataItem);
}

void UserData_OutGameQuest::CreateData() {
    ApplyData(MakeShared<OutGameQuestDataItem>());
}

// Decoding happens here, but the current record stays in place until the returned function runs.
// That function keeps a plain pointer to this part and must not outlive it.
StoredPart::Installer UserData_OutGameQuest::ParseData(const std::string& data) {
    const auto record = MakeShared<OutGameQuestDataItem>(RecordFromJson<OutGameQuestDataItem>(data));
    return [this, record] { ApplyData(record); };
}

void UserData_OutGameQuest::ApplyData(Shared<OutGameQuestDataItem> data) {
    dataItem = data;
    FindCurrentQuest();
}

void UserData_OutGameQuest::FindCurrentQuest() {
    // Completing the last quest leaves its index in LastCompleteQuestIndex, and that match ends
    // the chain; the stored CurrentQuestIndex is then not looked up.
    const bool isChainOver = dataItem->LastCompleteQuestIndex == Metadata::OutGameQuest.GetLastQuestIdx();
    _currentOutGameQuestInfo = isChainOver ? nullptr : Metadata::OutGameQuest.GetInfo(GetCurrentQuestIndex());
}

std::string UserData_OutGameQuest::GetCurrentCategory() const {
    return _currentOutGameQuestInfo ? _currentOutGameQuestInfo->category : std::string();
}

bool UserData_OutGameQuest::IsQuestDone(const std::string& category, int order) const {
    const auto quest = Metadata::OutGameQuest.GetInfo(category, order);
    return quest && IsQuestDone(quest->key);
}

// An index that the table does not know counts as not done, even if the record lists it.
bool UserData_OutGameQuest::IsQuestDone(int idx) const {
    return Metadata::OutGameQuest.GetInfo(idx) && ListContains(dataItem->CompletedIndex, idx);
}

void UserData_OutGameQuest::CompleteOutGameQuest() {
    if (!_currentOutGameQuestInfo) return;
    // Keeps an index from entering the list twice and from being logged twice; the chain advances
    // either way.
    if (!IsQuestDone(GetCurrentQuestIndex())) {
        dataItem->CompletedIndex.push_back(GetCurrentQuestIndex());
        Online().LogOutGameQuestClear();
    }
    // Must come before CurrentQuestIndex is overwritten. FindCurrentQuest follows both lines
    // because it reads both fields and replaces the row that next_quest_idx comes from.
    dataItem->LastCompleteQuestIndex = GetCurrentQuestIndex();
    dataItem->CurrentQuestIndex = _currentOutGameQuestInfo->next_quest_idx;
    FindCurrentQuest();
    SaveData();
    EventDelegateManager::Instance()->RefreshRedDot();
    Hud().RefreshHousingQuestButton();
}

void UserData_OutGameQuest::AddStarReward(int amount) {
    AddSaturating(dataItem->StarRewardCount, amount);
}

bool UserData_OutGameQuest::CanWaveBeClear() const {
    // After the last wave there is no row, so the answer is no however many stars are held.
    const auto wave = Metadata::OutGameQuestWave.GetInfo(CurrentWaveIndex());
    return wave && StarRewardCount() >= wave->need_count;
}

bool UserData_OutGameQuest::CompleteWave() {
    // This check also guarantees the row that the next line dereferences.
    if (!CanWaveBeClear()) return false;
    PayWave(Player(), *Metadata::OutGameQuestWave.GetInfo(CurrentWaveIndex()));
    Online().LogOutGameQuestWaveClear();
    // The count restarts instead of dropping by the need: with 34 stars for a need of 30, the next
    // wave begins at 0, not 4.
    dataItem->StarRewardCount = 0;
    ++dataItem->CurrentWaveIndex;
    SaveData();
    Player().UserData->SaveData();
    Player().RewardList->SaveData();
    return true;
}

}  // namespace game
