/*
 * Runs the orders wave by wave. FillWave splits a wave into shown orders (RemainQuest) and queued
 * ones (RemainQuest_Hide), and a claim takes the items, pays, and moves one queued order up. The
 * claim ends later, in FinishDelivery, reached through the last arriving flight or through Update
 * when nothing flew. Once no order is left, SetNextQuestWave moves to the next wave. The need
 * tables derive from RemainQuest, so RebuildNeeds has to follow a change to that list.
 */
#include "game/player/parts/UserData_Quest.h"

#include <algorithm>
#include <limits>
#include <utility>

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

constexpr int kHousingOpensAtWave = 3;
constexpr int kCollectionBookOpensAtWave = 22;

/// Keeps each order that the table knows, once: any other could never be filled and would end the game's progress.
void DropUnknownOrders(QuestDataItem& record) {
    // Shared by both passes, so an order that is shown and also queued stays only in the shown
    // list: shown 5, 5, 9 and queued 9, 7 become shown 5, 9 and queued 7.
    std::vector<int> seen;
    const auto isUnusable = [&seen](int questIndex) {
        if (!Metadata::IngameQuest.infos.Contains(questIndex) || ListContains(seen, questIndex)) return true;
        seen.push_back(questIndex);
        return false;
    };
    std::erase_if(record.RemainQuest, isUnusable);
    std::erase_if(record.RemainQuest_Hide, isUnusable);
    // An empty shown list is read elsewhere as a finished wave, so the first queued order moves up
    // when the shown ones are all gone.
    if (!record.RemainQuest.empty() || record.RemainQuest_Hide.empty()) return;
    record.RemainQuest.push_back(record.RemainQuest_Hide.front());
    record.RemainQuest_Hide.erase(record.RemainQuest_Hide.begin());
}

/// A wave before the table's first begins again at the first. Any wave after its last is the end of the orders.
StoredPart::Mends MendWave(QuestDataItem& record) {
    StoredPart::Mends mends;
    const std::vector<int> waves = Metadata::IngameQuestWave.infos.Keys();
    // Without rows there is no first wave to compare with, and taking the minimum of an empty list
    // is undefined.
    if (waves.empty()) return mends;
    const int wave = record.CurrentQuestWave;
    MendInto(mends, "CurrentQuestWave", record.CurrentQuestWave, std::ranges::min(waves),
             std::numeric_limits<int>::max());
    if (record.CurrentQuestWave == wave) return mends;
    // The listed orders belonged to the old wave number. The last complete wave is set one lower,
    // so that the new wave does not count as finished: wave -4 with a table starting at 1 becomes
    // wave 1, last complete 0.
    record.LastCompleteQuestWave = record.CurrentQuestWave - 1;
    record.RemainQuest.clear();
    record.RemainQuest_Hide.clear();
    return mends;
}

// A wave that has no row counts as one without a reward.
bool HasWaveReward(int wave) {
    const auto row = Metadata::IngameQuestWave.infos.Find(wave);
    return row && !row->reward_items.empty();
}

}  // namespace

UserData_Quest::UserData_Quest(InfoManager& player)
    : StoredPart(player, PlayerPrefsKey::UserData_Quest, Flush::Later, player.ServerSaveTypeAllList),
      questDataItem(MakeShared<QuestDataItem>()) {}

std::string UserData_Quest::GetDataString() const {
    return RecordToJson(*questDataItem);
}

void UserData_Quest::CreateData() {
    ApplyData(MakeShared<QuestDataItem>());
}

StoredPart::Installer UserData_Quest::ParseData(const std::string& data) {
    const auto record = MakeShared<QuestDataItem>(RecordFromJson<QuestDataItem>(data));
    // The wave is mended first, because that may empty the lists that DropUnknownOrders then
    // checks.
    Mends mends = MendWave(*record);
    DropUnknownOrders(*record);
    return Mended(
        [this, record, isWaveMended = !mends.empty()] {
            questDataItem = record;
            if (isWaveMended) FillWave();
            RebuildNeeds();
        },
        data, std::move(mends));
}

void UserData_Quest::ApplyData(Shared<QuestDataItem> data) {
    questDataItem = data;
    // Zero is taken as not set and derived from the current wave: wave 5 gives 4, so wave 5 counts
    // as still open.
    if (data->LastCompleteQuestWave == 0) data->LastCompleteQuestWave = data->CurrentQuestWave - 1;
    RebuildNeeds();
}

void UserData_Quest::Init() {
    CreateData();
    FillWave();
    // Needed although CreateData has already rebuilt the tables, because FillWave changes the
    // lists without touching them.
    RebuildNeeds();
}

