/*
 * Runs the in-game HUD inside a live scene and checks what the player can read, see or tap there.
 * A test typically changes user or quest data, lets the scene run or raises the event that makes
 * the HUD look again, and then reads texts, fill amounts or visibility by node path. The fixture's
 * helpers reach the top bar through the current in-game data stack, so they work only while the
 * scene set up by HudSceneTest is loaded.
 */
#include "game/core/EventDelegateManager.h"
#include "game/data/GameDefine.h"
#include "game/data/Metadata.h"
#include "game/ui/hud/UI_TopManage.h"
#include "tests/game/ui/HudSceneTest.h"

namespace game {
namespace {

class HudTest : public HudSceneTest {
protected:
    static UI_TopManage& Top() { return *DataStack_InGame::Current()->TopManage; }
    static float Fill() { return Top().m_pLevelFillAreaImage->FillAmount(); }
    // The table entry is dereferenced without a check, so the level must be one that the table
    // holds.
    static int NeededAt(int level) { return Metadata::UserLevel.GetInfo(level)->need_exp; }
};

TEST_F(HudTest, CountersFollowTheWalletAndTheKindOfEnergy) {
    User().SetGold(12345);
    EXPECT_EQ(TextAt("Top/Gold/Amount"), "12345");
    EXPECT_FALSE(Play().Find("Energy/Countdown"));

    while (User().IsEnergyMax()) User().UseEnergy();
    // The loop above stops just below the maximum, which is when a countdown to the next energy
    // appears. The pattern accepts a remaining time under ten minutes.
    Play().Wait(1);
    EXPECT_EQ(TextAt("Top/Energy/Amount"), std::to_string(User().Energy()));
    EXPECT_THAT(TextAt("Energy/Countdown"), testing::MatchesRegex("0[0-9] : [0-5][0-9]"));

    // This is 3726 seconds, or 1 hour, 2 minutes and 6 seconds. Half a second later 3725.5 remain,
    // and the expected text gives just the minutes and seconds, "02 : 05", without the hour.
    User().AddInfiniteEnergy(3600 + 2 * 60 + 6);
    Play().Wait(0.5);
    EXPECT_EQ(TextAt("Energy/Countdown"), "02 : 05");
    EXPECT_TRUE(Play().Find("Energy/Infinite"));
    EXPECT_FALSE(Play().Find("Top/Energy/Amount"));
}

TEST_F(HudTest, ALevelUpKeepsTheBarFullAndTheOldNumberUntilItIsSeen) {
    // The first call completes level 1 exactly and the second puts 1 point into level 2, so the
    // user data is already ahead of the number on screen.
    User().AddExp(NeededAt(1));
    User().AddExp(1);
    EXPECT_EQ(Fill(), 1);
    EXPECT_EQ(TextAt("Level/Number"), "1");
    EXPECT_TRUE(Top().m_pLevelUpEffect->ActiveSelf());

    Top().OnChangeUILevel_CurrentLevel();
    EXPECT_FLOAT_EQ(Fill(), 1.0f / static_cast<float>(NeededAt(2)));
    EXPECT_EQ(TextAt("Level/Number"), "2");
    EXPECT_FALSE(Top().m_pLevelUpEffect->ActiveSelf());
}

TEST_F(HudTest, ALevelBeyondTheTableShowsAFullBar) {
    // The level is written straight into the data, so Init has to run before the bar reflects it.
    User().userDataItem->Level = 9999;
    Top().Init();
    EXPECT_EQ(Fill(), 1);
}

TEST_F(HudTest, TheHandPointsAtAListedLevelUntilItsRewardIsClaimed) {
    const int level = GameDefine::level_up_reward_highlight_level.at(0);
    User().userDataItem->Level = level;
    // The hand belongs to the next reward in line. With level - 2 claimed an earlier reward comes
    // first, with level - 1 the listed one is next, and with level it has already been taken.
    for (const int lastClaimed : {level - 2, level - 1, level}) {
        User().userDataItem->LastClaimedFreeLevelReward = lastClaimed;
        EventDelegateManager::Instance()->LevelUpRewardClaimed();
        EXPECT_EQ(Top()._levelRewardHigjlightHand->ActiveSelf(), lastClaimed == level - 1);
    }
}

TEST_F(HudTest, JewelsOnlyToastBeforeTheShopOpens) {
    EXPECT_FALSE(Play().Find("Top/Shop"));
    Play().Tap("Top/Jewel/Plus");
    EXPECT_THAT(TextAt("ToastMessage/Message"), testing::HasSubstr(std::to_string(GameDefine::open_questwave_shop)));
    EXPECT_EQ(PopupCount(), 0);
}

TEST_F(HudTest, TheEnergyCounterSellsOnlyOnceEnergyIsExplainedAndWhileAnOrderRemains) {
    const auto popupsAfterTap = [this] {
        Play().Tap("Top/Energy/Plus");
        return PopupCount();
    };
    const auto orders = InfoManager::Instance()->Quest->GetQuestDataItem();
    // The item is the live quest data, so a change made here counts at the next tap. One order
    // remains, which leaves the unfinished tutorial as the reason for no popup.
    orders->RemainQuest = {1};
    EXPECT_EQ(popupsAfterTap(), 0);

    User().SetTutorialAllDone();
    // The exchange leaves an empty item in place and keeps the old one. The tutorial is done by
    // now, so this tap fails for want of orders alone, and putting the item back meets both
    // conditions.
    const QuestDataItem withOrders = std::exchange(*orders, {});
    EXPECT_EQ(popupsAfterTap(), 0);
    *orders = withOrders;
    EXPECT_EQ(popupsAfterTap(), 1);
}

TEST_F(HudTest, SavingIgnoresTapsUntilItHasCooledDown) {
    InfoManager::Instance()->SetSaveSynced();
    const auto version = [] { return InfoManager::Instance()->DataVersion->GetDateVersion(ServerSaveType::Inventory); };
    // Without a sign-in the upload itself fails; the cool-down does not depend on it.
    const Ref<Button> save = Play().Find("Side/Save")->GetComponent<Button>();
    save->onClick.Raise();
    const int saved = version();
    // The second click falls within the cool-down, so the data version must not move.
    save->onClick.Raise();
    EXPECT_EQ(version(), saved);

    // The cool-down node disappears when saving is possible again. The extra second leaves room
    // for the frame on which that happens.
    ASSERT_TRUE(Play().WaitUntil([&] { return !Play().Find("Save/CoolDown"); },
                                 GameDefine::user_data_force_save_interval_sec + 1));
    save->onClick.Raise();
    EXPECT_GT(version(), saved);
    EXPECT_THAT(Log::TakeErrors(), testing::Each(testing::HasSubstr("nobody is signed in")));
}

TEST_F(HudTest, TheHintHandFollowsItsLatestOrderAndYieldsToPopups) {
    UIManager& manager = *UIManager::Instance();
    const Node& hand = manager._regularHintHand->GetNode();
    manager.RotateRegularHand({0, 0, 90});
    manager.MoveRegularHandLoop({0, 0, 0}, {900, 900, 0});
    // This order replaces the one above. The hand is then expected near x 200, halfway between 100
    // and 300, at a constant y of 500, which the diagonal path would not give. The rotation set
    // before both orders has to survive them.
    manager.MoveRegularHandLoop({100, 500, 0}, {300, 500, 0});
    Play().Wait(1.5);
    EXPECT_NEAR(hand.Position().x, 200, 5);
    EXPECT_NEAR(hand.Position().y, 500, 0.01);
    EXPECT_EQ(hand.LocalRotation(), 90);

    manager.PunchRegularHandLoop({700, 500, 0});
    Play().Wait(0.3);
    EXPECT_NEAR(hand.Position().x, 700, 0.01);

    Popups().OpenCommonPopup(CommonPopupType::OneButton, "popup_exit_title", "popup_exit_desc", "button_confirm", "",
                             false);
    EXPECT_FALSE(hand.ActiveSelf());
}

}  // namespace
}  // namespace game
