/*
 * Sets up a complete player for a test: real tables, a virtual clock, a temporary save folder and
 * fake listeners in place of board, HUD and online services. A test changes state through the
 * player's parts, moves time with Sleep, Frame or PlayFor, and reads what the fakes recorded. A
 * restart replaces the run but keeps the clock, the folder and the fakes, so saved data and
 * recordings carry over. Play needs a sync and then SetDataStack, which Restart does and
 * RestartToTitle leaves out.
 */
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <set>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/data/Metadata.h"
#include "platform/storage/DeviceStore.h"
#include "tests/support/PlayerRun.h"
#include "tests/support/RealTables.h"
#include "tests/support/TempFolder.h"

namespace game {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

inline constexpr int kBlueberry = 101001;
inline constexpr int kStrawberry = 101002;
inline constexpr int kStartingBasket = 100004;
inline constexpr int kHamper = 100005;
inline constexpr int kBeehive = 140004;
inline constexpr int kBlender = 10004;
inline constexpr int kStrawberryJuice = 20001;
inline constexpr int kChest = 1001;
inline constexpr int kUnknownItem = 987654;

// Stands in for the online side. An upload raises the versions of the uploaded parts before it is
// recorded, so tests see both the new versions and the list of uploads.
struct FakeOnline : OnlineListener {
    void UpdateSaveData(const std::vector<ServerSaveType>& parts) override {
        InfoManager::Instance()->DataVersion->UpdateDataVersion(parts);
        uploads.push_back(parts);
    }
    bool ShouldUseDailyAdsReset() override { return resetsAdsDaily; }
    bool IsAdPlaying() override { return isAdPlaying; }
    void OnSendNotification(eNotificationType type, int seconds) override { reminders[type] = seconds; }

    std::vector<std::vector<ServerSaveType>> uploads;
    std::map<eNotificationType, int> reminders;
    bool resetsAdsDaily = false;
    bool isAdPlaying = false;
};

// Stands in for the board scene. Slots have views unless a test lists them in slotsWithoutView,
// and flights from the inventory are accepted at once; their arrival has to be reported by the
// test.
struct FakeBoard : BoardListener {
    bool IsBoardReady() override { return isReady; }
    bool HasItemView(int slot) override { return !slotsWithoutView.contains(slot); }
    // The neighbourhood is ignored: whichever slot the board data finds empty will do.
    int FindEmptyItemSlot_Neighbor(int) override { return InfoManager::Instance()->Board->FindEmptySlotIndex(); }
    void OnCreateItem_FromSelfRecharge(Shared<SlotDataItem>, int, int freeSlot) override {
        InfoManager::Instance()->Board->CreateSlotData_byCreateItem(freeSlot, kBlueberry);
    }
    void ShowBubbleRemains(int, int item) override { bubbleRemains.push_back(item); }
    // A slot without a view cannot start a flight, and the false result tells the caller so.
    bool FlyItemToOrder(int slot, int, Ref<Node>) override { return HasItemView(slot); }
    bool CreateItemFromInventoryToQuest(int, int, Ref<Node>) override { return true; }
    void SetActiveBoardBlock(bool block) override { isBlocked = block; }

    bool isReady = true;
    bool isBlocked = false;
    std::set<int> slotsWithoutView;
    std::vector<int> bubbleRemains;
};

struct FakeHud : HudListener {
    void OnCreateToastMessage(const std::string& key) override { toasts.push_back(key); }
    void OnCreateIngameItemLevelUpPopup(int item) override { presentedItems.push_back(item); }
    void OnCheckTutorialUserAction(TutorialType step) override { reportedSteps.push_back(step); }

    std::vector<std::string> toasts;
    std::vector<int> presentedItems;
    std::vector<TutorialType> reportedSteps;
};

/// A new player on the game's real tables, signed in and in the game, at 10:00 on Monday 4 January 2027.
/// The test fails on any logged error that it did not take.
class PlayerFixture : public testing::Test {
protected:
    PlayerFixture() {
        // Drops errors left in the log by earlier tests, so that the destructor judges this test
        // alone.
        Log::TakeErrors();
        // A fixed seed makes random results repeat from run to run.
        Random::Seed(1);
        LoadRealTables();
        Restart();
    }
    ~PlayerFixture() override { EXPECT_THAT(Log::TakeErrors(), IsEmpty()); }

    static InfoManager& Player() { return *InfoManager::Instance(); }
    static UserData& User() { return *Player().UserData; }
    static UserData_Board& Board() { return *Player().Board; }
    static platform::DeviceStore& Store() { return platform::DeviceStore::Current(); }
    static SlotDataItem& Slot(int index) { return *Board().GetSlotData_byKey(index); }

    /// Kills the game and starts it again later, as far as the title screen.
    void RestartToTitle(double secondsClosed = 0) {
        // The old run must be gone before time moves on and a new one opens the same folder. The
        // fakes are shared with the new run and keep what they recorded.
        run_.reset();
        Sleep(secondsClosed);
        run_.emplace(folder_.Path(), PlayerListeners{.Board = board_, .Hud = hud_, .Online = online_});
    }
    void Restart(double secondsClosed = 0) {
        RestartToTitle(secondsClosed);
        // An empty answer means that the backend has nothing newer; the sync still has to succeed
        // before the data is set up for play.
        EXPECT_TRUE(Player().ServerDataManager->Server_SyncSaveData({}));
        Player().SetDataStack();
    }

    /// Time passes without frames.
    void Sleep(double seconds) { clock_.Advance(TimeSpan::FromSeconds(seconds)); }
    // The clock moves before the frame runs, so the frame already sees the new time.
    void Frame(double seconds = 0.01) {
        Sleep(seconds);
        run_->RunFrame(seconds);
    }
    // Runs one frame per second of play, so PlayFor(179) makes 179 frames.
    void PlayFor(int seconds) {
        for (int i = 0; i < seconds; ++i) Frame(1);
    }

    static void ClearBoard() {
        for (int index = 0; index < BoardDataItem::kSlotCount; ++index) Board().DeleteSlotData_byKey(index);
    }
    static SlotDataItem& Place(int index, int item) {
        Board().CreateSlotData_byCreateItem(index, item);
        return Slot(index);
    }
    // Replaces the whole order state at once, without playing the waves before it; queued orders
    // are known but not yet shown.
    static void ShowOrders(int wave, std::vector<int> shown, std::vector<int> queued = {}) {
        Player().Quest->ApplyData(MakeShared<QuestDataItem>(QuestDataItem{wave, std::move(shown), std::move(queued)}));
    }

    VirtualClock clock_{DateTime(2027, 1, 4, 10)};
    std::shared_ptr<FakeBoard> board_ = std::make_shared<FakeBoard>();
    std::shared_ptr<FakeHud> hud_ = std::make_shared<FakeHud>();
    std::shared_ptr<FakeOnline> online_ = std::make_shared<FakeOnline>();

private:
    TempFolder folder_;
    // Declared last and therefore destroyed first, while the folder, the fakes and the clock still
    // exist.
    std::optional<PlayerRun> run_;
};

}  // namespace game
