/*
 * Plays the restoration of the world from the player's side: paying for a quest, watching its spot
 * change, collecting star waves and moving the map. A test describes its player in a Save, which
 * Prepare writes into the live data on the way into the game, and then mostly taps and drags. The
 * usual path is Pay, WatchRestoration and, if a star wave was filled, its popup. Payment is booked
 * at once, while the spot changes during the restoration, so the tests look at balances and spots
 * at different moments.
 */
#include <glm/geometric.hpp>

#include "game/data/Metadata.h"
#include "game/online/ADManager.h"
#include "game/player/InfoManager.h"
#include "game/shop/packages/PopupStarterPackage.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/UIManager.h"
#include "game/world/areas/AreaManager.h"
#include "game/world/areas/AreaObject.h"
#include "game/world/areas/QuestObject.h"
#include "game/world/areas/Scene_InGame_CameraManage.h"
#include "game/world/quests/HousingQuestButtonManage.h"
#include "platform/Services.h"
#include "tests/play/EnterGame.h"
#include "tests/play/PlayTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A screen point over the map, where the tests begin their drags and turn the wheel.
constexpr Vec2 kMeadow{300, 700};

UserData& User() {
    return *InfoManager::Instance()->UserData;
}

UserData_OutGameQuest& Quests() {
    return *InfoManager::Instance()->OutGameQuest;
}

Vec2 CameraPlace() {
    return Vec2(Camera::Main()->GetNode().Position());
}

Scene_InGame_CameraManage& CameraManage() {
    return *Camera::Main()->GetComponent<Scene_InGame_CameraManage>();
}

Ref<AreaObject> AreaOf(int quest) {
    // A quest's category is the name of its area's node under the AreaManager.
    const std::string& name = Metadata::OutGameQuest.GetInfo(quest)->category;
    return AreaManager::Instance()->GetNode().Find(name)->GetComponent<AreaObject>();
}

QuestObject& Spot(int quest) {
    return *AreaOf(quest)->FindQuestObject(quest);
}

bool IsRestored(int quest) {
    // Before and After must not both show or both be hidden, and this is checked again whenever a
    // spot is asked about.
    EXPECT_NE(Spot(quest).Before->ActiveSelf(), Spot(quest).After->ActiveSelf());
    return Spot(quest).After->ActiveSelf();
}

bool ShowsOnlyTheMap() {
    constexpr float kRounding = 0.001f;
    const Rect view = Camera::Main()->ViewRect();
    // The part of the view that lies on the map is as large as the view itself only if nothing
    // sticks out. A view 10 wide that hangs 1 over the edge keeps 9 and fails; the tolerance
    // covers float rounding.
    return glm::distance(view.Intersection(CameraManage().spriteBounds->Bounds()).Size(), view.Size()) < kRounding;
}

// The defaults describe a player at the first quest. The order wave is 3 because the quest button
// doesn't appear before the third.
struct Save {
    int quest = 1;
    int gold = 0;
    int starWave = 1;
    int stars = 0;
    int orderWave = 3;
};

void Prepare(const Save& save) {
    // Completes the quests before the wanted one; it expects a player who is still at quest 1.
    // Wave, stars and gold are set afterwards, so whatever completing did to them doesn't matter.
    for (int quest = 1; quest < save.quest; ++quest) Quests().CompleteOutGameQuest();
    Quests().dataItem->CurrentWaveIndex = save.starWave;
    Quests().dataItem->StarRewardCount = save.stars;
    User().SetGold(save.gold);
    InfoManager::Instance()->Quest->GetQuestDataItem()->CurrentQuestWave = save.orderWave;
    // Notes the starter pack as opened, so its popup doesn't get in the way. The test about that
    // popup moves the date back by a day.
    InfoManager::Instance()->Client->SetStarterPackageOpenedDate();
}

class WorldTest : public PlayTest {
protected:
    void Enter(const Save& save) {
        EnterGameAsRegular(Play(), [&] { Prepare(save); });
    }

    void Pay() {
        Play().Tap("WorldButton");
        Play().Tap("PopupOutGameQuest/Complete");
    }

