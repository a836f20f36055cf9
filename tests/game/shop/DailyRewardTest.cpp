/*
 * Plays the daily stamp coupon and the fortune cookie that follows it, from the world view through
 * claims, ads and later days. EnterWorld fixes the player's level and the cookie prizes,
 * EarnCoupon unlocks the coupon, and ReturnToWorld makes the game look for something to offer.
 * Closing the stamped coupon leads on to the cookie if today's is still unused. Claims are mostly
 * made with DoubleTap, so that a reward paid twice shows up in the balance. The derived fixtures
 * cover level five, skipped ads and prizes drawn from a backend.
 */
#include "engine/ui/controls/Button.h"
#include "game/online/ADManager.h"
#include "game/ui/BackButtonManager.h"
#include "tests/game/online/OnlineTest.h"
#include "tests/game/shop/ShopPlayTest.h"

namespace game {
namespace {

constexpr int kCookieJewels = 5;

class DailyRewardTest : public ShopPlayTest {
protected:
    static UserData_DailyReward& Daily() { return *Player().DailyReward; }
    // Returns a reference, so tests can both set the number of stamps and read it.
    static int& Stamps() { return Daily().DailyRewardDataItem->RewardedCouponIdx; }

    static void EarnCoupon() {
        Player().Quest->GetQuestDataItem()->CurrentQuestWave = GameDefine::open_questwave_attendance;
        // Saved at once, so the unlocked coupon is still there after the game is reloaded.
        Player().Quest->SaveLocalData();
    }

    bool IsOpen() { return static_cast<bool>(Play().Find("Canvas_DailyReward")); }
    bool OffersCookie() { return static_cast<bool>(Play().Find("Hud/FortuneCookie")); }

