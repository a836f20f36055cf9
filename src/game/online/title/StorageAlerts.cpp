#include "game/online/title/StorageAlerts.h"

#include "game/core/Singleton.h"
#include "game/ui/CommonUIHelper.h"
#include "platform/Services.h"

namespace game {
namespace {

/// Game time from closing the popup until a failure that goes on may bring it back.
constexpr double kSecondsBetweenReminders = 60;

Ref<Node> Alert(const std::string& titleKey, const std::string& textKey, const std::string& footer = {}) {
    // The last commit comes after the engine has gone.
    const auto popups = CommonUIHelper::Instance();
    if (!popups) return {};
    return popups->OpenCommonPopup(CommonPopupType::OneButton, titleKey, textKey, "button_confirm", "", false, {}, {},
                                   {}, footer);
}

/// The popup that tells of failed saves, and when it may come again.
class SaveFailedAlert : public Singleton<SaveFailedAlert> {
public:
    void Tell(SaveFault fault, bool isFirst) {
        if (IsOpen() || !(isFirst || isDue_)) return;
        open_ = Alert("popup_save_failed_title",
                      fault == SaveFault::NoRoom ? "popup_save_failed_desc" : "popup_save_refused_desc");
        isDue_ = false;
        reminder_.Stop();
        reminder_ = BecomeDueAfterClosing();
    }

    void MakeDue() {
        if (!IsOpen()) isDue_ = true;
    }

private:
    bool IsOpen() const { return open_ && open_->ActiveInHierarchy(); }

    // A closed popup is kept for reuse, so it is let go once closed: shown again, it may tell something else.
    Task<> BecomeDueAfterClosing() {
        co_await WaitUntil([this] { return !IsOpen(); });
        open_ = {};
        co_await Delay(kSecondsBetweenReminders);
        isDue_ = true;
    }

    Ref<Node> open_;
    bool isDue_ = false;
    Task<> reminder_;
};

void TellFailedCommits(platform::DeviceStore& store) {
    store.SetCommitFailedHandler([](const platform::CommitFailure& failure, bool isFirst) {
        AlertSaveFailed(failure.lacksRoom ? SaveFault::NoRoom : SaveFault::Refused, isFirst);
    });
}

}  // namespace

// Nothing is made once the engine has gone, since nothing would take it down again.
void AlertSaveFailed(SaveFault fault, bool isFirst) {
    if (CommonUIHelper::Instance()) SaveFailedAlert::CreateInstance()->Tell(fault, isFirst);
}

void RemindAtNextFailedSave() {
    if (CommonUIHelper::Instance()) SaveFailedAlert::CreateInstance()->MakeDue();
}

void WatchDeviceStore() {
    platform::DeviceStore& store = platform::DeviceStore::Current();
    // The account's copy comes back only to one who can sign in as before.
    const bool canComeBack = platform::Services::Current().Identity().RemembersAnyone();
    if (!store.DamagedFile().empty())
        Alert("popup_save_damaged_title", canComeBack ? "popup_save_damaged_desc" : "popup_save_damaged_lost_desc",
              store.DamagedFile().filename().string());
    TellFailedCommits(store);
    // The services keep the purchases not yet confirmed in a store of their own, which costs the player as much.
    TellFailedCommits(platform::Services::Current().Records());
}

}  // namespace game