    void WatchRestoration() {
        // Waits for the start first. Without this the second wait could succeed before the
        // restoration had begun.
        ASSERT_TRUE(Play().WaitUntil([] { return AreaManager::Instance()->IsPlaying(); }));
        ASSERT_TRUE(Play().WaitUntil([] {
            // Sits inside the condition so that it is checked again and again while the camera
            // travels, not just at the end.
            EXPECT_TRUE(ShowsOnlyTheMap());
            return !AreaManager::Instance()->IsPlaying();
        }));
    }

    void WaitForStarChestToClose() {
        ASSERT_TRUE(Play().WaitUntil([&] { return !Play().Find("StarWavePopup"); }));
    }

    // Positive notches zoom in and negative ones zoom out. The wait lets the movement settle
    // before a test measures the view.
    void Zoom(float notches) {
        Play().MoveTo(kMeadow);
        Play().Wheel(notches);
        Play().Wait(1.5);
    }
};

TEST_F(WorldTest, EveryQuestHasASpotThatTheCameraCanCentre) {
    Enter({});
    // Whether a spot can be centred depends on how much the camera sees, so the question is asked
    // at the size a restoration ends with.
    Camera::Main()->orthographicSize = AreaManager::kFocusSize;
    for (int quest = 1; quest <= Metadata::OutGameQuest.GetLastQuestIdx(); ++quest) {
        SCOPED_TRACE(quest);
        EXPECT_TRUE(CameraManage().CheckBoundaryInside(Spot(quest).GetQuestMarkPos()));
        EXPECT_FALSE(Spot(quest).BeforeSprites.empty());
        EXPECT_FALSE(Spot(quest).AfterSprites.empty());
        EXPECT_FALSE(IsRestored(quest));
    }
    // Passing true takes in inactive nodes, so the hidden After pictures are checked as well.
    for (const auto& sprite : Play().Find("World")->GetComponentsInChildren<SpriteRenderer>(true)) {
        EXPECT_TRUE(sprite->sprite) << sprite->GetNode().Path();
    }
}

TEST_F(WorldTest, APaidQuestRestoresItsSpotForGood) {
    constexpr int kQuest = 7;
    // From wave 3 with no stars, this quest doesn't fill the wave. Its stars can therefore be
    // counted below, and no chest comes in between.
    Enter({.quest = kQuest, .starWave = 3});
    const auto quest = Metadata::OutGameQuest.GetInfo(kQuest);
    // Exactly the price, so the balance must come out at 0.
    User().SetGold(quest->need_count);
    const int energy = User().Energy();
    const int items = InfoManager::Instance()->RewardList->GetCurrentItemCount();
    // Zooms far out first, so that reaching kFocusSize later is the work of the restoration.
    Zoom(-20);

    Play().Tap("QuestBubble");
    Play().Tap("PopupOutGameQuest/Complete");
    EXPECT_EQ(User().Gold(), 0);
    EXPECT_GE(User().Energy(), energy + quest->reward_energy);
    EXPECT_EQ(Quests().StarRewardCount(), quest->reward_star);
    EXPECT_EQ(InfoManager::Instance()->RewardList->GetCurrentItemCount(), items + 2);
    // The quest is paid and rewarded by now, but the spot must not change before the restoration
    // plays.
    EXPECT_FALSE(IsRestored(kQuest));

    WatchRestoration();
    EXPECT_TRUE(IsRestored(kQuest));
    EXPECT_LT(glm::distance(CameraPlace(), Vec2(Spot(kQuest).GetQuestMarkPos())), 0.01f);
    EXPECT_EQ(Camera::Main()->orthographicSize, AreaManager::kFocusSize);
    // The mark has already moved on to the next quest's spot.
    EXPECT_LT(glm::distance(Play().Find("QuestMarkCanvas")->Position(), Spot(kQuest + 1).GetQuestMarkPos()), 0.01f);

    Play().KillAndRestart();
    EnterGame(Play());
    EXPECT_TRUE(IsRestored(kQuest));
    EXPECT_FALSE(IsRestored(kQuest + 1));
    EXPECT_EQ(User().Gold(), 0);
}

TEST_F(WorldTest, AQuestIsNotSoldOneCoinShort) {
    Enter({.gold = 29});
    EXPECT_TRUE(Play().Shows("29/30"));
    Pay();
    Play().Wait(1);
    EXPECT_EQ(User().Gold(), 29);
    EXPECT_EQ(Quests().GetCurrentQuestIndex(), 1);
    EXPECT_TRUE(Play().Find("NotEnoughGoldPopup"));
}