// Returns false and leaves both lists as they are when the wave has no orders or no row, as after
// the last wave.
bool UserData_Quest::FillWave() {
    const auto orders = Metadata::IngameQuest.GetQuestIndexList_byWaveID(GetCurrentQuestWaveIndex());
    if (!orders) return false;
    const auto wave = Metadata::IngameQuestWave.GetInfo(GetCurrentQuestWaveIndex());
    if (!wave) return false;
    // The clamp keeps the split inside the list. Of 5 orders, a maximum of 3 shows three and
    // queues two; a maximum of 8 shows all five.
    const auto firstQueued =
        orders->begin() + std::clamp<std::ptrdiff_t>(wave->max_quest_count, 0, std::ssize(*orders));
    questDataItem->RemainQuest.assign(orders->begin(), firstQueued);
    questDataItem->RemainQuest_Hide.assign(firstQueued, orders->end());
    return true;
}

bool UserData_Quest::CompleteQuest(int questIndex, Ref<Node> firstQuestItem, Ref<Node> secondQuestItem) {
    // Both refusals come before the first change, so a false result leaves the record, the board
    // and the inventory alone.
    if (!IsQuestShowing(questIndex)) return false;
    const IngameQuestInfo::Info& quest = *Metadata::IngameQuest.GetInfo(questIndex);
    if (!IsSupplied(quest)) return false;

    BoardView().SetActiveBoardBlock(true);
    _questItemMoveCount = _compareQuestItemMoveCount = 0;
    // The first need flies to the first image, if there is one; the other needs, or a first need
    // without its image, go to the second target.
    for (size_t i = 0; i < quest.need_item.size(); ++i) {
        HandOverItems(questIndex, quest.need_item[i], quest.need_count.at(i),
                      i == 0 && firstQuestItem ? firstQuestItem : secondQuestItem);
    }
    // Without a flight no arrival would ever end the claim, so the order is left for Update to
    // finish.
    if (_questItemMoveCount == 0) m_questWithoutFlights = questIndex;
    Online().LogEvent("INGAME_QUEST_CLEARED", {{"QUEST_IDX", std::to_string(questIndex)}});
    Online().LogAttributionEvent("aj_ingamequest_complete_" + std::to_string(questIndex));

    PayGoldAndExp(quest);
    if (!quest.reward_item_id.empty()) Player().RewardList->AddRewardItems(quest.reward_item_id);
    CloseOrder(questIndex);

    // Runs after CloseOrder, so the tables count the order that has just moved up and no longer
    // the claimed one.
    RebuildNeeds();
    SaveData();
    Player().Board->SaveData(true);
    Player().Inventory->SaveData();
    EventDelegateManager::Instance()->QuestDone();
    return true;
}

void UserData_Quest::HandOverItems(int questIndex, int itemIndex, int count, Ref<Node> target) {
    // The board gives its items first; the inventory covers only what is still missing.
    const std::vector<int> slots = Player().Board->GetExistQuestItemSlotIndexList(itemIndex, count);
    for (const int slotIndex : slots) {
        Player().Board->DeleteSlotData_byKey(slotIndex);
        // Only flights that really started are counted. Counting a failed one would keep the
        // arrivals from ever matching, and the card would stay.
        if (BoardView().FlyItemToOrder(slotIndex, questIndex, target)) ++_questItemMoveCount;
    }
    if (ListContains(slots, Panels().CurrentSelectedSlot())) Panels().SetNone();

    // The stored items leave one by one but share a single flight. For a need of 3 with 1 on the
    // board, two stored items are deleted, and at most two flights are counted.
    const int shortfall = count - static_cast<int>(slots.size());
    if (shortfall <= 0) return;
    for (int i = 0; i < shortfall; ++i) Player().Inventory->DeleteInventoryData_byItemIndex(itemIndex);
    if (BoardView().CreateItemFromInventoryToQuest(questIndex, itemIndex, target)) ++_questItemMoveCount;
}

void UserData_Quest::PayGoldAndExp(const IngameQuestInfo::Info& quest) {
    // In both fields -1 means that the order pays none of that kind.
    if (quest.reward_gold != -1) {
        Player().UserData->AddGold(quest.reward_gold);
        PlayRewardSound(RewardType::Gold);
    }
    if (quest.reward_exp != -1) Player().UserData->AddExp(quest.reward_exp);
}

void UserData_Quest::CloseOrder(int questIndex) {
    QuestDataItem& record = *questDataItem;
    std::erase(record.RemainQuest, questIndex);
    Panels().DeleteQuestManageList_byIndex(questIndex);
    // The oldest queued order takes the free place at the end: shown 11, 12 with 13, 14 queued
    // becomes shown 12, 13 with 14 queued once 11 is closed.
    if (!record.RemainQuest_Hide.empty()) {
        record.RemainQuest.push_back(record.RemainQuest_Hide.front());
        record.RemainQuest_Hide.erase(record.RemainQuest_Hide.begin());
        Online().LogEvent("INGAME_QUEST_STARTED", {{"QUEST_IDX", std::to_string(record.RemainQuest.back())}});
    }
    AddSaturating(record.CurrentQuestCompleteCount, 1);
    // The queue has already had its chance to refill the list, so an empty list means that the
    // whole wave is done. The wave number itself changes only in SetNextQuestWave.
    if (record.RemainQuest.empty()) record.LastCompleteQuestWave = record.CurrentQuestWave;
}

