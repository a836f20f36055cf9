/*
 * Exercises the platform services through the fixture's `services`, with `player.accepts` standing
 * for what the player answers and `clock` for the time. Most tests ask for something, let a
 * Frame() pass or call Restart(), and then look at what the listeners noted or what the new
 * session remembers. Errors that a test provokes are taken out of the log and compared, so the
 * expected ones are part of the result.
 */
#include "engine/base/Log.h"
#include "tests/platform/ServicesFixture.h"

namespace platform {
namespace {

using DesktopServicesTest = ServicesFixture;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(DesktopServicesTest, APurchaseIsDeliveredAtEachStartUntilItIsConfirmed) {
    std::vector<Purchase> delivered;
    // Each start registers the listener anew, and both sessions append to the same `delivered`.
    const auto start = [&] {
        Restart();
        services->Purchases().Initialize({{"tea", "Tea", 199}},
                                         {.purchased = [&](const Purchase& each) { delivered.push_back(each); }});
        Frame();
    };
    start();
    services->Purchases().InitiatePurchase("tea");
    Frame();
    start();
    // Once from the purchase itself and once from the next start, as nothing has confirmed it. The
    // equal ids show one purchase told twice, not two purchases.
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0].transactionId, delivered[1].transactionId);

    services->Purchases().ConfirmPendingPurchase(delivered[0].transactionId);
    // From here the player refuses, so neither the new purchase nor the confirmed one may be
    // delivered: the count stays at 2.
    player->accepts = false;
    services->Purchases().InitiatePurchase("tea");
    start();
    EXPECT_EQ(delivered.size(), 2u);
}

TEST_F(DesktopServicesTest, AnAdIsReadyFromTheStartAndRewardsBeforeItHides) {
    std::vector<std::string> events;
    // The returned closure outlives this call, so it holds the pointer by value; the string
    // literals behind it last as long as the program.
    const auto note = [&](const char* event) { return [&events, event] { events.emplace_back(event); }; };
    RewardedAds& ads = services->Ads();
    ads.SetListener({.displayFailed = note("failed"), .rewardReceived = note("reward"), .hidden = note("hidden")});
    ads.Initialize({});
    ads.Show("unit");
    ads.Show("unit");
    ads.Load();
    Frame();
    player->accepts = false;
    ads.Show("unit");
    Frame();
    EXPECT_THAT(events, ElementsAre("reward", "hidden", "failed", "hidden"));
}

TEST_F(DesktopServicesTest, TheNotificationScheduleIsKeptAndFollowsTheClock) {
    services->Notifications().RegisterChannel({.id = "cafe"});
    const int id =
        services->Notifications().Send({.title = "Soup", .fireTime = clock.Now().AddHours(1), .channelId = "cafe"});
    Restart();
    LocalNotifications& notifications = services->Notifications();
    EXPECT_EQ(notifications.Schedule().at(id).title, "Soup");
    EXPECT_EQ(notifications.StatusOf(id), NotificationStatus::Scheduled);
    // Exactly the hour that was asked for: reaching the fire time is enough, it need not have
    // passed.
    clock.Advance(engine::TimeSpan::FromHours(1));
    EXPECT_EQ(notifications.StatusOf(id), NotificationStatus::Delivered);
    notifications.CancelAll();
    EXPECT_EQ(notifications.StatusOf(id), NotificationStatus::Unknown);
}

TEST_F(DesktopServicesTest, TheEventFilesStayBounded) {
    // About 3 MB of text in all, made of a byte that is never valid in UTF-8.
    for (int i = 0; i < 3000; ++i) services->Analytics().LogEvent("purr", {{"text", std::string(1000, '\xff')}});
    for (const char* name : {"analytics.log", "analytics.log.old"}) {
        EXPECT_LE(std::filesystem::file_size(folder.Path() / name), EventLog::kMaxFileBytes);
    }
}

TEST_F(DesktopServicesTest, AnErrorInAnAnswerReachesTheCrashLogAndSparesTheNextAnswer) {
    services->Social().Initialize([](auto) { throw std::runtime_error("hairball"); });
    EXPECT_TRUE(SignInAsGuest().IsValid());
    EXPECT_EQ(services->CrashLog().Recent().at(0).Text("message"), "hairball");
    EXPECT_THAT(engine::Log::TakeErrors(), ElementsAre("hairball"));
}

TEST_F(DesktopServicesTest, OnlyWebAndMailAddressesAreOpened) {
    for (const char* url : {"--help", "/bin/sh", "file:///etc/passwd", "mailto:cat@example.org"})
        services->Links().Open(url);
    EXPECT_THAT(services->Links().Opened(), ElementsAre("mailto:cat@example.org"));
}

// The disk had room again only as the game ended: no frame is left for the back-off to run out in.
TEST_F(DesktopServicesTest, ABatchThatFailsAtTheEndIsTriedAgainBeforeTheStoreCloses) {
    services->Store().SetDiskFull(true);
    services->Store().SetString("save", "last");
    services->EndFrame();
    services->WaitWhileBusy();
    services->Store().SetDiskFull(false);
    // Destroying the services closes the store, which makes its last try here.
    services.reset();
    EXPECT_EQ(DeviceStore(folder.Path() / "store.sqlite").GetString("save"), "last");
    EXPECT_THAT(engine::Log::TakeErrors(), ElementsAre(HasSubstr("cannot save")));
}

}  // namespace
}  // namespace platform