TEST_F(WorldTest, TheBoardsButtonAppearsWithTheGoldAndLeadsBackToTheWorld) {
    Enter({.gold = 29});
    Play().Tap("Hud/BoardButton");
    Play().Wait(1);
    EXPECT_FALSE(Play().Find("BoardViewButton"));
    // The thirtieth coin meets the price of 30. Refresh then brings the button up to date.
    User().AddGold(1);
    DataStack_InGame::Current()->HousingQuestButtonManage->Refresh();

    Play().Tap("BoardViewButton");
    Play().Tap("PopupOutGameQuest/Complete");
    WatchRestoration();
    EXPECT_FALSE(DataStack_InGame::Current()->IsIngame);
    EXPECT_TRUE(IsRestored(1));
    // The 30 coins are spent, so the button has no reason to return.
    EXPECT_FALSE(Play().Find("BoardViewButton"));
}

TEST_F(WorldTest, TheButtonWaitsForTheThirdOrderWave) {
    // There is far more gold than the first quest costs, so the order wave alone holds the button
    // back.
    Enter({.gold = 500, .orderWave = 2});
    EXPECT_FALSE(Play().Find("WorldButton"));
    EXPECT_FALSE(DataStack_InGame::Current()->HousingQuestButtonManage->CanClearQuest());
}

TEST_F(WorldTest, NothingIsOfferedAfterTheLastQuest) {
    Enter({.quest = 24, .gold = 5000, .starWave = 9});
    EXPECT_TRUE(Play().Find("QuestBubble"));
    Pay();
    WatchRestoration();
    EXPECT_FALSE(Play().Find("QuestBubble"));
    EXPECT_FALSE(Play().Find("WorldButton"));

    // After the restart the quest index lies past the end of the table; loading such a save must
    // offer nothing either.
    Play().Restart();
    EnterGame(Play());
    EXPECT_TRUE(IsRestored(24));
    EXPECT_FALSE(Play().Find("QuestBubble"));
    EXPECT_FALSE(Play().Find("WorldButton"));
}

TEST_F(WorldTest, AQuestWithoutItsSpotLeavesTheGamePlayable) {
    Enter({.gold = 30});
    // Takes the spot out of its area before paying, so the restoration has nothing to show. One
    // error may be logged, but input must not stay locked and the next quest must still open.
    std::erase(AreaOf(1)->QuestObjects, Ref<QuestObject>(Spot(1)));
    Pay();
    Play().Wait(3);
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("Parlour.1")));
    EXPECT_FALSE(AreaManager::Instance()->LcokOtherAction());
    Play().Tap("QuestBubble");
    EXPECT_TRUE(Play().Find("PopupOutGameQuest"));
}

TEST_F(WorldTest, TheFirstStarWavePaysOnceAndOffersNoAd) {
    // Two stars are already there, and the third quest fills the first wave.
    Enter({.quest = 3, .gold = 40, .stars = 2});
    const int jewels = User().Jewel();
    Pay();
    WatchRestoration();
    // The jewels are booked when the wave fills, not on Claim, so the balance is the same before
    // and after the popup closes.
    const int paid = jewels + Metadata::OutGameQuestWave.GetInfo(1)->reward_jewel;
    EXPECT_EQ(User().Jewel(), paid);

    Play().Tap("StarWavePopup/Claim");
    EXPECT_FALSE(Play().Find("StarWavePopup/Ad"));
    WaitForStarChestToClose();
    EXPECT_EQ(User().Jewel(), paid);
    EXPECT_EQ(Quests().CurrentWaveIndex(), 2);
    EXPECT_FALSE(DataStack_InGame::Current()->BlockCameraMove);
}