    /// Every cookie holds the same jewels.
    void EnterWorld(const Action& prepare = {}) {
        Enter([&] {
            // Set before prepare runs, so a test can still choose another level.
            User().userDataItem->Level = 5;
            if (prepare) prepare();
        });
        for (const auto& [idx, row] : Metadata::FortuneCookie.infos) {
            // The loop hands out read-only rows, so each is fetched again through At to be
            // changed. With all rows alike, the cookie pays 5 jewels whichever one is drawn.
            Metadata::FortuneCookie.infos.At(idx).reward_type = RewardType::Jewel;
            Metadata::FortuneCookie.infos.At(idx).reward_amount = kCookieJewels;
        }
        ReturnToWorld();
    }
    void ReturnToWorld() {
        // An ad has to be ready before the view changes, because the screens opened by the return
        // offer one.
        WaitForAd();
        // Leaves the world view and comes back; the return is what brings up the coupon or the
        // cookie.
        DataStack_InGame::Current()->ChangeGameView(true);
        DataStack_InGame::Current()->ChangeGameView(false);
    }
    /// Waits until today is stamped and its reward on offer.
    void EnterCoupon(int stamps) {
        // The stamps are set while the world is being prepared, but the coupon is unlocked
        // afterwards, so it appears on the second return and not on the first.
        EnterWorld([&] { Stamps() = stamps; });
        EarnCoupon();
        ReturnToWorld();
        Play().Wait(3);
    }
    void CrackCookie() {
        TapAndWait("Hud/FortuneCookie");
        TapAndWait("Cookie/Crack", 2);
    }
    void DoubleTap(std::string_view path) {
        // The place is looked up once, because the first tap may remove the button. The second tap
        // then lands on the same spot, as an impatient player's would.
        const Vec2 place = Driver::PositionOf(*Play().Find(path));
        Play().TapAt(place);
        Play().TapAt(place);
        Play().Wait(2);
    }
};

TEST_F(DailyRewardTest, AStampAndACookiePayOnceADay) {
    EnterCoupon(1);
    EXPECT_EQ(TextAt("Treat/Reward/Amount"), "+5");
    DoubleTap("Treat/Claim");
    EXPECT_EQ(User().Jewel(), kStartingJewels + 5);
    // Closing the stamped coupon brings up the cookie, which is why the next tap finds it.
    TapAndWait("StampCoupon/CloseButton");
    TapAndWait("Cookie/Crack", 2);
    DoubleTap("FortuneCookie/Claim");
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(DataStack_InGame::Current()->BlockCameraMove);

    // Thirteen hours later it is still the same day, so neither screen may open and the balance
    // stays at 5 for the stamp and 5 for the cookie. One more hour reaches the next day.
    ComeBackAfter(TimeSpan::FromHours(13));
    ReturnToWorld();
    EXPECT_EQ(User().Jewel(), kStartingJewels + 5 + kCookieJewels);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(OffersCookie());

    Play().Skip(TimeSpan::FromHours(1));
    ReturnToWorld();
    Play().Wait(3);
    EXPECT_TRUE(OffersCookie());
    DoubleTap("Treat/Claim");
    EXPECT_EQ(Stacked(2011), 1);

    // Nine days away bring a single new stamp: the count went from 1 to 2 to 3 and ends at 4.
    ComeBackAfter(TimeSpan::FromDays(9));
    ReturnToWorld();
    Play().Wait(3);
    const auto boosts = User().CookBoost();
    DoubleTap("Treat/Claim");
    EXPECT_EQ(User().CookBoost(), boosts + 20);
    EXPECT_EQ(Stamps(), 4) << "days away earn no stamps and lose none";
}

TEST_F(DailyRewardTest, OnlyAFinishedAdDoublesAStamp) {
    EnterCoupon(2);
    TapAndWait("Treat/Ad");
    // Breaking off the ad must neither pay nor stamp, so the same coupon can be tried again.
    SkipAd();
    Play().Wait(2);
    EXPECT_FALSE(Daily().IsAttendaceRewarded());
    EXPECT_EQ(Stacked(2011), 0);

    WaitForAd();
    TapAndWait("Treat/Ad");
    WatchAd();
    Play().Wait(2);
    // The finished ad pays 2 pieces instead of 1, but the coupon moves on by one stamp, from 2 to
    // 3.
    EXPECT_EQ(Stacked(2011), 2);
    EXPECT_EQ(Stamps(), 3);
}

TEST_F(DailyRewardTest, AnAdThatNeverPlaysLeavesTheCouponUsable) {
    EnterCoupon(1);
    Services().Ads().SetFault(platform::Fault::Fail);
    TapAndWait("Treat/Ad");
    // Switched while the failure message is open, so the next request gets no answer at all and
    // has to be left through the popup's close button.
    Services().Ads().SetFault(platform::Fault::Hang);
    TapAndWait("Common_Popup/ButtonOne");
    TapAndWait("Treat/Ad");
    TapAndWait("Common_Popup/CloseButton");
    DoubleTap("Treat/Claim");
    EXPECT_EQ(User().Jewel(), kStartingJewels + 5);
}

TEST_F(DailyRewardTest, AnAdThatIsAlreadyPlayingLeavesTheCouponUsable) {
    EnterCoupon(1);
    // Starts an ad that the coupon did not ask for. The click is then raised on the button itself,
    // so the coupon's own request arrives while that ad is on.
    ADManager::Instance()->ShowAD({});
    Play().Find("Treat/Ad")->GetComponent<Button>()->onClick.Raise();
    SkipAd();
    DoubleTap("Treat/Claim");
    EXPECT_EQ(User().Jewel(), kStartingJewels + 5);
    // Shows that the refused request left no lock behind that would keep the coupon open.
    TapAndWait("StampCoupon/CloseButton");
    EXPECT_FALSE(Play().Find("StampCoupon"));
}

TEST_F(DailyRewardTest, TheLastStampPaysThreeItemsAndStartsOver) {
    // The 28th stamp is the last. It pays three items, offers no ad to double them, and sets the
    // count back to 0.
    EnterCoupon(27);
    const int stacked = Stacked();
    EXPECT_FALSE(Play().Find("Treat/Ad"));
    DoubleTap("Treat/Claim");
    EXPECT_EQ(Stacked(), stacked + 3);
    EXPECT_EQ(Stamps(), 0);
}

TEST_F(DailyRewardTest, TheCouponLeadsToNoSecondCookie) {
    EnterWorld();
    // Today's cookie is used up before the coupon is unlocked, so closing the coupon must end the
    // sequence instead of opening a cookie again.
    CrackCookie();
    DoubleTap("FortuneCookie/Claim");
    EarnCoupon();
    ReturnToWorld();
    TapAndWait("Treat/Claim", 2);
    TapAndWait("StampCoupon/CloseButton");
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(DataStack_InGame::Current()->BlockCameraMove);
}

TEST_F(DailyRewardTest, TheCouponIsTheFirstScreenUntilItIsStamped) {
    Enter([] {
        EarnCoupon();
        EarnStarterPacks();
    });
    Play().Wait(3);
    EXPECT_EQ(BackButtonManager::Instance()->PopupCount(), 1) << "one coupon, and no starter pack beside it";

    // The coupon was left unstamped, so it has to return on the next start; once stamped, it stays
    // away on the start after that.
    ComeBackAfter(TimeSpan::FromMinutes(1));
    Play().Wait(3);
    DoubleTap("Treat/Claim");
    EXPECT_EQ(Stamps(), 1);

    ComeBackAfter(TimeSpan::FromMinutes(1));
    EXPECT_FALSE(IsOpen());
}

// Covers the coupon that opens after a housing quest at level five, where it has to share the
// screen with the quest popup and the star chest.
class StampAtLevelFiveTest : public DailyRewardTest {
protected:
    /// Opens the housing quest that fills the first star chest.
    void OpenQuest(int level) {
        Enter([level] {
            User().userDataItem->Level = level;
            // Gold to pay for the quest, and a star count that the one quest completes.
            User().SetGold(1000);
            Player().OutGameQuest->dataItem->StarRewardCount = 2;
        });
        TapAndWait("WorldButton", 1);
    }
    void TakeStampAndLeave() {
        Play().Wait(3);
        DoubleTap("Treat/Claim");
        TapAndWait("StampCoupon/CloseButton");
        // The cookie follows the closed coupon and is closed unopened, so that nothing is left
        // above the world.
        TapAndWait("FortuneCookie/CloseButton");
        EXPECT_EQ(Stamps(), 1);
        EXPECT_FALSE(IsOpen());
    }
};

TEST_F(StampAtLevelFiveTest, FollowsARestorationAndLeavesItsStarChestToBeTaken) {
    OpenQuest(5);
    Play().Tap("PopupOutGameQuest/Complete");
    // Waits for the coupon itself, since it opens after the restoration has played and not at the
    // tap.
    ASSERT_TRUE(Play().WaitUntil([&] { return IsOpen(); }));
    TakeStampAndLeave();
    // The chest popup must have waited behind the coupon and the cookie. Claiming it moves the
    // star wave on to 2 and leaves no popup open.
    TapAndWait("StarWavePopup/Claim", 4);
    EXPECT_EQ(Player().OutGameQuest->dataItem->CurrentWaveIndex, 2);
    EXPECT_EQ(BackButtonManager::Instance()->PopupCount(), 0);
    EXPECT_FALSE(DataStack_InGame::Current()->BlockCameraMove);
}

TEST_F(StampAtLevelFiveTest, FollowsAQuestThatIsClosedUnpaid) {
    OpenQuest(5);
    TapAndWait("PopupOutGameQuest/CloseButton");
    TakeStampAndLeave();
    EXPECT_EQ(BackButtonManager::Instance()->PopupCount(), 0);
}

TEST_F(StampAtLevelFiveTest, IsNotOfferedAtAnotherLevel) {
    OpenQuest(6);
    TapAndWait("PopupOutGameQuest/CloseButton");
    EXPECT_FALSE(IsOpen());
}

// Starts each test with a cracked cookie and two ads broken off, to show that skipping changes
// neither the prize nor the ways out.
class CookieAfterSkippedAdsTest : public DailyRewardTest {
protected:
    void SetUp() override {
        EnterWorld();
        CrackCookie();
        for (int i = 0; i < 2; ++i) {
            TapAndWait("FortuneCookie/Ad");
            SkipAd();
            // The next ad has to be loaded before the button can be used again.
            WaitForAd();
        }
    }
};

TEST_F(CookieAfterSkippedAdsTest, ClaimingAddsNothing) {
    DoubleTap("FortuneCookie/Claim");
    EXPECT_FALSE(IsOpen());
    // The cookie pays its 5 jewels once; the skipped ads add nothing, and the second tap adds
    // nothing either.
    EXPECT_EQ(User().Jewel(), kStartingJewels + kCookieJewels);
}

TEST_F(CookieAfterSkippedAdsTest, ClosingUsesUpTheDaysCookie) {
    // Closing instead of claiming still leaves the 5 jewels with the player and uses up the day's
    // cookie.
    TapAndWait("FortuneCookie/CloseButton");
    EXPECT_FALSE(OffersCookie());
    EXPECT_EQ(User().Jewel(), kStartingJewels + kCookieJewels);
}

TEST_F(CookieAfterSkippedAdsTest, AFinishedAdPaysOnceMore) {
    TapAndWait("FortuneCookie/Ad");
    WatchAd();
    // The prize shows the doubled amount, 2 times 5, and the balance grows by the same 10.
    EXPECT_EQ(TextAt("Prize/Amount"), "+10");
    Play().Wait(2);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(User().Jewel(), kStartingJewels + 2 * kCookieJewels);
}

class RealPrizeTest : public DailyRewardTest {
protected:
    void SetUp() override {
        // The address has to be in the options before EnterWorld starts the game with them.
        options_.backendUrl = backend_.Url();
        EnterWorld();
        Localization::SetLanguage("Korean");
    }
    void AnswerDraw(const std::string& drawId) {
        backend_.Answer("draw_real_reward",
                        ScriptedServer::Answer(200, R"({"data":{"draw_id":")" + drawId + R"(","reward_id":2}})"));
    }

