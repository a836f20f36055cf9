#include "engine/text/Localization.h"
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

}  // namespace
}  // namespace game