TEST_F(WorldTest, OnlyAnAdWatchedToItsEndPaysAStarWaveTwice) {
    Enter({.quest = 4, .gold = 30, .starWave = 2, .stars = 3});
    const auto wave = Metadata::OutGameQuestWave.GetInfo(2);
    const int jewels = User().Jewel();
    const int64_t boosts = User().CookBoost();
    const int items = InfoManager::Instance()->RewardList->GetCurrentItemCount();
    Pay();
    WatchRestoration();

    Play().Tap("StarWavePopup/Ad");
    // Closes the ad at once. The popup stays and a new ad gets ready, but the balance holds just
    // the plain reward.
    Play().Tap("AdSheet/CloseButton");
    ASSERT_TRUE(Play().WaitUntil([] { return ADManager::Instance()->IsAdReady(); }));
    EXPECT_EQ(User().Jewel(), jewels + wave->reward_jewel);

    Play().Tap("StarWavePopup/Ad");
    // One second longer than the ad lasts, so this time it counts as watched to its end.
    Play().Wait(platform::RewardedAds::kAdSeconds + 1);
    Play().Tap("AdSheet/CloseButton");
    WaitForStarChestToClose();
    // Once for the wave and once for the ad; the ad that was broken off adds nothing.
    EXPECT_EQ(User().Jewel(), jewels + 2 * wave->reward_jewel);
    EXPECT_EQ(User().CookBoost(), boosts + 2 * wave->reward_skip);
    EXPECT_EQ(InfoManager::Instance()->RewardList->GetCurrentItemCount(), items + 2);
}

TEST_F(WorldTest, AStarWaveFilledJustBeforeAKillIsPaidAtTheNextStart) {
    Enter({.quest = 3, .gold = 40, .stars = 2});
    const int jewels = User().Jewel();
    Pay();
    // The first start still shows the popup for the wave that the kill cut off. The second must
    // neither show it nor pay again, so the expected balance is the same both times.
    for (int start = 0; start < 2; ++start) {
        Play().KillAndRestart();
        EnterGame(Play());
        EXPECT_EQ(User().Jewel(), jewels + Metadata::OutGameQuestWave.GetInfo(1)->reward_jewel);
        ASSERT_EQ(static_cast<bool>(Play().Find("StarWavePopup")), start == 0);
        if (start == 0) Play().Tap("StarWavePopup/Claim");
        WaitForStarChestToClose();
        Play().Tap("QuestBubble");
    }
}

TEST_F(WorldTest, TheTutorialLeadsThroughAQuestAndGoesOnAfterAMissedStarWave) {
    // Enter isn't used here, because the tutorial has to stand at a chosen step. The loop
    // completes the steps up to QuestComplete6, which leaves OutMeta3_1 open.
    WaitForSave(Play());
    User().FinishCutScene();
    for (int step = int(TutorialType::StartIngame); step <= int(TutorialType::QuestComplete6); ++step) {
        User().CompleteTutorial(TutorialType{step});
    }
    Prepare({.quest = 3, .gold = 40, .stars = 2});
    // The changes so far are in memory; saving them makes the prepared player the stored one.
    InfoManager::Instance()->SaveAllLocalData();
    EnterGame(Play());

    Play().Tap("BoardViewButton");
    EXPECT_TRUE(User().IsTutorialDone(TutorialType::OutMeta3_1));
    Play().Wait(1);
    Play().Tap("PopupOutGameQuest/Complete");
    EXPECT_TRUE(User().IsTutorialDone(TutorialType::OutMeta3_2));

    // The kill falls between the payment and the star popup. The popup comes at the next start,
    // and claiming it must still take the tutorial on to the board.
    Play().KillAndRestart();
    EnterGame(Play());
    Play().Tap("StarWavePopup/Claim");
    EXPECT_TRUE(Play().WaitUntil([] { return DataStack_InGame::Current()->IsIngame; }));
    EXPECT_TRUE(IsRestored(3));
}

TEST_F(WorldTest, AStarWaveAfterTheFifthQuestIsFollowedByTheStarterPack) {
    Enter({.quest = 6, .gold = 90, .starWave = 2, .stars = 2});
    // Moves the opening date back by a day, which makes the popup due again.
    InfoManager::Instance()->Client->GetClientData()->StarterPackageOpened = DateTime::Now().AddDays(-1);
    Pay();
    WatchRestoration();
    // Due already, but it has to wait until the star chest has closed.
    EXPECT_TRUE(InfoManager::Instance()->Client->ShouldShowStarterPackagePopup());

    Play().Tap("StarWavePopup/Claim");
    WaitForStarChestToClose();
    EXPECT_TRUE(UIManager::Instance()->_starterPackagePopup->UIContainer()->ActiveInHierarchy());
}

