#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/board_panels/BottomDescriptionManage.h"
#include "game/orders/tutorial/TutorialManage.h"
#include "game/ui/BackButtonManager.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/hud/UI_BottomManage.h"
#include "game/world/areas/AreaManager.h"
#include "tests/play/BoardPlayTest.h"
#include "tests/play/autoplay/Autoplayer.h"
#include "tests/play/stress/Auditor.h"
#include "tests/play/stress/ChildLife.h"
#include "tests/play/stress/Killer.h"
#include "tests/play/stress/Monkey.h"

namespace game {
namespace {

enum class Stage { Early, Middle, Late };

/// The frames that a life may still run once its kill is set, in case the moment never comes.
constexpr int kFramesAfterTheKillIsSet = 600;

/// The moments of a kill, as the report names them.
enum class Moment { BetweenCommits, AtWrite, InFrame, Late };
constexpr std::string_view kMomentNames[] = {"between commits", "at a write", "in a frame", "late"};

void Require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

/// A monkey and the autoplayer take turns at the game while an auditor watches every commit. The parameter is the seed,
/// which also picks the stage of the save.
class StressTest : public BoardPlayTest, public testing::WithParamInterface<int> {
protected:
    void RunMonkey(int actions) {
        constexpr int kActionsBetweenChecks = 50;
        Run([&] {
            while (actions_ < actions && !HasFailure()) {
                Act();
                if (actions_ % kActionsBetweenChecks == 0) CheckGameIsPlayable();
            }
        });
    }

