#include "engine/text/Localization.h"
#include "game/online/title/StorageAlerts.h"
#include "platform/Services.h"
#include "tests/play/BoardPlayTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A player on a disk that the store finds full.
class StorageAlertsTest : public BoardPlayTest {
protected:
    static constexpr int kFruit = 101001;
    static constexpr double kMinute = 60;

    void SetUp() override {
        StartWith({{0, kFruit}, {1, kFruit}, {2, kFruit}});
        platform::Services::Current().Store().SetDiskFull(true);
    }

    bool IsTold() { return Play().Shows(Localization::Get("popup_save_failed_desc", false)); }
    void Close() {
        Play().TapText("OK");
        Settle();
        ASSERT_FALSE(IsTold());
    }
    void SaveByHand() {
        DataStack_InGame::Current()->ChangeGameView(false);
        Settle();
        Play().Tap("Side/Save");
    }
};

TEST_F(StorageAlertsTest, WhileSavesFailThePlayerIsToldAgainAMinuteAfterClosingAndAtAManualSave) {
    DragItem(0, 1);
    ASSERT_TRUE(IsTold());
    // As the second tap of a double tap may, at once.
    Close();

    Play().Wait(kMinute - 5);
    EXPECT_FALSE(IsTold()) << "no nagging within the minute";
    EXPECT_TRUE(Play().WaitUntil([&] { return IsTold(); }, 10)) << "but again after it";
    Close();
    SaveByHand();
    EXPECT_TRUE(Play().WaitUntil([&] { return IsTold(); }, 0.2)) << "and at a manual save";
    Close();

    platform::Services::Current().Store().SetDiskFull(false);
    Play().Wait(2 * kMinute);
    EXPECT_FALSE(IsTold()) << "Once saves land, nothing is told";
    SaveByHand();
    Play().Wait(2);
    EXPECT_FALSE(IsTold());
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("cannot save")));
}

// A sign-out waits for the player's store alone, so only its failures say that the sign-out waits; the first of them
// takes the place of the popup that told of the other store.
TEST_F(StorageAlertsTest, DuringASignOutOnlyTheStoreThatItWaitsForSaysSo) {
    platform::Services& services = platform::Services::Current();
    const auto isToldAtSignOut = [&] {
        return Play().Shows(Localization::Get("popup_account_logout_no_room_desc", false));
    };
    services.Store().SetDiskFull(false);
    MarkSignOutBegun();
    services.Records().SetDiskFull(true);
    services.Records().SetString("unsettled", "1");
    Play().Wait(0.5);
    EXPECT_TRUE(IsTold());
    EXPECT_FALSE(isToldAtSignOut());

    services.Store().SetDiskFull(true);
    services.Store().SetString("waited for", "1");
    Play().Wait(0.5);
    EXPECT_TRUE(isToldAtSignOut()) << Play().DescribeUi();
    EXPECT_FALSE(IsTold());
    Play().TapText("OK");
    Settle();
    EXPECT_FALSE(Play().Find("Common_Popup")) << "no popup is left beneath";
    Log::TakeErrors();
}

}  // namespace
}  // namespace game