TEST_F(WorldTest, TheQuestThatBringsLevelTwoStartsTheLevelUpTutorial) {
    WaitForSave(Play());
    User().FinishCutScene();
    for (int step = int(TutorialType::StartIngame); step <= int(TutorialType::QuestComplete4); ++step) {
        User().CompleteTutorial(TutorialType{step});
    }
    Prepare({.quest = 2, .gold = 10, .stars = 1});
    // Prepare passes quest 1 without its experience, so it is added by hand. Quest 2 then brings
    // exactly level 2.
    User().AddExp(Metadata::OutGameQuest.GetInfo(1)->reward_exp);
    InfoManager::Instance()->SaveAllLocalData();
    EnterGame(Play());

    Play().Tap("BoardViewButton");
    Play().Wait(1);
    Play().Tap("PopupOutGameQuest/Complete");
    ASSERT_EQ(User().GetLevel(), 2);
    ASSERT_TRUE(Play().WaitUntil([] { return AreaManager::Instance()->IsPlaying(); }));
    // The level is reached on payment, yet the tutorial must hold back until the restoration is
    // over and then begin within 2 seconds.
    EXPECT_FALSE(CommonUIHelper::Instance()->IsTutorialActive());
    WatchRestoration();
    EXPECT_TRUE(Play().WaitUntil([] { return CommonUIHelper::Instance()->IsTutorialActive(); }, 2));
}

TEST_F(WorldTest, TheMapFollowsTheFingerAndNeverShowsItsEdge) {
    Enter({});
    // The point of the world under the finger must still be under it after the drag, when the
    // finger is at 400, 1000.
    const Vec3 grabbed = Camera::Main()->ScreenToWorldPoint(kMeadow);
    Play().Drag(kMeadow, kMeadow + Vec2(100, 300));
    EXPECT_LT(glm::distance(Camera::Main()->ScreenToWorldPoint(kMeadow + Vec2(100, 300)), grabbed), 0.01f);

    // One direction leads to one corner of the map, its opposite to the other corner.
    for (const Vec2& way : {Vec2(400, 500), Vec2(-400, -500)}) {
        Zoom(30);
        EXPECT_LT(Camera::Main()->orthographicSize, AreaManager::kFocusSize);
        const Vec2 middle{540, 900};
        // A drag runs from 140, 400 to 940, 1400 or the other way round. Eight of them are meant
        // to push the camera as far as it goes.
        for (int i = 0; i < 8; ++i) Play().Drag(middle - way, middle + way);
        EXPECT_TRUE(ShowsOnlyTheMap());
        // The camera moves against the finger, so a further 0.4 by 0.5 units that way must already
        // lie outside. This proves that the corner was reached and the drags didn't stop early.
        EXPECT_FALSE(CameraManage().CheckBoundaryInside(Vec3(CameraPlace() - way / 1000.0f, 0)))
            << "short of the corner";
        // Zooming out in the corner makes the view grow past the edge unless the camera is moved
        // back inwards.
        Zoom(-30);
        EXPECT_GT(Camera::Main()->orthographicSize, 2 * AreaManager::kFocusSize);
        EXPECT_TRUE(ShowsOnlyTheMap());
    }
}

TEST_F(WorldTest, TheMapStandsStillUnderAPopup) {
    Enter({});
    const Rect view = Camera::Main()->ViewRect();
    Play().Tap("WorldButton");
    Play().Wait(0.5);
    Play().Drag({300, 1300}, {700, 900});
    Play().Wheel(3);
    Play().Wait(0.5);
    EXPECT_EQ(Camera::Main()->ViewRect(), view);

    Play().Tap("PopupOutGameQuest/CloseButton");
    Play().Wait(0.5);
    // After closing the popup a drag works again, so it was the popup that held the map still.
    Play().Drag(kMeadow, kMeadow + Vec2(0, 200));
    EXPECT_NE(Camera::Main()->ViewRect(), view);
}

TEST_F(WorldTest, TheCameraPutsItsDepthBack) {
    Enter({});
    // Puts the camera at depth 0 while keeping its place; within three frames it must be back at
    // kDepth.
    Camera::Main()->GetNode().SetPosition({CameraPlace(), 0});
    Play().RunFrames(3);
    EXPECT_EQ(Camera::Main()->GetNode().Position().z, Scene_InGame_CameraManage::kDepth);
}

}  // namespace
}  // namespace game
