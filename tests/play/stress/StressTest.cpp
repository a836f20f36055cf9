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
#include "tests/play/stress/Monkey.h"

namespace game {
namespace {

namespace fs = std::filesystem;

enum class Stage { Early, Middle, Late };

/// Thrown between two frames, out of whatever step is under way.
struct Killed {};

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

    void RunKills(int kills) {
        Run([&] {
            while (kills_ < kills && !HasFailure()) {
                // Some kills hit the restart itself.
                const bool hitsRestart = kills_ > 0 && random_.Range(0, 8) == 0;
                if (!hitsRestart) CheckGameIsPlayable();
                PlayUntilKilled(hitsRestart ? random_.Range(1, 300) : random_.Range(1, 2500), !hitsRestart);
            }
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
        fmt::print("seed {}: {} actions, {} frames, {} kills, {} checks, {} buttons, receipts {}\n", GetParam(),
                   actions_, frames_, kills_, checks_, monkey_->Presses().size(), auditor_.Tally());
        if (!std::getenv("STRESS_LIST_BUTTONS")) return;
        for (const auto& [path, count] : monkey_->Presses()) fmt::print("pressed {} {}\n", count, path);
    }

    // The saves.

    void Start(Stage stage) {
        options_.seed = GetParam();
        options_.aroundFrame = [this](const Action& frame) {
            frame();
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
        ++frames_;
        std::vector<std::string> errors = Log::TakeErrors();
        // Declining an account sheet or a store sheet is logged, but is nobody's fault.
        std::erase_if(errors, [](const std::string& error) {
            return error.ends_with(" was canceled.") || error == "IAPManager: OnPurchaseFailed";
        });
        Require(errors.empty(), fmt::format("Logged: {}", fmt::join(errors, "\n")));
        auditor_.CheckCommit();
        if (isImageTaken_) throw Killed{};
        auditor_.NotePayments();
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
        if (platform::DeviceStore::Current().IsWiped()) auditor_ = {};
        Play().KillAndRestart(TimeSpan::FromSeconds(random_.Range(1, 7200)));
    }

    // Kills.

    /// When `aims`, a claim or purchase may bring the kill forward to the moments right after it.
    void PlayUntilKilled(int frames, bool aims) {
        framesToLive_ = frames;
        isAiming_ = aims && random_.Range(0, 4) > 0;
        lastTally_ = auditor_.Tally();
        try {
            if (!aims) EnterGame(Play());
            while (true) Act();
        } catch (const Killed&) {
        }
        auditor_.CheckAllIsSaved();
        isImageTaken_ = false;
        ++kills_;
        Play().KillAndRestart(TimeSpan::FromSeconds(random_.Range(0, 3) == 0 ? random_.Range(0, 100'000) : 5), [&] {
            fs::remove_all(options_.dataFolder);
            fs::rename(Image(), options_.dataFolder);
        });
    }

    void CountDownToKill() {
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
        } else if (random_.Range(0, 2) == 0) {
            // Inside the next frame: after the player's store is written, and before the services' records are.
            platform::DeviceStore::Current().AfterCommit([this] { TakeImage(); });
        } else {
            TakeImage();
            throw Killed{};
        }
    }

    /// The files as they are, open journals and all: nothing that the game does on its way out reaches the copy.
    void TakeImage() {
        fs::copy(options_.dataFolder, Image(), fs::copy_options::recursive);
        isImageTaken_ = true;
    }

    fs::path Image() const { return folder_.Path() / "image"; }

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
    int actions_ = 0, frames_ = 0, kills_ = 0, checks_ = 0;
    /// 0 while no kill is planned.
    int framesToLive_ = 0;
    bool isWatching_ = false, isAiming_ = false, isImageTaken_ = false;
    std::map<std::string, int> lastTally_;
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
