#pragma once

#include "engine/ui/Ui.h"
#include "game/data/Metadata.h"
#include "game/orders/Quest_QuestLargeManage.h"
#include "game/orders/Quest_QuestManage.h"
#include "game/player/InfoManager.h"
#include "game/ui/DataStack_InGame.h"
#include "tests/play/BoardPlayTest.h"

namespace game {

/// A player who has finished the tutorial, in the board view of a chosen wave.
class OrdersFixture : public BoardPlayTest {
protected:
    /// Long enough for the items to fly in and the pay to fly out.
    static constexpr double kClaimSeconds = 1.3;

    static DataStack_InGame& Scene() { return *DataStack_InGame::Current(); }
    static Quest_QuestManage& Strip() { return *Scene().QuestManage; }
    static int Wave() { return Player().Quest->GetCurrentQuestWaveIndex(); }
    static std::vector<int> Shown() { return Player().Quest->GetOnlyShowingQuestIndex(); }
    static const IngameQuestInfo::Info& Order(int questIndex) { return *Metadata::IngameQuest.GetInfo(questIndex); }

    /// The board and the reward stack are empty, unless `prepare` fills them.
    void StartAtWave(int wave, const Action& prepare = {}) {
        StartWith({}, [&] {
            SetOrders(wave, {});
            Player().Quest->CheckNewQuestData();
            if (prepare) prepare();
        });
        Settle();
    }

    // These write records only, so they belong in `prepare`.
    static void Put(int itemIndex, int count = 1) {
        for (int i = 0; i < count; ++i) {
            const int slot = Player().Board->FindEmptySlotIndex();
            Player().Board->ChangeSlotData_bySlotData(slot, Player().Board->ItemInfoToSlotDic(slot, itemIndex));
        }
    }
    static void Supply(int questIndex) {
        for (const auto& [itemIndex, count] : Order(questIndex).need_items_info) Put(itemIndex, count);
    }
    static void SupplyWave() { std::ranges::for_each(Player().Quest->GetAllRemainQuestIndex(), Supply); }

    void TapServe(int questIndex) { Play().Tap(Strip().FindCard(questIndex)->_claimButton->GetNode()); }
    void ServeLeftmost() {
        Play().Tap(Strip().FindClaimableCard()->_claimButton->GetNode());
        Play().Wait(kClaimSeconds + 0.6);
    }
};

}  // namespace game
