#pragma once

#include <map>
#include <set>

#include "game/board/BoardManage.h"
#include "game/board/Item.h"
#include "game/board/Slot.h"
#include "game/board/TopLayerManage.h"
#include "game/data/Metadata.h"
#include "game/player/InfoManager.h"
#include "game/shop/daily_reward/DailyRewardPopup.h"
#include "game/ui/DataStack_InGame.h"
#include "tests/play/EnterGame.h"
#include "tests/play/PlayTest.h"

namespace game {

/// The whole game, open on a prepared board, for a player who has seen every tutorial and found every item. Cells go
/// by slot index: 7 to a row, from the upper left.
class BoardPlayTest : public PlayTest {
protected:
    /// Slot index to item index.
    using Layout = std::map<int, int>;

    /// Starts on an open board with just these items and an empty reward stack. `prepare` may go on to change the
    /// player's state before the scene loads.
    void StartWith(const Layout& items, const Action& prepare = {}) {
        EnterGameAsRegular(Play(), [&] {
            FindEveryItem();
            while (Player().RewardList->GetCurrentItemCount() > 0) Player().RewardList->RemoveRewardItem();
            for (int slot = 0; slot < BoardDataItem::kSlotCount; ++slot) Player().Board->DeleteSlotData_byKey(slot);
            for (const auto& [slot, item] : items) Player().Board->CreateSlotData_byCreateItem(slot, item);
            if (prepare) prepare();
        });
        ShowBoard();
    }

    /// For `prepare`: spares the player the popups that present new items.
    static void FindEveryItem() {
        for (const auto& [index, item] : Metadata::IngameItem.infos)
            Player().UserData->userDataItem->GainedItemCollections.Set(index, true);
    }

    /// For `prepare`: makes this the running wave, with just these orders.
    static void SetOrders(int wave, std::vector<int> orders) {
        const auto record = MakeShared<QuestDataItem>();
        record->CurrentQuestWave = wave;
        record->LastCompleteQuestWave = wave - 1;
        record->RemainQuest = std::move(orders);
        Player().Quest->ApplyData(record);
    }

    /// Kills the game and comes back to the board.
    void RestartOnBoard(TimeSpan closedFor = {}) {
        Play().KillAndRestart(closedFor);
        EnterGame(Play());
        ShowBoard();
    }

    // Each waits until what it set in motion has come to rest.
    void TapCell(int slot) {
        Play().Tap(Cell(slot).GetNode());
        Settle();
    }
    void DragItem(int from, int to) {
        Play().Drag(Cell(from).GetNode(), Cell(to).GetNode());
        Settle();
    }
    void Settle() { Play().Wait(0.4); }

    static InfoManager& Player() { return *InfoManager::Instance(); }
    static BoardManage& Board() { return *DataStack_InGame::Current()->BoardManage; }
    static Slot& Cell(int slot) { return *Board().GetSlotObject_bySlotIndex(slot); }
    static SlotDataItem& Record(int slot) { return *Player().Board->GetSlotData_byKey(slot); }

    /// What the saved board holds.
    static Layout Items() {
        Layout items;
        for (const auto& [slot, record] : Player().Board->GetBoardData()->SlotData) {
            if (!record->IsEmpty()) items[slot] = record->ItemIndex;
        }
        return items;
    }

    static bool IsBoardAtRest() {
        for (int slot = 0; slot < BoardDataItem::kSlotCount; ++slot) {
            if (Cell(slot).IsBusy()) return false;
        }
        return DataStack_InGame::Current()->TopLayerManage->GetNode().GetComponentsInChildren<Item>().empty();
    }

    /// Every open cell shows its record, at rest in its centre; no other view is left, and no UID is used twice.
    static void ExpectViewsMatchRecords() {
        std::set<std::string> uids;
        size_t expectedViews = 0;
        for (int slot = 0; slot < BoardDataItem::kSlotCount; ++slot) {
            SCOPED_TRACE("slot " + std::to_string(slot));
            Slot& cell = Cell(slot);
            const SlotDataItem& record = Record(slot);
            const Ref<Item> view = cell.FindChildItem();
            EXPECT_FALSE(cell.IsBusy());
            EXPECT_EQ(cell.IsSlotMovable(), !record.IsBox && !record.IsLock);
            EXPECT_TRUE(record.IsEmpty() || uids.insert(record.UID).second) << record.UID;
            ASSERT_EQ(static_cast<bool>(view), !record.IsEmpty() && cell.IsSlotMovable());
            if (!view) continue;
            ++expectedViews;
            EXPECT_EQ(view->SlotData().Get(), &record);
            EXPECT_EQ(record.SlotIndex, slot);
            EXPECT_EQ(view->GetNode().Parent().Get(), &cell.GetNode());
            EXPECT_LT(glm::distance(view->GetNode().Position(), cell.Position()), 0.01f);
            EXPECT_EQ(view->GetNode().LocalScale().x, 1);
            EXPECT_EQ(view->_dust->ActiveSelf(), record.IsDust);
        }
        EXPECT_EQ(DataStack_InGame::Current()->Canvas_Board->GetComponentsInChildren<Item>().size(), expectedViews);
    }

private:
    void ShowBoard() {
        // The day's offers may have opened over the world. The coupon would pay something before it let itself be
        // closed.
        if (const Ref<Node> coupon = Play().Find("Canvas_DailyReward")) {
            coupon->GetComponent<DailyRewardPopup>()->CloseRewardPopup();
            Settle();
        }
        for (int tries = 0; tries < 3 && Play().Find("CloseButton"); ++tries) {
            Play().Tap("CloseButton");
            Settle();
        }
        DataStack_InGame::Current()->ChangeGameView(true);
        Settle();
    }
};

}  // namespace game
