/*
 * Checks which reminders the notification schedule holds and which log entries the crash reporter
 * passes on. The reminder tests change settings, slots or services, let the manager act through a
 * start, Init or a direct send, and then read the fire times back by title. The crash test feeds
 * the helper entries of two levels, then compares the reports with the link that a tap opens.
 */
#include "game/online/CrashReportHelper.h"
#include "game/online/NotificationManager.h"
#include "tests/game/online/OnlineTest.h"

namespace game {
namespace {

using namespace testing;
using enum eNotificationType;

class RemindersTest : public OnlineTest {
protected:
    // Matches on the localized title, so a text without an entry, such as "Hello" below, is found
    // only if the lookup returns it unchanged.
    static std::vector<DateTime> FireTimes(const std::string& titleKey) {
        std::vector<DateTime> times;
        for (const auto& [id, notification] : Services().Notifications().Schedule()) {
            if (notification.title == Localization::Get(titleKey, false)) times.push_back(notification.fireTime);
        }
        return times;
    }
};

TEST_F(RemindersTest, DailyRemindersSkipAPastHourAndThinOut) {
    WaitForSave(Play());
    const auto on = [](int day, int hour) { return DateTime(2027, 1, day, hour); };
    // The gaps grow by a day each time: 2, 3, 4, 5, then 6. The 4th has a noon reminder but no
    // morning one, as 8:00 had already passed.
    EXPECT_THAT(FireTimes("push_notification_daily_morning_title"),
                ElementsAre(on(5, 8), on(7, 8), on(10, 8), on(14, 8), on(19, 8), on(25, 8)));
    EXPECT_THAT(FireTimes("push_notification_daily_noon_title"), AllOf(SizeIs(7), Contains(on(4, 12))));

    Player().Client->GetClientData()->DailyNotiOn = false;
    Play().Restart();
    WaitForSave(Play());
    EXPECT_THAT(FireTimes("push_notification_daily_noon_title"), IsEmpty());
}

TEST_F(RemindersTest, AStartRemindsOfRunningCoolDownsOnly) {
    WaitForSave(Play());
    const DateTime end = DateTime::Now().AddMinutes(30);
    // Slot 0 has 30 minutes left, slot 1 ended a minute ago and slot 2 holds -1, so only slot 0
    // may yield a reminder.
    for (const auto& [slotIndex, ticks] :
         {std::pair{0, end.Ticks()}, {1, DateTime::Now().AddMinutes(-1).Ticks()}, {2, int64_t{-1}}}) {
        const auto slot = Player().Board->GetSlotData_byKey(slotIndex);
        slot->RechargeIndex = 100004;
        slot->RechargeCooltimeTicks = ticks;
    }
    // The slots were changed after the start, so Init has to run again to read them.
    NotificationManager::Instance()->Init();
    EXPECT_THAT(FireTimes("push_notification_generator_title"), ElementsAre(end));
}

TEST_F(RemindersTest, OneEnergyReminderAtMostAndNoneThatIsSwitchedOffOrRefused) {
    EnterGameAsRegular(Play());
    NotificationManager& reminders = *NotificationManager::Instance();
    reminders.OnSendNotification(eNotificationType_Energy_MaxCharge, 100);
    reminders.OnSendNotification(eNotificationType_Energy_MaxCharge, 200);
    // The later send replaces the earlier one, even though it fires later.
    EXPECT_THAT(FireTimes("push_notification_energy_title"), ElementsAre(DateTime::Now().AddSeconds(200)));

    Player().Client->GetClientData()->GeneratorNotiOn = false;
    reminders.OnSendNotification(eNotificationType_Generator, 100);
    EXPECT_THAT(FireTimes("push_notification_generator_title"), IsEmpty());

    Services().Push().Receive({{{"Hello", "from afar"}}});
    Services().Push().Receive({});
    Play().RunFrames(1);
    EXPECT_THAT(FireTimes("Hello"), SizeIs(1));

    Services().Notifications().SetFault(platform::Fault::Fail);
    reminders.OnSendNotification(eNotificationType_Cooker, 100);
    EXPECT_THAT(FireTimes("push_notification_cooker_title"), IsEmpty());
}

using CrashReportTest = OnlineTest;

TEST_F(CrashReportTest, OnlyExceptionsAreReportedAndTheMailListsThemAll) {
    EnterGameAsRegular(Play());
    CrashReportHelper& helper = *CrashReportHelper::Instance();
    helper.OnLogException("mere", "", LogLevel::Error);
    helper.OnLogException("first", "here", LogLevel::Exception);
    helper.OnLogException("", "nowhere", LogLevel::Exception);
    helper.OnLogException("last", "there", LogLevel::Exception);
    EXPECT_THAT(Reported("Exception", "MESSAGE"), ElementsAre("first", "", "last"));

    Play().TapText("확인");
    // The exception with the empty message is reported above, yet the list here goes from "here"
    // straight to "last", without "nowhere".
    EXPECT_THAT(Services().Links().Opened(),
                ElementsAre(ContainsRegex(
                    "ErrorMessage%20%3[aA]%20last.*Prevs%20%3[aA]%20first%0[aA]here%0[aA]last%0[aA]there")));
}

}  // namespace
}  // namespace game