    FakeBackend backend_;
};

TEST_F(RealPrizeTest, ABlankIsAnOrdinaryCookie) {
    AnswerDraw("");
    CrackCookie();
    DoubleTap("FortuneCookie/Claim");
    EXPECT_EQ(User().Jewel(), kStartingJewels + kCookieJewels);
}

TEST_F(RealPrizeTest, AFailedDrawKeepsTheCookieUnlessItWasDrawnAlready) {
    // After this refusal the cookie stays available, which the second CrackCookie relies on.
    backend_.Refuse("draw_real_reward", 404, 10003);
    CrackCookie();
    EXPECT_FALSE(IsOpen());
    // Empties the error log of what the refusal wrote, so it does not weigh on the rest of the
    // test.
    Log::TakeErrors();

    // This answer means the draw was already made: the cookie is used up, and no jewels are paid
    // for it.
    backend_.Refuse("draw_real_reward", 400, 14001);
    CrackCookie();
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(OffersCookie());
    EXPECT_EQ(User().Jewel(), kStartingJewels);
}

TEST_F(RealPrizeTest, AFailedRegistrationCanBeTriedAgain) {
    const std::string endpoint = "create_real_reward_data", number = "01012345678";
    AnswerDraw("d42");
    CrackCookie();
    TapAndWait("FortuneCookie/Claim");
    // Sent with no number typed, the form must not reach the backend.
    TapAndWait("PrizeForm/Send");
    EXPECT_THAT(backend_.RequestsTo(endpoint), testing::IsEmpty());

    backend_.Refuse(endpoint, 404, 10003);
    Play().Tap("PrizeForm/Number");
    Play().Type(number);
    TapAndWait("PrizeForm/Send");
    // The number is personal data, so a failed request must not write it to the log.
    EXPECT_THAT(Log::TakeErrors(), testing::Each(testing::Not(testing::HasSubstr(number))));

    backend_.Agree(endpoint);
    // Sent again without typing, so the form has to keep the number. Both requests must carry the
    // same draw id and number.
    TapAndWait("PrizeForm/Send");
    EXPECT_THAT(backend_.RequestsTo(endpoint),
                testing::AllOf(testing::SizeIs(2), testing::Each(testing::HasSubstr("draw_id=d42&send_hp=" + number))));
    TapAndWait("Common_Popup/CloseButton");
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(OffersCookie());
}

}  // namespace
}  // namespace game