void UserData_Quest::CheckQuestItemMoveDone(int questIndex) {
    // With three flights the first two calls only count, and the third finishes the delivery.
    if (++_compareQuestItemMoveCount == _questItemMoveCount) FinishDelivery(questIndex);
}

void UserData_Quest::Update() {
    // The field is reset before the delivery is finished, so a claim ends once and not again on
    // the next frame.
    if (m_questWithoutFlights != -1) FinishDelivery(std::exchange(m_questWithoutFlights, -1));
}

void UserData_Quest::FinishDelivery(int questIndex) {
    _questItemMoveCount = _compareQuestItemMoveCount = 0;
    EventDelegateManager::Instance()->OnQuest_DestroyQuestLarge(questIndex);
    BoardView().RefreshIngameHint();
}

void UserData_Quest::SetNextQuestWave() {
    if (questDataItem->RemainQuest.empty()) {
        // Taken before the wave number rises, because both events name the wave being left.
        const std::string finishedWave = std::to_string(GetCurrentQuestWaveIndex());
        Online().LogEvent("INGAME_QUEST_WAVE_CLEARED", {{"WAVE_IDX", finishedWave}});
        Online().LogAttributionEvent("aj_ingamequestwave_complete_" + finishedWave);
        AddSaturating(questDataItem->CurrentQuestWave, 1);
        // After the last wave this is false and the lists stay empty; the display is still
        // refreshed, but no start of new orders is reported.
        const bool hasOrders = FillWave();
        ShowNewWave();
        if (hasOrders) Panels().SendQuestFirebaseEvent();
    } else {
        RebuildNeeds();
    }
    SaveData();
    EventDelegateManager::Instance()->QuestDone();
    OpenWaveFeatures();
}

void UserData_Quest::CheckNewQuestData() {
    if (!questDataItem->RemainQuest.empty()) return;
    const int wave = GetCurrentQuestWaveIndex();
    // With empty lists, the last complete wave tells two cases apart. Wave 7 with 7 complete is
    // finished and waits to be left; wave 8 with 7 complete has no orders yet, and is filled as
    // soon as the table has some for it.
    if (GetQuestWaveCompleteIndex() >= wave) {
        // The game was closed before the last card had left. A wave with a reward is left through its popup.
        if (!HasWaveReward(wave)) SetNextQuestWave();
    } else if (FillWave()) {
        ShowNewWave();
        SaveData();
    }
}

void UserData_Quest::ShowNewWave() {
    // Comes first, so that the refreshes below find tables that already describe the new orders.
    RebuildNeeds();
    Panels().SetQuestList();
    Player().Inventory->SortInventorySlotData();
    Panels().UpdateInventory();
}

void UserData_Quest::OpenWaveFeatures() {
    const int wave = GetCurrentQuestWaveIndex();
    // Equality limits these steps to their own wave, while the inventory check below runs again at
    // later waves too.
    if (wave == kHousingOpensAtWave) Hud().RefreshHousingQuestButton();
    if (wave == kHousingOpensAtWave || wave == kCollectionBookOpensAtWave ||
        wave == GameDefine::open_questwave_collection)
        Hud().CheckUIActive();
    if (wave >= GameDefine::open_questwave_inventory) Panels().CheckInventoryButtonActive();
    if (wave == GameDefine::open_questwave_shop) {
        Player().ShopDataInit();
        Hud().ActiveShop(true);
    }
}

void UserData_Quest::QuestClear_Cheat() {
    if (questDataItem->RemainQuest.empty()) return;
    std::vector<int> items;
    for (const auto& quest : GetShowingQuestInfos()) {
        for (size_t i = 0; i < quest->reward_item_id.size(); ++i) {
            // An item is repeated as often as its count says: item 101 with count 3 is added three
            // times. A negative count adds nothing.
            items.insert(items.end(), std::max(0, quest->reward_item_count.at(i)), quest->reward_item_id[i]);
        }
    }
    for (const int questIndex : GetAllRemainQuestIndex()) {
        if (const auto quest = Metadata::IngameQuest.GetInfo(questIndex)) PayGoldAndExp(*quest);
        Panels().DeleteQuestManageList_byIndex(questIndex);
        AddSaturating(questDataItem->CurrentQuestCompleteCount, 1);
    }
    Player().RewardList->AddRewardItems(items);
    questDataItem->RemainQuest.clear();
    questDataItem->RemainQuest_Hide.clear();
    // Marks the wave as finished before it is left, so CheckNewQuestData still recognizes it if
    // the game closes while the reward popup is open.
    questDataItem->LastCompleteQuestWave = GetCurrentQuestWaveIndex();
    BoardView().RefreshIngameHint();
    // A wave with a reward is left through its popup; advancing here as well would skip that step.
    if (HasWaveReward(GetCurrentQuestWaveIndex())) {
        Hud().OpenQuestWavePopup();
    } else {
        SetNextQuestWave();
    }
    SaveData();
    Hud().RefreshHousingQuestButton();
}

}  // namespace game