    /// Each life is a child process that plays on the data folder until it is killed; the next one starts where it
    /// left off, and the test itself has the last word.
    void RunKills(int kills) {
        Run([&] {
            ChildLife life;
            life.WriteBooks(auditor_.Save());
            life.WriteCounts(
                {.actions = actions_, .frames = frames_, .checks = checks_, .now = DateTime::Now().Ticks()});
            Play().KillAndRestart({}, [&] {
                while (kills_ < kills && !HasFailure()) LiveOnce(life);
            });
            CheckGameIsPlayable();
        });
    }

private:
    void Run(const Action& body) {
        Log::SetPrintLevel(LogLevel::Error);
        try {
            Start(static_cast<Stage>(GetParam() % 3));
            body();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        Log::SetPrintLevel(LogLevel::Info);
        if (HasFailure() && monkey_)
            ADD_FAILURE() << "After:\n" << monkey_->Trail() << "On the screen:\n" << Play().DescribeUi();
        if (monkey_) Report();
    }

    void Report() const {
        fmt::print("seed {}: {} actions, {} frames, {} kills {}, {} checks, {} buttons, receipts {}\n", GetParam(),
                   actions_, frames_, kills_, killsAt_, checks_, monkey_->Presses().size(), auditor_.Tally());
        if (!std::getenv("STRESS_LIST_BUTTONS")) return;
        for (const auto& [path, count] : monkey_->Presses()) fmt::print("pressed {} {}\n", count, path);
    }

    // The saves.

    void Start(Stage stage) {
        options_.seed = GetParam();
        options_.aroundFrame = [this](const Action& frame) {
            const auto start = Killer::ThreadTime();
            frame();
            frameTime_ = Killer::ThreadTime() - start;
            if (isWatching_) AfterFrame();
        };
        monkey_.emplace(Play(), GetParam());
        if (stage == Stage::Early) {
            // Every other early run begins at the title of a new player.
            if (GetParam() % 2 == 0) NewAutoplayer().PlayToWave(random_.Range(2, 21));
        } else {
            // Items made in the very tick of the starting board could get the UID of one of its items.
            WaitForSave(Play());
            Play().RunFrames();
            EnterGameAsRegular(Play(), [&] { stage == Stage::Middle ? PrepareMiddle() : PrepareLate(); });
        }
        isWatching_ = true;
    }

    /// The shop, the missions and the later lessons are about to open.
    void PrepareMiddle() {
        Advance(random_.Range(21, 26), 6, random_.Range(5, 8));
        UserDataItem& user = *Player().UserData->userDataItem;
        user.EnergyTutorialDone = user.BubbleTutorialDone = user.ShopTutorialDone = user.InventoryTutorialDone =
            user.SellTutorialDone = user.ChestTutorialDone = false;
        for (auto* steps : {&user.CompletedBubbleTutorial, &user.CompletedInventoryTutorial,
                            &user.CompletedSellTutorial, &user.CompletedChestTutorial})
            steps->clear();
        user.Gold = 600;
        user.Energy = 15;
    }

    /// A rich player near the end of the orders and of the housing quests, with every cell open.
    void PrepareLate() {
        for (int slot = 0; slot < BoardDataItem::kSlotCount; ++slot) Player().Board->DeleteSlotData_byKey(slot);
        Advance(random_.Range(46, 51), 20, random_.Range(18, 23));
        UserDataItem& user = *Player().UserData->userDataItem;
        user.Gold = 5000;
        user.Jewel = 3000;
        user.CookBoost = 50;
        for (const auto& [group, row] : Metadata::UserLevelPassGroup.infos) {
            if (random_.Range(0, 4) > 0) Player().UserData->PurchaseLevelPassGroup(group);
        }
        std::vector<int> items;
        for (const auto& [index, item] : Metadata::IngameItem.infos) {
            items.push_back(index);
            if (random_.Range(0, 4) > 0) user.GainedItemCollections.Set(index, false);
        }
        for (int count = 0; count < 30; ++count) Give(items.at(random_.Range(0, static_cast<int>(items.size()))));
    }

    /// Supplies the wave's orders too, and the generators and tools.
    void Advance(int wave, int level, int housingQuests) {
        Player().UserData->userDataItem->Level = level;
        Player().UserData->userDataItem->LastClaimedFreeLevelReward = level - 2;
        Player().Inventory->CheckInventorySlot_byLevel();
        UserData_OutGameQuest& housing = *Player().OutGameQuest;
        for (; housingQuests > 0; --housingQuests) {
            housing.AddStarReward(housing.GetCurrentQuest()->reward_star);
            housing.CompleteOutGameQuest();
            housing.CompleteWave();
        }
        SetOrders(wave, {});
        Player().Quest->CheckNewQuestData();
        for (const int generatorOrTool : {100004, 110004, 120004, 10004}) Give(generatorOrTool);
        for (const int order : Player().Quest->GetAllRemainQuestIndex()) {
            for (const auto& [item, count] : Metadata::IngameQuest.GetInfo(order)->need_items_info) {
                for (int copy = 0; copy < count; ++copy) Give(item);
            }
        }
    }

    static void Give(int item) {
        Player().UserData->AddGainedItem(item);
        const int slot = Player().Board->FindEmptySlotIndex();
        if (slot == -1) return Player().RewardList->AddRewardItems({item});
        Player().Board->CreateSlotData_byCreateItem(slot, item);
    }

    // Playing.

    Autoplayer NewAutoplayer() {
        Autoplayer player(Play());
        player.skipsStory = true;
        return player;
    }

    void AfterFrame() {
        // The next life goes on from the books of the last frame that it finds on the disk.
        platform::Services::Current().WaitWhileBusy();
        ++frames_;
        std::vector<std::string> errors = Log::TakeErrors();
        // Declining an account sheet or a store sheet is logged, but is nobody's fault.
        std::erase_if(errors, [](const std::string& error) {
            return error.ends_with(" was canceled.") || error == "IAPManager: OnPurchaseFailed";
        });
        Require(errors.empty(), fmt::format("Logged: {}", fmt::join(errors, "\n")));
        auditor_.CheckCommit();
        auditor_.NotePayments();
        if (life_) Publish();
        if (framesToLive_ > 0) CountDownToKill();
    }

    /// The monkey alone would hardly ever fill an order.
    void Act() {
        if (random_.Range(0, 25) == 0 && IsInGame()) Autoplay(random_.Range(1, 15));
        if (random_.Range(0, 15) == 0 && IsInGame()) FinishAMission();
        ++actions_;
        monkey_->Act();
        auditor_.CheckAllIsSaved();
        if (Play().HasQuit()) Reopen();
    }

    /// Its days are too short for that as well.
    void FinishAMission() {
        const auto& missions = Player().DailyQuest->DailyQuestDataItem->dataList;
        Player().DailyQuest->AddMissoinCount(
            missions.at(random_.Range(0, static_cast<int>(missions.size())))->MissionType, 1000);
    }

    /// It gives up early where the monkey has left something that it does not understand.
    void Autoplay(int moves) {
        try {
            NewAutoplayer().PlayUntil([&] { return moves-- == 0 || Play().HasQuit(); });
        } catch (const Driver::Unreachable&) {
        }
    }

    /// The monkey has found a way to quit, which may have been the log-out.
    void Reopen() {
        if (platform::DeviceStore::Current().IsWiped()) {
            auditor_ = {};
            publishedRevision_ = -1;
        }
        Play().KillAndRestart(TimeSpan::FromSeconds(random_.Range(1, 7200)));
    }

    // Kills.

    void LiveOnce(ChildLife& life) {
        // Drawn here, so that every life goes its own way.
        const bool hitsRestart = kills_ > 0 && random_.Range(0, 8) == 0;
        const int frames = hitsRestart ? random_.Range(1, 300) : random_.Range(1, 2500);
        const TimeSpan closedFor = TimeSpan::FromSeconds(kills_ == 0                ? 0
                                                         : random_.Range(0, 3) == 0 ? random_.Range(0, 100'000)
                                                                                    : 5);
        const auto seed = static_cast<uint64_t>(random_.Range(0, 1 << 30));
        ChildLife::Counts counts = life.ReadCounts();
        counts.kill = -1;
        life.WriteCounts(counts);
        const std::optional<std::string> failure = life.Run([&] { Live(life, hitsRestart, frames, closedFor, seed); });
        ++kills_;
        // The books and the clock go on from the last frame that the child finished.
        auditor_ = Auditor::Load(life.Books());
        counts = life.ReadCounts();
        ++killsAt_[counts.kill >= 0 ? kMomentNames[counts.kill] : "unforeseen"];
        std::tie(actions_, frames_, checks_) = std::tuple(counts.actions, counts.frames, counts.checks);
        Play().Skip(DateTime(counts.now) - DateTime::Now());
        if (failure) throw std::runtime_error(fmt::format("Life {}: {}", kills_, *failure));
    }

    /// In the child: starts the game on the folder that the last life left, and plays until it is killed. Some kills
    /// hit the way into the game.
    void Live(ChildLife& life, bool hitsRestart, int frames, TimeSpan closedFor, uint64_t seed) {
        Killer::WatchWrites();
        Random::Seed(seed);
        random_ = RandomGenerator(seed);
        monkey_.emplace(Play(), seed);
        life_ = &life;
        framesToLive_ = frames;
        isAiming_ = !hitsRestart && random_.Range(0, 4) > 0;
        lastTally_ = auditor_.Tally();
        Play().KillAndRestart(closedFor);
        if (hitsRestart) {
            EnterGame(Play());
        } else {
            CheckGameIsPlayable();
            Require(!HasFailure(), "The views do not match the records");
        }
        while (true) Act();
    }

    /// After every frame of a child.
    void Publish() {
        if (auditor_.Revision() != publishedRevision_) {
            life_->WriteBooks(auditor_.Save());
            publishedRevision_ = auditor_.Revision();
        }
        life_->WriteCounts({.actions = actions_,
                            .frames = frames_,
                            .checks = checks_,
                            .now = DateTime::Now().Ticks(),
                            .kill = moment_ ? static_cast<int64_t>(*moment_) : -1});
    }

    /// Watches for the moment of the kill once a claim or purchase has been made, when aiming.
    void CountDownToKill() {
        if (isKillSet_) {
            if (--framesToLive_ > 0) return;
            moment_ = Moment::Late;
            Publish();
            Killer::KillNow();
        }
        if (isAiming_ && !platform::Services::Current().Purchases().PendingPurchases().empty()) {
            // Paid, and about to be granted.
            framesToLive_ = 1;
        } else if (isAiming_ && auditor_.Tally() != lastTally_) {
            framesToLive_ = random_.Range(1, random_.Range(2, 200));
            isAiming_ = false;
        }
        if (--framesToLive_ > 0) return;
        if (platform::DeviceStore::Current().IsWiped() || Play().HasQuit()) {
            framesToLive_ = 1;
            return;
        }
        SetKill();
    }

    /// Some moment in the next frame or soon after.
    void SetKill() {
        auditor_.CheckAllIsSaved();
        isKillSet_ = true;
        framesToLive_ = kFramesAfterTheKillIsSet;
        moment_ = static_cast<Moment>(random_.Range(0, 3));
        Publish();
        switch (*moment_) {
            case Moment::BetweenCommits:
                // After the player's store is written, and before the services' records are.
                return platform::DeviceStore::Current().AfterCommit([] { Killer::KillNow(); });
            case Moment::AtWrite:
                // Inside a commit of any of the databases, or of the backend's on its own thread.
                return Killer::KillAtWrite(random_.Range(1, 40));
            default:
                // Anywhere in a frame, its commits included.
                return Killer::KillAfter(std::chrono::nanoseconds(
                    static_cast<int64_t>(random_.Value() * static_cast<float>(frameTime_.count()))));
        }
    }

    // The way back to the board.

    static Shared<DataStack_InGame> Scene() { return DataStack_InGame::Current(); }
    bool IsInGame() { return Scene() && !Play().Find("Canvas_Loading"); }
    static bool IsTeaching() { return CommonUIHelper::Instance()->IsTutorialActive(); }
    static bool HasPopup() { return BackButtonManager::Instance()->PopupCount() > 0; }

    /// From whatever screen is showing, taps alone lead to a board that answers, and from there to the world.
    void CheckGameIsPlayable() {
        ++checks_;
        Reach("a board that answers", [&] { return Scene()->IsIngame ? DoesBoardAnswer() : TapViewButton(); });
        ExpectViewsMatchRecords();
        auditor_.CheckPurchasesAreSettled();
        if (random_.Range(0, 3) > 0 || !Player().UserData->IsIngameTutorialAllDone()) return;
        Reach("the world", [&] { return !Scene()->IsIngame || TapViewButton(); });
    }

    /// Clears the screen before each attempt.
    void Reach(const std::string& goal, const std::function<bool()>& attempt) {
        constexpr int kMostSteps = 200;
        for (int step = 0; step < kMostSteps; ++step) {
            if (Play().HasQuit()) Reopen();
            if (!IsInGame()) {
                if (!TapFirstOf(kWaysOut)) TapFirstOf({"Play", "Guest"});
            } else if (TapFirstOf({"Sheet/Cancel", "Sheet/CloseButton"})) {
            } else if (IsTeaching() && Play().Find("Common_Popup")) {
                TapFirstOf(kWaysOut);
            } else if (IsTeaching()) {
                Autoplay(1);
                continue;
            } else if (HasPopup() || !Player().UserData->CutScenePlayed()) {
                // Some popups stay until the tutorial's quest is paid, or come back until its sale is confirmed.
                const bool agrees = random_.Range(0, 4) == 0;
                if (!(agrees ? TapFirstOf({"ButtonTwo"}) : TapFirstOf(kWaysOut))) Autoplay(1);
            } else if (TapFirstOf({"CloseButton"})) {
            } else if (Scene()->IsInventoryOpening) {
                Autoplay(1);
            } else if (attempt()) {
                return;
            }
            Settle();
        }
        throw std::runtime_error(fmt::format("There is no way to {}. {} popups are open, and tutorial step {} is {}.",
                                             goal, BackButtonManager::Instance()->PopupCount(),
                                             CommonUIHelper::Instance()->GetCurrentTutorialIndex(),
                                             IsTeaching() ? "showing" : "closed"));
    }

    static constexpr std::string_view kWaysOut[] = {"Skip",     "Cancel", "CloseButton", "Close", "ButtonOne",
                                                    "Continue", "Claim",  "Confirm",     "Dim"};

    /// The top-most reachable button with the first of these names that there is; "Parent/" narrows it down.
    bool TapFirstOf(std::span<const std::string_view> names) {
        const std::vector<UiElement> elements = Play().Ui();
        for (const std::string_view name : names) {
            const size_t slash = name.find('/') + 1;
            const auto button = std::ranges::find_if(elements.rbegin(), elements.rend(), [&](const UiElement& element) {
                return element.button && element.reachable && element.node->Name() == name.substr(slash) &&
                       element.path.find(name.substr(0, slash)) != std::string::npos;
            });
            if (button == elements.rend()) continue;
            Play().TapAt(button->rect.Center());
            return true;
        }
        return false;
    }
    bool TapFirstOf(std::initializer_list<std::string_view> names) { return TapFirstOf(std::span(names)); }

    /// Always false, since the view has yet to change.
    bool TapViewButton() {
        Scene()->IsIngame ? TapFirstOf({"HomeButton"}) : TapFirstOf({"BoardButton"});
        return false;
    }

    /// Once it is at rest, a tap selects an item.
    bool DoesBoardAnswer() {
        if (!IsBoardAtRest()) return false;
        const auto selected = [] { return Scene()->BottomDescriptionManage->CurrentSelectedSlot(); };
        std::vector<int> slots;
        for (const auto& [slot, item] : Items()) {
            if (Cell(slot).IsSlotMovable() && slot != selected()) slots.push_back(slot);
        }
        if (slots.empty()) return true;
        const int slot = slots.at(random_.Range(0, static_cast<int>(slots.size())));
        TapCell(slot);
        return selected() == slot && Scene()->IsIngame && IsBoardAtRest();
    }

    RandomGenerator random_{static_cast<uint64_t>(GetParam()) * 7919};
    std::optional<Monkey> monkey_;
    Auditor auditor_;
    int64_t actions_ = 0, frames_ = 0, checks_ = 0;
    int kills_ = 0;
    /// 0 while no kill is planned.
    int framesToLive_ = 0;
    bool isWatching_ = false, isAiming_ = false, isKillSet_ = false;
    std::map<std::string, int> lastTally_;
    /// In a child only.
    ChildLife* life_ = nullptr;
    std::optional<Moment> moment_;
    std::map<std::string_view, int> killsAt_;
    int publishedRevision_ = -1;
    /// The main thread's time in the last frame.
    std::chrono::nanoseconds frameTime_{};
};

TEST_P(StressTest, AMonkeyBreaksNothing) {
    RunMonkey(200);
}

TEST_P(StressTest, KillsLoseNothingAndPayNothingTwice) {
    RunKills(4);
}

INSTANTIATE_TEST_SUITE_P(EarlyMiddleLate, StressTest, testing::Values(3, 4, 5));

/// STRESS_SEEDS=N adds the long forms for the seeds below N. scripts/stress.sh runs them.
class LongStressTest : public StressTest {};

TEST_P(LongStressTest, Monkey) {
    RunMonkey(1000);
}

TEST_P(LongStressTest, Kills) {
    RunKills(10);
}

int LongSeedCount() {
    const char* count = std::getenv("STRESS_SEEDS");
    return count ? std::atoi(count) : 0;
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongStressTest, testing::Range(0, std::max(0, LongSeedCount())));
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LongStressTest);

}  // namespace
}  // namespace game
