/*
 * Plays rewarded ads against the platform's test service and records in `heard` which callback
 * each request ends with. Show asks for an ad, WaitForAd waits until the next one is loaded, and
 * SetFault makes the service fail or hang. The order of the entries in `heard` matters as much as
 * their number.
 */
#include "game/online/ADManager.h"
#include "tests/game/online/OnlineTest.h"

namespace game {
namespace {

using namespace testing;

class AdsTest : public OnlineTest {
protected:
    AdsTest() { EnterGameAsRegular(Play()); }

    static ADManager& Ads() { return *ADManager::Instance(); }
    void Show() {
        Ads().ShowAD([this] { heard.push_back("reward"); }, [this] { heard.push_back("cancel"); });
    }
    void WaitForAd() {
        ASSERT_TRUE(Play().WaitUntil([] { return Ads().IsAdReady(); }, 3));
    }

    std::vector<std::string> heard;
};

TEST_F(AdsTest, OnlyAnAdWatchedToItsEndPays) {
    Show();
    // An ad is already playing, so this request is cancelled at once and "turned away" is heard
    // before the first ad's own "cancel".
    Ads().ShowAD([] { ADD_FAILURE(); }, [this] { heard.push_back("turned away"); });
    EXPECT_TRUE(Ads().IsAdPlaying());
    Play().Tap("AdSheet/CloseButton");
    WaitForAd();
    Show();
    Play().Tap("AdSheet/Accept");
    WaitForAd();
    Show();
    // Past its full length the ad pays even though it is left by the close button, which cancelled
    // the first one.
    Play().Wait(platform::RewardedAds::kAdSeconds + 1);
    Play().Tap("AdSheet/CloseButton");
    Play().Wait(1);
    EXPECT_THAT(heard, ElementsAre("turned away", "cancel", "reward", "reward"));
    EXPECT_FALSE(Ads().IsAdPlaying());
    // Three ads were displayed, and the one closed early counts as an impression too; the refused
    // request does not.
    EXPECT_THAT(Reported("ad_impression", "currency"), AllOf(SizeIs(3), Each("USD")));
}

TEST_F(AdsTest, AFailedDisplayAndBothWaysOutOfTheLoadingPopupCancelOnce) {
    Services().Ads().SetFault(platform::Fault::Fail);
    Show();
    EXPECT_TRUE(Tells("popup_ads_fail_title"));
    TapKey("popup_ads_fail_confirm");

    Services().Ads().SetFault(platform::Fault::Hang);
    Play().Wait(1);
    Show();
    TapKey("popup_ads_loading_confirm");
    Play().Wait(1);
    Show();
    Play().Tap("Common_Popup/CloseButton");
    EXPECT_THAT(heard, ElementsAre("cancel", "cancel", "cancel"));
}

TEST_F(AdsTest, FailedLoadsBackOffUpToAMinuteAndASuccessResetsThat) {
    const auto secondsToLoad = [&] {
        const double start = Time::Now();
        Ads().LoadAD();
        // Ends on either outcome, the popup of a failed load or a ready ad. The limit of 70
        // seconds leaves room for the longest delay of 64.
        EXPECT_TRUE(Play().WaitUntil([&] { return Play().Find("Common_Popup") || Ads().IsAdReady(); }, 70));
        const long seconds = std::lround(Time::Now() - start);
        if (!Ads().IsAdReady()) TapKey("popup_ads_empty_confirm");
        Play().Wait(1);
        return seconds;
    };
    Services().Ads().SetFault(platform::Fault::Fail);
    Show();
    TapKey("popup_ads_fail_confirm");
    Play().Wait(1);
    // The delay doubles with each failure, and the second 64 shows that it stops growing there.
    for (const long expected : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(secondsToLoad(), expected);

    Services().Ads().SetFault(platform::Fault::None);
    // The delay earned by the last failure still applies to the load that succeeds. Only then is
    // it reset, which WaitForAd below proves by allowing just 3 seconds for the next ad.
    EXPECT_EQ(secondsToLoad(), 64);
    Show();
    Play().Tap("AdSheet/CloseButton");
    WaitForAd();
}

}  // namespace
}  // namespace game
