/*
 * Takes one caught exception through an analytics event, a popup and an entry in prevLogs, in that
 * order. Confirming the popup opens a mail with that report and the list as it stands by then, so
 * the mail can also hold reports that came in after the popup opened.
 */
#include "game/online/CrashReportHelper.h"

#include "game/core/Application.h"
#include "game/online/FirebaseManager.h"
#include "game/online/SupportMail.h"
#include "game/player/InfoManager.h"
#include "game/ui/CommonUIHelper.h"
#include "platform/device/DeviceInfo.h"

namespace game {
namespace {

// These texts are no keys: the popup must work when loading the texts is what went wrong.
constexpr const char* kApology =
    "이용에 불편을 드려 죄송합니다.\nuid: {}\n확인 버튼 -> 지원 이메일로 연결\n"
    "게임을 저장할 수 없습니다. 종료 후 다시 시작해주세요.";
// SendSupportMail fills the seven placeholders by position, so a change of order here needs the
// same change there.
constexpr const char* kMailBody =
    "\n\n________Device Model : {}\n\nDevice OS : {}\n\nApp Version : {}\n\nLoginID : {}\n\nErrorMessage : {}"
    "\n\nStackTrace : {}\n\nPrevs : {}\n\n________";

std::string UserId() {
    // The id stays empty while no player exists.
    const auto player = InfoManager::Instance();
    return player ? player->FirebaseUID : "";
}

}  // namespace

void CrashReportHelper::OnLogException(const std::string& message, const std::string& stackTrace, LogLevel logType) {
    if (logType != LogLevel::Exception) return;
    const TempLog report{message, stackTrace};
    LogEventException(logType, message, stackTrace);
    if (const auto popups = CommonUIHelper::Instance()) {
        // The report is copied into the action, because the popup outlives this call and its
        // arguments.
        popups->OpenCommonPopup(CommonPopupType::TwoButton, "Error", fmt::format(kApology, UserId()), "확인", "닫기",
                                true, [self = Ref<CrashReportHelper>(this), report] { self->SendSupportMail(report); });
    }
    // A report with an empty message is still sent and shown, but not kept.
    if (!message.empty()) prevLogs.push_back(report);
}

void CrashReportHelper::LogEventException(LogLevel, const std::string& message, const std::string& stackTrace) {
    // Only an instance that exists but is not ready yet holds the event back; with no instance the
    // static call goes ahead.
    if (const auto analytics = FirebaseManager::Instance(); analytics && !analytics->IsFirebaseInit()) return;
    FirebaseManager::LogEvent(
        "Exception",
        {{"UID", UserId()}, {"MESSAGE", message}, {"VERSION", Application::Version()}, {"STACKTRACE", stackTrace}});
}

void CrashReportHelper::SendSupportMail(const TempLog& report) const {
    std::string prevs;
    for (const TempLog& earlier : prevLogs) prevs += earlier.Message + "\n" + earlier.StackTrace + "\n";
    OpenSupportMail(fmt::format(kMailBody, platform::DeviceInfo::Model(), platform::DeviceInfo::OperatingSystem(),
                                Application::Version(), UserId(), report.Message, report.StackTrace, prevs));
}

}  // namespace game
